#pragma once
// Numbers and durations as every German output of a comparison writes them
// (the table, the report, the charts' tooltips, the experiment window):
// one decimal with a decimal comma, durations in whole minutes as "h:mm h",
// shares in percent, and estimates with their 95 % interval.
#include <string>

#include "kennzahlen.h"

namespace vellmark {

// One decimal with a decimal comma; durations rounded to whole minutes (a
// tie to the even one) in the panel's h:mm format, signed ones with "+" or
// "-".
std::string zahltext(double wert);
std::string mitteldauertext(double minuten);
std::string vorzeichendauertext(double minuten);
std::string prozenttext(double anteil);  // 0.4123 -> "41,2 %"
std::string abstandtext(double minuten); // "60 Minuten"

// An estimate as its two parts: the mean with its unit ("2:00 h", "11,0",
// "41,2 %") and the interval without it ("[0:31; 4:29]"), a "*" after it
// marking an interval the sample is too small for (zuwenighinweis says what
// it means). Kept apart so that a view may set them on two lines.
struct intervalltext {
  std::string mittel;
  std::string intervall;
  std::string ganz() const { return mittel + " " + intervall; }
};
intervalltext dauerintervall(const schaetzung& s);
intervalltext zahlintervall(const schaetzung& s);
intervalltext anteilintervall(const schaetzung& s);

// A point whose queue grows (no steady state): the mean of its runs, but
// no interval, since the mean grows with the run length.
intervalltext ohneintervall(intervalltext t);
extern const char* const ohneintervalltext;

// The same on one line: "2:00 h [0:31; 4:29]".
std::string dauermitintervall(const schaetzung& s);
std::string zahlmitintervall(const schaetzung& s);
std::string anteilmitintervall(const schaetzung& s);
extern const char* const zuwenighinweis;

} // namespace vellmark
