/*
 * Turns doubles into the German texts of the outputs. zahltext gives the one-decimal comma form,
 * which shares and plain numbers build on. Durations are rounded by ganzeminuten and handed to the
 * h:mm helpers of zeittexte. Each interval maker pairs a formatter with its unit for the mean and
 * one without it for the bounds, and the one-line forms join the two parts of the resulting
 * intervalltext.
 */
#include "zahltexte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "zeittexte.h"

namespace vellmark {

namespace {

// Rounds by the current rounding mode, by default ties to even: 90.5 gives 90 and 91.5 gives 92.
int32_t ganzeminuten(double minuten) { return static_cast<int32_t>(std::nearbyint(minuten)); }

std::string dauerohneeinheit(double minuten) { return stundenminutentext(ganzeminuten(minuten)); }
std::string prozentzahl(double anteil) { return zahltext(100.0 * anteil); }

// The mean as mit writes it, the bounds as ohne (the same without the unit).
intervalltext intervall(const schaetzung& s, std::string (*mit)(double), std::string (*ohne)(double)) {
  std::string grenzen = "[";
  grenzen += ohne(s.unten);
  grenzen += "; ";
  grenzen += ohne(s.oben);
  // The star marks an interval the sample is too small for; zuwenighinweis is the note a view
  // prints for it.
  grenzen += s.zuwenig ? "]*" : "]";
  return {mit(s.mittel), std::move(grenzen)};
}

} // namespace

std::string zahltext(double wert) {
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.1f", wert);
  std::string text = puffer.data();
  std::replace(text.begin(), text.end(), '.', ',');
  // A small negative value such as -0.04 prints as "-0.0", so the sign is dropped and it reads
  // 0,0.
  return text == "-0,0" ? "0,0" : text;
}

std::string mitteldauertext(double minuten) { return dauertext(ganzeminuten(minuten)); }

std::string vorzeichendauertext(double minuten) { return stundenminutentext(ganzeminuten(minuten), true) + " h"; }

std::string abstandtext(double minuten) {
  // A whole value prints without decimals: 60.0 gives "60 Minuten" and 1.0 gives "1 Minute", while
  // 2.5 goes through zahltext to "2,5 Minuten".
  const bool ganz = minuten == std::floor(minuten);
  std::string zahl = ganz ? std::to_string(static_cast<long long>(minuten)) : zahltext(minuten);
  return zahl + (minuten == 1.0 ? " Minute" : " Minuten");
}

std::string prozenttext(double anteil) { return prozentzahl(anteil) + " %"; }

const char* const zuwenighinweis =
    "* Weniger als 30 Läufe: zu wenige für die Schiefe dieser Kennzahl über die Läufe. Gemessen an der mittleren "
    "Wartezeit, deren Werte schief sind (seltene sehr lange Jahre), enthält ein solches Intervall den wahren "
    "Mittelwert seltener als zu 95 %, und fast nur, weil er darüber liegt: die obere Grenze ist die unsichere. Bei "
    "fast symmetrischen Kennzahlen wie den Ankünften hält es seine 95 % auch so. Mehr Läufe nehmen.";

intervalltext dauerintervall(const schaetzung& s) { return intervall(s, mitteldauertext, dauerohneeinheit); }
intervalltext zahlintervall(const schaetzung& s) { return intervall(s, zahltext, zahltext); }
intervalltext anteilintervall(const schaetzung& s) { return intervall(s, prozenttext, prozentzahl); }

const char* const ohneintervalltext = "(wächst, ohne Intervall)";
intervalltext ohneintervall(intervalltext t) {
  // Keeps the mean's text and puts the fixed note in place of the bounds.
  t.intervall = ohneintervalltext;
  return t;
}

std::string dauermitintervall(const schaetzung& s) { return dauerintervall(s).ganz(); }
std::string zahlmitintervall(const schaetzung& s) { return zahlintervall(s).ganz(); }
std::string anteilmitintervall(const schaetzung& s) { return anteilintervall(s).ganz(); }

} // namespace vellmark
