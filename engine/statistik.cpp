#include "statistik.h"

#include <cmath>

#include "uhr.h"

namespace vellmark {

namespace {

// The sums are 32-bit as in the model; they wrap instead of overflowing.
void plus(int32_t& ziel, int32_t wert) {
  ziel = static_cast<int32_t>(static_cast<uint32_t>(ziel) + static_cast<uint32_t>(wert));
}

void minus(int32_t& ziel, int32_t wert) {
  ziel = static_cast<int32_t>(static_cast<uint32_t>(ziel) - static_cast<uint32_t>(wert));
}

void beide(jetyp& g, int32_t t, int32_t wert) {
  plus(g.all, wert);
  plus(g[t], wert);
}

// A queue sample: the new length of the type's queue and of the whole one.
void probe(jetyp& summe, const jetyp& laenge, int32_t t) {
  plus(summe[t], laenge[t]);
  plus(summe.all, laenge.all);
}

// One running time of a tanker of type t: into the running sum and the
// maximum, for its type and for all.
void laufendzaehlen(jetyp& lauf, jetyp& maximum, int32_t t, int32_t wert) {
  plus(lauf.all, wert);
  if (wert > maximum.all) maximum.all = wert;
  plus(lauf[t], wert);
  if (wert > maximum[t]) maximum[t] = wert;
}

// Settled plus running minutes over the count; a mean with no count keeps
// its value.
void mittelwerte(jetyp& mittel, const jetyp& summe, const jetyp& lauf, const jetyp& anzahl) {
  if (anzahl.all > 0) mittel.all = static_cast<int32_t>((int64_t{summe.all} + lauf.all) / anzahl.all);
  for (int32_t t = 1; t <= 3; ++t) {
    if (anzahl[t] > 0) mittel[t] = static_cast<int32_t>((int64_t{summe[t]} + lauf[t]) / anzahl[t]);
  }
}

} // namespace

int32_t gerundet(int32_t zaehler, int32_t nenner) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(zaehler) / static_cast<double>(nenner)));
}

void statistik::statistikaktualisieren(int32_t jetzt, const std::vector<tankerelement*>& warteschlange,
                                       const std::array<tankerelement*, 3>& beladestation) {
  laufwarte = jetyp{};
  laufliege = jetyp{};

  for (const tankerelement* k : warteschlange) {
    laufendzaehlen(laufwarte, maxwz, k->typ, jetzt - berechneminuten(k->ankunftszeit));
  }
  mittelwerte(mwz, wartesumme, laufwarte, arrived);

  for (const tankerelement* k : beladestation) {
    if (k != nullptr) laufendzaehlen(laufliege, maxlz, k->typ, jetzt - berechneminuten(k->beladebeginn));
  }
  mittelwerte(mlz, liegesumme, laufliege, angelegt);

  if (wsproben.all > 0) mws.all = gerundet(wssumme.all, wsproben.all);
  if (wslaenge.all > maxws.all) maxws.all = wslaenge.all;
  for (int32_t t = 1; t <= 3; ++t) {
    if (wsproben[t] > 0) mws[t] = gerundet(wssumme[t], wsproben[t]);
    if (wslaenge[t] > maxws[t]) maxws[t] = wslaenge[t];
  }
}

void statistik::statistikankunft(int32_t t) {
  beide(wslaenge, t, 1);
  probe(wssumme, wslaenge, t);
  beide(arrived, t, 1);
  beide(wsproben, t, 1);
}

void statistik::statistikwarteende(const tankerelement& tanker, int32_t jetzt) {
  const int32_t t = tanker.typ;
  const int32_t w = jetzt - berechneminuten(tanker.ankunftszeit);
  beide(wartesumme, t, w);
  minus(laufwarte.all, w);
  minus(laufwarte[t], w);
  beide(wsproben, t, 1);
  beide(wslaenge, t, -1);
  probe(wssumme, wslaenge, t);
}

void statistik::statistikanlegen(int32_t t) { beide(angelegt, t, 1); }

void statistik::statistikliegeende(const tankerelement& tanker, int32_t jetzt) {
  const int32_t t = tanker.typ;
  const int32_t l = jetzt - berechneminuten(tanker.beladebeginn);
  beide(liegesumme, t, l);
  minus(laufliege.all, l);
  minus(laufliege[t], l);
}

void statistik::statistikabgefertigt(int32_t t) { beide(fertig, t, 1); }

} // namespace vellmark
