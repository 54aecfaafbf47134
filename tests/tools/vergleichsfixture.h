#pragma once
// A small comparison with hand-set figures: two configurations (FIFO and
// P321, hard-working) at shift begin 07:30, three replications from seed 41.
#include "vergleichsergebnis.h"

namespace vellmark::test {

inline vergleichsergebnis kleinervergleich() {
  vergleichsergebnis e;
  e.punkte = {{{strategieart::fifo, true}, 7 * 60 + 30}, {{strategieart::prioritaet321, true}, 7 * 60 + 30}};
  e.konfigurationszahl = 2;
  e.laeufe = 3;
  e.hoechstens = 3;
  e.startwert = 41;
  e.stopp = {30, 12, 5};
  e.ergebnisse.assign(2, std::vector<laufergebnis>(3));
  e.gekappt.assign(2, false);
  e.einschwingtage.assign(2, 0);
  e.einschwinggrenze.assign(2, false);
  e.waechst.assign(2, false);
  e.wachstumunklar.assign(2, false);
  const int32_t angekommen[2][3] = {{10, 11, 12}, {20, 20, 20}};
  const int32_t wartezeit[2][3] = {{60, 120, 180}, {90, 140, 200}};
  const int32_t liegezeit[2][3] = {{100, 300, 500}, {100, 300, 500}};
  for (std::size_t k = 0; k < 2; ++k) {
    for (int32_t i = 1; i <= 3; ++i) {
      const auto r = static_cast<std::size_t>(i - 1);
      laufergebnis& l = e.ergebnisse[k][r];
      auto setzen = [&l](kennzahl art, int32_t typ, int32_t wert) { l.werte[tafelstelle(art, typ)] = wert; };
      setzen(kennzahl::arrived, 0, angekommen[k][r]);
      setzen(kennzahl::arrived, 1, angekommen[k][r] - 1);
      setzen(kennzahl::arrived, 3, 1);
      setzen(kennzahl::fertig, 0, angekommen[k][r] - 2);
      setzen(kennzahl::mwz, 0, wartezeit[k][r]);
      setzen(kennzahl::mwz, 2, 7 * i);
      setzen(kennzahl::maxwz, 0, 3 * wartezeit[k][r]);
      setzen(kennzahl::mws, 0, i);
      setzen(kennzahl::maxws, 0, 4);
      setzen(kennzahl::mlz, 0, liegezeit[k][r]);
      setzen(kennzahl::mlz, 3, 1000 + i);
      setzen(kennzahl::maxlz, 0, 2000);
      // Shares 0.25, 0.5, 0.75 for the tug; the stations 0.1 apart.
      l.mess.schleppanteil = {0.25 * i};
      l.mess.stationsanteil = {0.1 * i, 0.2 * i, 0.3 * i};
    }
  }
  return e;
}

// The same points as if --genauigkeit 10 --bester 30 had decided: FIFO
// selected after 3 replications, P321 eliminated after 3 and short of the
// precision, 7 runs computed.
inline vergleichsergebnis entschiedenervergleich() {
  vergleichsergebnis e = kleinervergleich();
  e.laeufe.reset();
  e.genauigkeit = 10.0;
  e.hoechstens = 3;
  e.gekappt = {false, true};
  e.gerechnet = 7;
  auswahlergebnis a;
  a.abstand = 30.0;
  a.abgeschlossen = true;
  a.gewaehlt = 0;
  a.ausgeschiedenbei = {0, 3};
  a.runden = 3;
  e.auswahl = a;
  return e;
}

} // namespace vellmark::test
