#pragma once
// Running statistics of one run: counts, waiting and lying times, queue
// lengths, each for all tankers and per tanker type 1..3.
#include <array>
#include <cstdint>

#include "modellkonstanten.h"
#include "tanker.h"

namespace vellmark {

class seewarteschlange;

// One quantity: the value for all types and one per type (index 1..3).
template <class zahl>
struct jetypvon {
  zahl all = 0;
  std::array<zahl, 4> typ{}; // typ[0] is unused

  zahl& operator[](int32_t t) { return typ[static_cast<std::size_t>(t)]; }
  zahl operator[](int32_t t) const { return typ[static_cast<std::size_t>(t)]; }
};
// Counts, means and maxima.
using jetyp = jetypvon<int32_t>;
// Sums of minutes and of queue samples: 64 bits, so that no run the clock
// can hold makes them wrap.
using jetypsumme = jetypvon<int64_t>;

// What the statistics panel shows of a run, and the counts and queue
// lengths beside it: a plain value that can be kept after the run.
struct kennwerte {
  jetyp arrived, angelegt, fertig;
  jetyp wslaenge;
  jetyp mws, maxws;
  jetyp mwz, maxwz;
  jetyp mlz, maxlz;
};

class statistik : private kennwerte {
public:
  // Read between events; the means as of the last mittelwerteberechnen.
  const kennwerte& werte() const { return *this; }

  void statistikzuruecksetzen() { *this = statistik{}; }
  // Everything begins again as at run begin except the queue lengths,
  // which stay those of the real queue.
  void neubeginnen() {
    const jetyp laenge = wslaenge;
    statistikzuruecksetzen();
    wslaenge = laenge;
  }

  // Works out the running times, maxima and means at the clock's minute
  // count jetzt, from the counted tankers of the sea queue and the
  // stations. The queue gives per type its count, its sum of arrival
  // minutes and its longest waiter, which is all the means and maxima need.
  void statistikaktualisieren(int32_t jetzt, const seewarteschlange& warteschlange,
                              const std::array<tankerelement*, stationenhoechst>& beladestation) {
    statistikvormerken(jetzt, warteschlange, beladestation);
    mittelwerteberechnen();
  }

  // The same in two steps: the running times and maxima now, and what the
  // means divide by; the means themselves (twelve divisions, most of a
  // refresh's cost) only when someone may look. Between the two steps the
  // settled plus running sums stay as the refresh left them (a pickup moves
  // minutes from one to the other), so the means come out the same.
  //
  // The refresh itself is done lazily: statistikvormerken only notes the
  // minute and where queue and stations are. The counts it reads are noted
  // the first time one is about to change (zaehlernachholen). A tanker that
  // leaves the queue or a station at the refresh's minute settles its own
  // time and maximum (statistikwarteende, statistikliegeende); the running
  // times and maxima of those still there are worked out only when the
  // means are wanted. A waiting or lying time only grows until its tanker
  // leaves, so the maxima come out as if every refresh had been done, and
  // the settled plus running sums are the same.
  void statistikvormerken(int32_t jetzt, const seewarteschlange& warteschlange,
                          const std::array<tankerelement*, stationenhoechst>& beladestation) {
    stand.jetzt = jetzt;
    stand.warteschlange = &warteschlange;
    stand.beladestation = &beladestation;
    stand.offen = true;
    stand.nachzuholen = true;
    stand.zaehlernachzuholen = true;
  }
  // Carries out the refresh in full.
  void vormerkungnachholen() {
    if (stand.nachzuholen) vormerkungausfuehren();
    if (stand.zaehlernachzuholen) zaehlervormerken();
  }
  // Call before the counts and queue lengths change. A tanker that joins
  // the queue or berths at the refresh's minute needs no call: it adds 0
  // minutes to the running times and maxima the refresh works out.
  void zaehlernachholen() {
    if (stand.zaehlernachzuholen) zaehlervormerken();
  }
  void mittelwerteberechnen();

  void statistikankunft(int32_t t);
  void statistikwarteende(const tankerelement& tanker, int32_t jetzt);
  void statistikanlegen(int32_t t);
  void statistikliegeende(const tankerelement& tanker, int32_t jetzt);
  void statistikabgefertigt(int32_t t);

  // The counts and queue samples as of the last refresh, for the means not
  // yet worked out (offen), and the refresh not yet carried out
  // (nachzuholen) with what it reads.
  struct mittelstand {
    jetyp arrived, angelegt, wsproben;
    jetypsumme wssumme;
    bool offen = false;
    bool nachzuholen = false;        // running times and their maxima
    bool zaehlernachzuholen = false; // counts, queue samples, maxws
    int32_t jetzt = 0;
    const seewarteschlange* warteschlange = nullptr;
    const std::array<tankerelement*, stationenhoechst>* beladestation = nullptr;
  };
  // The minute of the last refresh (statistikvormerken).
  int32_t vormerkminute() const { return stand.jetzt; }

private:
  friend struct simulationszugang;

  void vormerkungausfuehren();
  void zaehlervormerken();

  // Sums behind the means: queue samples, running (still waiting or
  // lying) and settled minutes.
  jetypsumme wssumme;
  jetyp wsproben;
  jetypsumme laufwarte, wartesumme;
  jetypsumme laufliege, liegesumme;
  mittelstand stand;
};

// Quotient rounded to the nearest whole number, a tie to the even one.
int32_t gerundet(int64_t zaehler, int64_t nenner);

} // namespace vellmark
