#pragma once
// A scenario file: the settings of a window as readable lines a teacher can
// hand out. The first line names the kind and the version
// ("Vellmark-Szenario Hafen, Version 1"); then "schluessel = wert" lines,
// empty lines and "#" comments. Each kind has one table of its keys, from
// which both the writer and the reader are made; a value is checked by the
// same checks the window uses, and a refusal names the line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fehler.h"

namespace vellmark {

inline constexpr int32_t szenarioversion = 1;
// Larger files and lines are no scenario (they are refused before parsing).
inline constexpr std::size_t szenariohoechstgroesse = 64 * 1024;
inline constexpr std::size_t szenariohoechstzeile = 1000;

// "Vellmark-Szenario Hafen, Version 1".
std::string szenariokopf(std::string_view art);

// One key of a kind's table: how its value is written from the values and
// read into them (throwing fehler without the line, which the reader adds).
// feld: the form's control the value fills, for a refusal of the whole form.
template <class T>
struct szenarioschluessel {
  const char* schluessel;
  const char* erklaerung; // the comment above it in a written file
  std::string (*schreiben)(const T&);
  void (*lesen)(T&, const std::string&);
  const char* feld = nullptr;
};

// One value as given: where it stands ("Zeile 4" or a link's name), its key
// and its value (trimmed).
struct szenariowert {
  std::string ort;
  std::string schluessel;
  std::string wert;
};

// The lines of a file of that kind: the first line checked, comments and
// empty lines skipped, each other line "key = value" with a key of the
// list, none twice. Throws fehler "Zeile N: ...".
std::vector<szenariowert> szenariozeilen(std::string_view inhalt, std::string_view art,
                                         const std::vector<std::string_view>& schluessel);

// The values of a link's query ("?a=1&b=2", percent-encoded), each key of
// the list at most once. Throws fehler "Im Link, „a“: ...".
std::vector<szenariowert> szenariolinkwerte(std::string_view abfrage, const std::vector<std::string_view>& schluessel);

// "key=value&..." with every byte but letters, digits and "-._~:," encoded.
std::string linkkodiert(std::string_view text);

// "Zeile 4: <message>" (or the link's place).
[[noreturn]] void szenariowertfehler(const szenariowert& w, const fehler& f);

// A scenario file's content from disk; refused (fehler naming the file)
// when it cannot be read or is larger than szenariohoechstgroesse.
std::string szenariodateilesen(const std::string& pfad);
// Written atomically (vorbereitetedatei); fehler naming the file.
void szenariodateischreiben(const std::string& pfad, std::string_view inhalt);

template <class T, std::size_t N>
std::vector<std::string_view> szenarioschluesselliste(const std::array<szenarioschluessel<T>, N>& tabelle) {
  std::vector<std::string_view> s;
  for (const szenarioschluessel<T>& k : tabelle) s.emplace_back(k.schluessel);
  return s;
}

// One key's lines of a written file.
struct szenarioeintrag {
  const char* schluessel;
  const char* erklaerung;
  std::string wert;
};

// The file: its first line, the introduction as comments, then each key
// with its comment, in the table's order. A value with a line break cannot
// be written (fehler).
std::string szenariotext(std::string_view art, const std::vector<std::string>& einleitung,
                         const std::vector<szenarioeintrag>& eintraege);

template <class T, std::size_t N>
std::string szenarioschreiben(std::string_view art, const std::vector<std::string>& einleitung,
                              const std::array<szenarioschluessel<T>, N>& tabelle, const T& werte) {
  std::vector<szenarioeintrag> e;
  for (const szenarioschluessel<T>& k : tabelle) e.push_back({k.schluessel, k.erklaerung, k.schreiben(werte)});
  return szenariotext(art, einleitung, e);
}

// The values given, each read into a copy of bisher by its key's row; the
// first refusal throws with its place, and bisher stays as it was.
template <class T, std::size_t N>
T szenariowerteuebernehmen(const std::vector<szenariowert>& gegeben,
                           const std::array<szenarioschluessel<T>, N>& tabelle, T bisher) {
  for (const szenariowert& g : gegeben) {
    for (const szenarioschluessel<T>& k : tabelle) {
      if (g.schluessel != k.schluessel) continue;
      try {
        k.lesen(bisher, g.wert);
      } catch (const fehler& f) {
        szenariowertfehler(g, f);
      }
    }
  }
  return bisher;
}

} // namespace vellmark
