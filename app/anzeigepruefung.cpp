#include "anzeigepruefung.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace vellmark {

namespace {

bool gesetzt(const umgebungslesen& umgebung, const char* name) {
  const char* wert = umgebung(name);
  return wert != nullptr && *wert != '\0';
}

std::vector<std::string> plattformen(const std::string& angabe) {
  std::vector<std::string> namen;
  std::size_t anfang = 0;
  while (anfang <= angabe.size()) {
    const std::size_t ende = std::min(angabe.find(';', anfang), angabe.size());
    // "xcb:OPTIONS" names the platform xcb.
    std::string name = angabe.substr(anfang, ende - anfang);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) namen.push_back(name);
    anfang = ende + 1;
  }
  return namen;
}

// Quoted for a POSIX shell when it holds more than plain characters, so the
// suggested command can be copied as it stands.
std::string shellwort(std::string_view wort) {
  const bool schlicht = !wort.empty() && wort.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                "0123456789_./:=,+-@%") == std::string_view::npos;
  if (schlicht) return std::string(wort);
  std::string ergebnis = "'";
  for (const char c : wort) ergebnis += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return ergebnis + "'";
}

} // namespace

std::optional<std::string> anzeigefehlt(const zerlegtebefehlszeile& befehlszeile, const umgebungslesen& umgebung) {
  std::string angabe;
  if (befehlszeile.plattform) {
    angabe = *befehlszeile.plattform;
  } else if (gesetzt(umgebung, "QT_QPA_PLATFORM")) {
    angabe = umgebung("QT_QPA_PLATFORM");
  }
  std::vector<std::string> namen = plattformen(angabe);
  // None named: Qt takes X11, or Wayland in a Wayland session.
  if (namen.empty()) namen = {"xcb", "wayland"};
  std::vector<std::string> gruende;
  for (const std::string& name : namen) {
    if (name == "xcb") {
      if (gesetzt(umgebung, "DISPLAY") || befehlszeile.anzeige) return std::nullopt;
      gruende.emplace_back("DISPLAY");
    } else if (name.starts_with("wayland")) {
      if (gesetzt(umgebung, "WAYLAND_DISPLAY")) return std::nullopt;
      gruende.emplace_back("WAYLAND_DISPLAY");
    } else {
      return std::nullopt;
    }
  }
  std::string grund;
  for (std::size_t i = 0; i < gruende.size(); ++i) {
    if (i > 0) grund += i + 1 == gruende.size() ? " und " : ", ";
    grund += gruende[i];
  }
  return grund + (gruende.size() == 1 ? " ist leer" : " sind leer");
}

void ohneanzeigemelden(const std::vector<std::string>& aufruf, const std::string& grund) {
  const std::string programm = aufruf.empty() ? "vellmark" : aufruf.front();
  std::string xvfb = "xvfb-run -a " + shellwort(programm);
  for (std::size_t i = 1; i < aufruf.size(); ++i) {
    xvfb += ' '; // step by step: GCC 12 warns wrongly on " " + string
    xvfb += shellwort(aufruf[i]);
  }
  const std::filesystem::path ordner = std::filesystem::path(programm).parent_path();
  const std::string laeufer = shellwort((ordner / "vellmark-lauf").string());
  const std::string name = std::filesystem::path(programm).filename().string();
  std::fprintf(stderr,
               "%s: Das Fenster kann sich nicht öffnen: %s.\n"
               "Auf einer virtuellen Anzeige starten (Paket xvfb):\n"
               "    %s\n"
               "Ohne Fenster rechnen:\n"
               "    %s --help\n",
               name.c_str(), grund.c_str(), xvfb.c_str(), laeufer.c_str());
}

std::optional<int> ohneanzeige(int argc, char** argv) {
  const auto grund = anzeigefehlt(befehlszeilezerlegen(argc, argv), [](const char* name) { return std::getenv(name); });
  if (!grund) return std::nullopt;
  ohneanzeigemelden(std::vector<std::string>(argv, argv + argc), "es ist keine grafische Anzeige da (" + *grund + ")");
  return 1;
}

} // namespace vellmark
