// How often the program's automatic judgements are right, over many seeds
// of one experiment (the options vellmark-lauf takes for a comparison):
//
//   urteile wachstum SAATEN ERSTE -- OPTIONEN
//     runs the experiment with seeds ERSTE, ERSTE + 100000, ... (SAATEN of
//     them) and counts per point how often it is marked as growing and how
//     often the growth is left open (unklar);
//   urteile einschwingen SAATEN ERSTE -- OPTIONEN
//     the same with --einschwingen auto: per point the day its pilot picked
//     per seed (the common day where one is taken for all points), their
//     spread, the days cut in the run where that is less, and how often the
//     run is called too short;
//   urteile bezug LAEUFE ERSTE -- OPTIONEN
//     the long-run reference of the warm-up: LAEUFE replications of every
//     point from the empty harbour, their mean queue day by day, and the
//     first day its moving average (15 days either side) reaches 95 % of the
//     level of the second half of the runs (einschwingtag, the rule
//     --einschwingen auto applies to its pilot; run them long: 3 years or
//     more).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "einschwingen.h"
#include "laufoptionen.h"
#include "parallellauf.h"
#include "punktlauf.h"
#include "versuchsablauf.h"
#include "versuchsvorgabeaus.h"

using namespace vellmark;

namespace {

constexpr uint32_t saatabstand = 100000;

unsigned threadzahl() { return std::max(1u, std::thread::hardware_concurrency()); }

int wachstum(const laufoptionen& o, int32_t saaten, uint32_t erste) {
  std::vector<int32_t> markiert, unklar;
  vergleichsergebnis e;
  for (int32_t s = 0; s < saaten; ++s) {
    const uint32_t startwert = erste + static_cast<uint32_t>(s) * saatabstand;
    e = versuchrechnen(versuchsvorgabeaus(o, startwert), threadzahl(), {});
    markiert.resize(e.punkte.size(), 0);
    unklar.resize(e.punkte.size(), 0);
    for (std::size_t k = 0; k < e.punkte.size(); ++k) {
      markiert[k] += e.waechst[k] ? 1 : 0;
      unklar[k] += e.wachstumunklar[k] ? 1 : 0;
    }
  }
  std::printf("%-28s %9s %9s  (von %d Saaten)\n", "Punkt", "waechst", "unklar", saaten);
  for (std::size_t k = 0; k < markiert.size(); ++k)
    std::printf("%-28s %9d %9d\n", e.name(k).c_str(), markiert[k], unklar[k]);
  return 0;
}

int einschwingen(laufoptionen o, int32_t saaten, uint32_t erste) {
  o.einschwingen = einschwingvorgabe{true, 0};
  std::vector<std::vector<int32_t>> bedarf, tage;
  std::vector<int32_t> zukurz;
  int32_t gemeinsam = 0;
  vergleichsergebnis e;
  for (int32_t s = 0; s < saaten; ++s) {
    const uint32_t startwert = erste + static_cast<uint32_t>(s) * saatabstand;
    e = versuchrechnen(versuchsvorgabeaus(o, startwert), threadzahl(), {});
    bedarf.resize(e.punkte.size());
    tage.resize(e.punkte.size());
    zukurz.resize(e.punkte.size(), 0);
    gemeinsam += e.einschwinggemeinsam ? 1 : 0;
    for (std::size_t k = 0; k < e.punkte.size(); ++k) {
      bedarf[k].push_back(e.einschwingbedarf[k]);
      tage[k].push_back(e.einschwingtage[k]);
      zukurz[k] += e.einschwinggrenze[k] ? 1 : 0;
    }
  }
  std::printf("Pilot: %d Läufe je Punkt über %d Tage; halber Lauf für alle Punkte in %d von %d Saaten\n",
              e.einschwingpilotlaeufe, e.einschwingpilottage, gemeinsam, saaten);
  std::printf("%-28s %7s %7s %7s %8s  Tag des Vorlaufs je Saat (-1: nicht zu sagen), (abgeschnitten im Lauf)\n",
              "Punkt", "min", "max", "Spanne", "zu kurz");
  // The spread is that of the days cut: what the counts depend on.
  for (std::size_t k = 0; k < tage.size(); ++k) {
    const auto [lo, hi] = std::minmax_element(tage[k].begin(), tage[k].end());
    std::printf("%-28s %7d %7d %7d %8d ", e.name(k).c_str(), *lo, *hi, *hi - *lo, zukurz[k]);
    for (std::size_t s = 0; s < tage[k].size(); ++s) {
      std::printf(" %d", bedarf[k][s]);
      std::printf("(%d)", tage[k][s]);
    }
    std::printf("\n");
  }
  return 0;
}

int bezug(const laufoptionen& o, int32_t laeufe, uint32_t erste) {
  const versuchsvorgabe v = versuchsvorgabeaus(o, erste);
  const std::vector<versuchspunkt>& punkte = v.punkte;
  std::vector<std::vector<double>> summen(punkte.size());
  std::vector<tagesreihen> reihen(punkte.size() * static_cast<std::size_t>(laeufe));
  parallelausfuehren(
      reihen.size(), threadzahl(),
      [&](std::size_t n) {
        laufauftrag a;
        a.punkt = punkte[n % punkte.size()];
        a.startwert = erste + static_cast<uint32_t>(n / punkte.size());
        a.stopp = o.stopp;
        a.tage = &reihen[n];
        punktlaufen(a);
      },
      [](std::size_t) {});
  std::printf("%-28s %9s %9s  (%d Läufe je Punkt, Startwerte ab %u)\n", "Punkt", "Niveau", "Bezugstag", laeufe, erste);
  for (std::size_t k = 0; k < punkte.size(); ++k) {
    std::vector<double> mittel;
    for (std::size_t n = k; n < reihen.size(); n += punkte.size()) {
      const std::vector<double>& r = reihen[n].schlange[0];
      mittel.resize(std::max(mittel.size(), r.size()), 0.0);
      for (std::size_t t = 0; t < r.size(); ++t) mittel[t] += r[t] / laeufe;
    }
    const std::size_t n = mittel.size();
    double niveau = 0.0;
    for (std::size_t t = n / 2; t < n; ++t) niveau += mittel[t] / static_cast<double>(n - n / 2);
    const int32_t tag = einschwingtag(mittel);
    std::printf("%-28s %9.2f %9d\n", v.name(k).c_str(), niveau, tag);
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::string(argv[4]) != "--") {
    std::fprintf(stderr, "Aufruf: urteile wachstum|einschwingen|bezug ANZAHL ERSTE -- OPTIONEN von vellmark-lauf\n");
    return 2;
  }
  try {
    const std::string art = argv[1];
    const int32_t anzahl = std::stoi(argv[2]);
    const auto erste = static_cast<uint32_t>(std::stoul(argv[3]));
    const laufoptionen o = laufoptionenlesen(std::vector<std::string>(argv + 5, argv + argc));
    if (art == "wachstum") return wachstum(o, anzahl, erste);
    if (art == "einschwingen") return einschwingen(o, anzahl, erste);
    if (art == "bezug") return bezug(o, anzahl, erste);
  } catch (const std::exception& f) {
    std::fprintf(stderr, "%s\n", f.what());
    return 1;
  }
  std::fprintf(stderr, "unbekannte Art: %s\n", argv[1]);
  return 2;
}
