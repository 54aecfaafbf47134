#pragma once
// Pools of one-year mean waiting times (stat.mwz.all, all types) from real
// runs of the model, replication j of every point from the same seed, kept
// in files so the coverage and selection benchmarks can reuse them.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "versuchspunkt.h"

namespace vellmark::bench {

struct pool {
  int32_t punkte = 0;
  int32_t laeufe = 0;
  std::vector<double> werte; // laeufe rows of punkte values, row j from seed startwert + j

  double wert(int32_t lauf, int32_t punkt) const {
    return werte[static_cast<std::size_t>(lauf) * static_cast<std::size_t>(punkte) + static_cast<std::size_t>(punkt)];
  }
  std::vector<double> spalte(int32_t punkt) const;
  double mittel(int32_t punkt) const;
};

// The pool named name in folder ordner: read when the file exists with the
// same points, seeds and count, else computed on every core (each run one
// year, --stopp 366:00:00, no warm-up) and written.
pool poolholen(const std::string& ordner, const std::string& name, const std::vector<versuchspunkt>& punkte,
               uint32_t startwert, int32_t laeufe);

// A design point from a configuration index as --alle orders them (0..2
// strategies with hard-working crews, 3..5 lazy), a shift begin in minutes
// and the draw order.
versuchspunkt punkt(int32_t konfiguration, int32_t schichtbeginn, bool synchron);

// Options as NAME WERT pairs after the program name: the value of name, or
// vorgabe when it is not given.
std::string option(int argc, char** argv, const std::string& name, const std::string& vorgabe);
int64_t zahloption(int argc, char** argv, const std::string& name, int64_t vorgabe);

// An index below n from the generator, the same sequence on every platform
// (unlike std::uniform_int_distribution); for pools far below 2^64 the
// modulo's bias is negligible.
inline std::size_t zufallsindex(std::mt19937_64& g, std::size_t n) { return static_cast<std::size_t>(g() % n); }

} // namespace vellmark::bench
