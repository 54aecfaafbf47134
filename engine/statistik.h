#pragma once
// Running statistics of one run: counts, waiting and lying times, queue
// lengths, each for all tankers and per tanker type 1..3.
#include <array>
#include <cstdint>
#include <vector>

#include "tanker.h"

namespace vellmark {

// One quantity: the value for all types and one per type (index 1..3).
struct jetyp {
  int32_t all = 0;
  std::array<int32_t, 4> typ{}; // typ[0] is unused

  int32_t& operator[](int32_t t) { return typ[static_cast<std::size_t>(t)]; }
  int32_t operator[](int32_t t) const { return typ[static_cast<std::size_t>(t)]; }
};

struct statistik {
  jetyp arrived, angelegt, fertig;
  jetyp wslaenge, wssumme, wsproben, mws, maxws;
  jetyp laufwarte, wartesumme, mwz, maxwz;
  jetyp laufliege, liegesumme, mlz, maxlz;

  void statistikzuruecksetzen() { *this = statistik{}; }

  // Works out the running times, maxima and means at the clock's minute
  // count jetzt, from the sea queue (front to back) and the three stations.
  void statistikaktualisieren(int32_t jetzt, const std::vector<tankerelement*>& warteschlange,
                              const std::array<tankerelement*, 3>& beladestation);

  void statistikankunft(int32_t t);
  void statistikwarteende(const tankerelement& tanker, int32_t jetzt);
  void statistikanlegen(int32_t t);
  void statistikliegeende(const tankerelement& tanker, int32_t jetzt);
  void statistikabgefertigt(int32_t t);
};

// Quotient rounded to the nearest whole number, a tie to the even one.
int32_t gerundet(int32_t zaehler, int32_t nenner);

} // namespace vellmark
