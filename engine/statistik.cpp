#include "statistik.h"

#include <cmath>

#include "uhr.h"
#include "warteschlange.h"

namespace vellmark {

namespace {

template <class zahl>
void beide(jetypvon<zahl>& g, int32_t t, zahl wert) {
  g.all += wert;
  g[t] += wert;
}

// A queue sample: the new length of the type's queue and of the whole one.
void probe(jetypsumme& summe, const jetyp& laenge, int32_t t) {
  summe[t] += laenge[t];
  summe.all += laenge.all;
}

// Sums of minutes stay far below 2^32 in any ordinary run; a 32-bit
// division is several times cheaper than a 64-bit one and gives the same.
int32_t quotient(int64_t zaehler, int32_t nenner) {
  if (zaehler >= 0 && zaehler <= UINT32_MAX) {
    return static_cast<int32_t>(static_cast<uint32_t>(zaehler) / static_cast<uint32_t>(nenner));
  }
  return static_cast<int32_t>(zaehler / nenner);
}

void mittel(int32_t& ziel, int64_t summe, int32_t anzahl) {
  if (anzahl > 0) ziel = quotient(summe, anzahl);
}

void hoechstens(int32_t& maximum, int32_t wert) {
  if (wert > maximum) maximum = wert;
}

} // namespace

int32_t gerundet(int64_t zaehler, int64_t nenner) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(zaehler) / static_cast<double>(nenner)));
}

void statistik::statistikaktualisieren(int32_t jetzt, const seewarteschlange& warteschlange,
                                       const std::array<tankerelement*, 3>& beladestation) {
  // Waiting: the running minutes of a type are count x now - arrivals, its
  // longest waiter is its first.
  laufwarte.all = 0;
  for (int32_t t = 1; t <= 3; ++t) {
    const int32_t n = warteschlange.gezaehlte(t);
    laufwarte[t] = 0;
    if (n == 0) continue;
    laufwarte[t] = int64_t{n} * jetzt - warteschlange.ankunftsminutensumme(t);
    laufwarte.all += laufwarte[t];
    const int32_t w = jetzt - warteschlange.ersteankunftsminuten(t);
    hoechstens(maxwz[t], w);
    hoechstens(maxwz.all, w);
  }
  mittel(mwz.all, wartesumme.all + laufwarte.all, arrived.all);
  for (int32_t t = 1; t <= 3; ++t) mittel(mwz[t], laufwarte[t] + wartesumme[t], arrived[t]);

  laufliege = jetypsumme{};
  for (const tankerelement* k : beladestation) {
    if (k == nullptr || !k->gezaehlt) continue;
    const int32_t l = jetzt - berechneminuten(k->beladebeginn);
    laufliege.all += l;
    laufliege[k->typ] += l;
    hoechstens(maxlz.all, l);
    hoechstens(maxlz[k->typ], l);
  }
  mittel(mlz.all, liegesumme.all + laufliege.all, angelegt.all);
  for (int32_t t = 1; t <= 3; ++t) mittel(mlz[t], laufliege[t] + liegesumme[t], angelegt[t]);

  // The queue means change only with a sample, at arrivals and pickups.
  if (wsproben.all > 0) mws.all = gerundet(wssumme.all, wsproben.all);
  hoechstens(maxws.all, wslaenge.all);
  for (int32_t t = 1; t <= 3; ++t) {
    if (wsproben[t] > 0) mws[t] = gerundet(wssumme[t], wsproben[t]);
    hoechstens(maxws[t], wslaenge[t]);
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
  if (tanker.gezaehlt) {
    const int64_t w = jetzt - berechneminuten(tanker.ankunftszeit);
    beide(wartesumme, t, w);
    beide(laufwarte, t, -w);
  }
  beide(wsproben, t, 1);
  beide(wslaenge, t, -1);
  probe(wssumme, wslaenge, t);
}

void statistik::statistikanlegen(int32_t t) { beide(angelegt, t, 1); }

void statistik::statistikliegeende(const tankerelement& tanker, int32_t jetzt) {
  if (!tanker.gezaehlt) return;
  const int32_t t = tanker.typ;
  const int64_t l = jetzt - berechneminuten(tanker.beladebeginn);
  beide(liegesumme, t, l);
  beide(laufliege, t, -l);
}

void statistik::statistikabgefertigt(int32_t t) { beide(fertig, t, 1); }

} // namespace vellmark
