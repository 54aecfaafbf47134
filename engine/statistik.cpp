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

} // namespace

int32_t gerundet(int32_t zaehler, int32_t nenner) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(zaehler) / static_cast<double>(nenner)));
}

void statistik::statistikaktualisieren(int32_t jetzt, const std::vector<tankerelement*>& warteschlange,
                                       const std::array<tankerelement*, 3>& beladestation) {
  laufwarte = jetyp{};
  laufliege = jetyp{};

  for (const tankerelement* k : warteschlange) {
    const int32_t t = k->typ;
    const int32_t w = jetzt - berechneminuten(k->ankunftszeit);
    plus(laufwarte.all, w);
    if (w > maxwz.all) maxwz.all = w;
    plus(laufwarte[t], w);
    if (w > maxwz[t]) maxwz[t] = w;
  }
  if (arrived.all > 0) mwz.all = static_cast<int32_t>((int64_t{wartesumme.all} + laufwarte.all) / arrived.all);
  for (int32_t t = 1; t <= 3; ++t) {
    if (arrived[t] > 0) mwz[t] = static_cast<int32_t>((int64_t{laufwarte[t]} + wartesumme[t]) / arrived[t]);
  }

  for (const tankerelement* k : beladestation) {
    if (k == nullptr) continue;
    const int32_t t = k->typ;
    const int32_t l = jetzt - berechneminuten(k->beladebeginn);
    plus(laufliege.all, l);
    if (l > maxlz.all) maxlz.all = l;
    plus(laufliege[t], l);
    if (l > maxlz[t]) maxlz[t] = l;
  }
  if (angelegt.all > 0) mlz.all = static_cast<int32_t>((int64_t{liegesumme.all} + laufliege.all) / angelegt.all);
  for (int32_t t = 1; t <= 3; ++t) {
    if (angelegt[t] > 0) mlz[t] = static_cast<int32_t>((int64_t{laufliege[t]} + liegesumme[t]) / angelegt[t]);
  }

  if (wsproben.all > 0) mws.all = gerundet(wssumme.all, wsproben.all);
  if (wslaenge.all > maxws.all) maxws.all = wslaenge.all;
  for (int32_t t = 1; t <= 3; ++t) {
    if (wsproben[t] > 0) mws[t] = gerundet(wssumme[t], wsproben[t]);
    if (wslaenge[t] > maxws[t]) maxws[t] = wslaenge[t];
  }
}

void statistik::statistikankunft(int32_t t) {
  beide(wslaenge, t, 1);
  plus(wssumme[t], wslaenge[t]);
  plus(wssumme.all, wslaenge.all);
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
  plus(wssumme[t], wslaenge[t]);
  plus(wssumme.all, wslaenge.all);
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
