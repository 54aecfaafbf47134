#include "optionswerte.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "eingabepruefung.h"
#include "fehler.h"
#include "hafengroessen.h"
#include "konvertierung.h"
#include "laufoptionen.h"

namespace vellmark {

namespace {

std::vector<std::string> teilen(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  std::string::size_type anfang = 0;
  for (;;) {
    const auto ende = text.find(trenner, anfang);
    teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos) return teile;
    anfang = ende + 1;
  }
}

constexpr const char* schichtformen = "HH:MM, eine Liste HH:MM,HH:MM,... oder einen Bereich HH:MM-HH:MM/MINUTEN";

int32_t uhrzeitlesen(const std::string& text, const std::string& ganz) {
  const auto teile = teilen(text, ':');
  if (teile.size() != 2) {
    throw fehler(std::string("--schichtbeginn erwartet ") + schichtformen + ", nicht '" + ganz + "'");
  }
  return feldpruefen(teile[0], "Die Stunde des Schichtbeginns (--schichtbeginn)", 0, 23) * 60 +
         feldpruefen(teile[1], "Die Minute des Schichtbeginns (--schichtbeginn)", 0, 59);
}

// How one of the factors of a design is written: its option, the forms it
// takes, one value read from text, the field of the step and its largest
// value, and a value as text.
struct faktorschreibweise {
  const char* option;
  const char* formen;
  int32_t (*wertlesen)(const std::string& text, const std::string& ganz);
  const char* schrittfeld;
  int32_t groessterschritt;
  std::string (*werttext)(int32_t wert);
};

std::vector<int32_t> faktorlesen(const std::string& text, const faktorschreibweise& art) {
  std::vector<int32_t> werte;
  for (const std::string& teil : teilen(text, ',')) {
    const auto bereich = teilen(teil, '/');
    if (bereich.size() == 1 && teil.find('-') == std::string::npos) {
      werte.push_back(art.wertlesen(teil, text));
      continue;
    }
    const auto grenzen = teilen(bereich[0], '-');
    if (bereich.size() != 2 || grenzen.size() != 2) {
      throw fehler(std::string(art.option) + " erwartet " + art.formen + ", nicht '" + text + "'");
    }
    const int32_t von = art.wertlesen(grenzen[0], text);
    const int32_t bis = art.wertlesen(grenzen[1], text);
    const int32_t schritt = feldpruefen(bereich[1], art.schrittfeld, 1, art.groessterschritt);
    if (bis < von) throw fehler("Der Bereich '" + teil + "' von " + art.option + " endet vor seinem Anfang");
    for (int32_t w = von; w <= bis; w += schritt) werte.push_back(w);
  }
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (std::find(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(i), werte[i]) !=
        werte.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw fehler(std::string(art.option) + " nennt " + art.werttext(werte[i]) + " mehr als einmal");
    }
  }
  return werte;
}

const faktorschreibweise schichtbeginnschreibweise{
    "--schichtbeginn", schichtformen, uhrzeitlesen, "Die Schrittweite von --schichtbeginn (Minuten)", 1439,
    uhrzeittext};

const faktorschreibweise verkehrschreibweise{"--verkehr",
                                             "PROZENT, eine Liste P,P,... oder einen Bereich VON-BIS/SCHRITT",
                                             [](const std::string& text, const std::string&) {
                                               return feldpruefen(text, "Der Verkehr (--verkehr, Prozent)", 1, 1000);
                                             },
                                             "Die Schrittweite von --verkehr (Prozent)",
                                             1000,
                                             [](int32_t p) { return zahlzutext(p) + " %"; }};

// A harbour's count, held to the limits of its table row.
int32_t grenzelesen(const std::string& text, const ressourcengrenze& g, const char* option) {
  return feldpruefen(text, std::string(g.feldname) + " (" + option + ")", g.mindest, g.hoechst);
}

const faktorschreibweise stationenschreibweise{"--stationen",
                                               "ZAHL, eine Liste Z,Z,... oder einen Bereich VON-BIS/SCHRITT",
                                               [](const std::string& text, const std::string&) {
                                                 return grenzelesen(text, stationengrenze, "--stationen");
                                               },
                                               "Die Schrittweite von --stationen",
                                               stationengrenze.hoechst,
                                               [](int32_t n) { return zahlzutext(n); }};

const faktorschreibweise schlepperschreibweise{"--schlepper",
                                               "ZAHL, eine Liste Z,Z,... oder einen Bereich VON-BIS/SCHRITT",
                                               [](const std::string& text, const std::string&) {
                                                 return grenzelesen(text, schleppergrenze, "--schlepper");
                                               },
                                               "Die Schrittweite von --schlepper",
                                               schleppergrenze.hoechst,
                                               [](int32_t n) { return zahlzutext(n); }};

} // namespace

std::vector<int32_t> stationenlesen(const std::string& text) { return faktorlesen(text, stationenschreibweise); }
std::vector<int32_t> schlepperlesen(const std::string& text) { return faktorlesen(text, schlepperschreibweise); }

zeitpunkt stopplesen(const std::string& text) {
  const auto teile = teilen(text, ':');
  if (teile.size() != 3) throw fehler("--stopp erwartet TAG:HH:MM, nicht '" + text + "'");
  try {
    return autostoppruefen(teile[0], teile[1], teile[2]);
  } catch (const fehler& f) {
    // The stop's own check speaks of fields; here they came from one option.
    throw fehler(std::string("--stopp: ") + f.what());
  }
}

std::string startwerttext(uint32_t startwert) {
  std::ostringstream text;
  if (startwert > 0x7fffffffu) text << '$' << std::uppercase << std::hex;
  text << startwert;
  return text.str();
}

uint32_t startwertlesen(const std::string& text, std::string_view option) {
  // Negative decimal input is refused; hexadecimal reaches past 2^31 - 1
  // through the sign bit.
  int32_t n = 0;
  if (!textistzahl(text, n) || (n < 0 && text.find_first_of("$xX") == std::string::npos)) {
    throw fehler("Der Startwert (" + std::string(option) +
                 ") muss zwischen 0 und 2147483647 liegen oder hexadezimal zwischen $0 und $FFFFFFFF (eingegeben: '" +
                 text + "')");
  }
  return static_cast<uint32_t>(n);
}

std::vector<int32_t> schichtbeginnelesen(const std::string& text) {
  return faktorlesen(text, schichtbeginnschreibweise);
}

std::vector<int32_t> verkehrsstufenlesen(const std::string& text) { return faktorlesen(text, verkehrschreibweise); }

double dezimallesen(const std::string& text, const std::string& feldname, double obergrenze) {
  std::string punkt = text;
  std::replace(punkt.begin(), punkt.end(), ',', '.');
  // Only plain decimal writing, as the numbers are documented: no sign
  // '+', no space, no hexadecimal, no words such as inf. The stream reads
  // in the classic locale, whatever locale a window has set.
  const bool schlicht = !punkt.empty() && punkt.front() != '+' &&
                        punkt.find_first_not_of("0123456789.eE+-") == std::string::npos;
  double wert = 0.0;
  std::istringstream leser(punkt);
  leser.imbue(std::locale::classic());
  const bool gelesen = schlicht && static_cast<bool>(leser >> wert) && leser.peek() == std::char_traits<char>::eof();
  if (!gelesen || !std::isfinite(wert) || wert <= 0.0 || wert > obergrenze) {
    std::string grenze = std::to_string(static_cast<long long>(obergrenze));
    throw fehler(feldname + " muss eine Zahl größer als 0 und höchstens " + grenze + " sein (eingegeben: '" + text +
                 "')");
  }
  return wert;
}

} // namespace vellmark
