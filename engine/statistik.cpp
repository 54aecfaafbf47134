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

// Settled plus running minutes over the count, the fraction dropped; a
// mean whose count is 0 keeps its value.
void mittel(int32_t& ziel, int64_t summe, int32_t anzahl) {
  if (anzahl > 0) ziel = static_cast<int32_t>(summe / anzahl);
}

void hoechstens(int32_t& maximum, int32_t wert) {
  if (wert > maximum) maximum = wert;
}

} // namespace

int32_t gerundet(int64_t zaehler, int64_t nenner) {
  // llrint rounds like nearbyint in the default mode, without the library
  // call that keeps the floating-point environment.
  return static_cast<int32_t>(std::llrint(static_cast<double>(zaehler) / static_cast<double>(nenner)));
}

void statistik::vormerkungausfuehren() {
  stand.nachzuholen = false;
  const int32_t jetzt = stand.jetzt;
  const seewarteschlange& warteschlange = *stand.warteschlange;
  const std::array<tankerelement*, stationenhoechst>& beladestation = *stand.beladestation;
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

  laufliege = jetypsumme{};
  for (const tankerelement* k : beladestation) {
    if (k == nullptr || !k->gezaehlt) continue;
    const int32_t l = jetzt - k->belademinuten;
    laufliege.all += l;
    laufliege[k->typ] += l;
    hoechstens(maxlz.all, l);
    hoechstens(maxlz[k->typ], l);
  }
}

void statistik::zaehlervormerken() {
  stand.zaehlernachzuholen = false;
  hoechstens(maxws.all, wslaenge.all);
  for (int32_t t = 1; t <= 3; ++t) hoechstens(maxws[t], wslaenge[t]);

  stand.arrived = arrived;
  stand.angelegt = angelegt;
  stand.wsproben = wsproben;
  stand.wssumme = wssumme;
}

void statistik::mittelwerteberechnen() {
  if (!stand.offen) return;
  vormerkungnachholen();
  stand.offen = false;
  mittel(mwz.all, wartesumme.all + laufwarte.all, stand.arrived.all);
  mittel(mlz.all, liegesumme.all + laufliege.all, stand.angelegt.all);
  if (stand.wsproben.all > 0) mws.all = gerundet(stand.wssumme.all, stand.wsproben.all);
  for (int32_t t = 1; t <= 3; ++t) {
    mittel(mwz[t], laufwarte[t] + wartesumme[t], stand.arrived[t]);
    mittel(mlz[t], laufliege[t] + liegesumme[t], stand.angelegt[t]);
    if (stand.wsproben[t] > 0) mws[t] = gerundet(stand.wssumme[t], stand.wsproben[t]);
  }
}

void statistik::statistikankunft(int32_t t) {
  zaehlernachholen();
  beide(wslaenge, t, 1);
  probe(wssumme, wslaenge, t);
  beide(arrived, t, 1);
  beide(wsproben, t, 1);
}

void statistik::statistikwarteende(const tankerelement& tanker, int32_t jetzt) {
  zaehlernachholen();
  const int32_t t = tanker.typ;
  if (tanker.gezaehlt) {
    const int32_t w = jetzt - tanker.ankunftsminuten;
    beide(wartesumme, t, int64_t{w});
    hoechstens(maxwz[t], w);
    hoechstens(maxwz.all, w);
    // Running times already worked out at this minute lose what is settled.
    if (!stand.nachzuholen) beide(laufwarte, t, -int64_t{w});
  }
  beide(wsproben, t, 1);
  beide(wslaenge, t, -1);
  probe(wssumme, wslaenge, t);
}

void statistik::statistikanlegen(int32_t t) {
  zaehlernachholen();
  beide(angelegt, t, 1);
}

void statistik::statistikliegeende(const tankerelement& tanker, int32_t jetzt) {
  if (!tanker.gezaehlt) return;
  const int32_t t = tanker.typ;
  const int32_t l = jetzt - tanker.belademinuten;
  beide(liegesumme, t, int64_t{l});
  hoechstens(maxlz[t], l);
  hoechstens(maxlz.all, l);
  if (!stand.nachzuholen) beide(laufliege, t, -int64_t{l});
}

void statistik::statistikabgefertigt(int32_t t) { beide(fertig, t, 1); }

} // namespace vellmark
