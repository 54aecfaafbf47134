// The probability of correct selection of the selection procedure
// (kimnelson) in the least favourable configuration built from the real
// model's output. Pools of whole replications (replication j of every point
// from one seed, so the correlation between the points stays): the six
// configurations at 06:00 (k = 6, and its first two for k = 2) and
// P123_fleissig at the 24 full hours (k = 24), with the described and the
// synchronous draw order. Each point's values are shifted so that point 0
// keeps its mean and every other point's mean is exactly D more. A
// macro-replication draws whole replications with replacement and feeds
// them one at a time as the runner does (first stage as the runner's first
// round, cap --hoechstens); at the cap the active point with the smallest
// sample mean counts as selected. A race that ends with a subset is right
// when the subset holds point 0 (every other is exactly D worse, so the
// subset's promise holds then). Printed: PCS +- standard error, the share
// ending with a subset, the share ending at the cap and the PCS of the
// others, replications per point, and the bias of the selected point's
// sample mean (minutes).
//
//   auswahlsicherheit [--daten ORDNER] [--laeufe6 N] [--laeufe24 N] [--makro M] [--hoechstens H]
//                     [--erststufe N0] [--charge B]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "auswahl.h"
#include "genauigkeit.h"
#include "parallellauf.h"
#include "sicherheitspool.h"

using namespace vellmark;
using namespace vellmark::bench;

namespace {

struct ausgang {
  bool richtig = false;
  bool gruppe = false;
  bool gedeckelt = false;
  double laeufe = 0.0; // per point
  double verzerrung = 0.0;
};

double anteil(const std::vector<ausgang>& a, bool (*wahr)(const ausgang&)) {
  int64_t z = 0;
  for (const ausgang& e : a) z += wahr(e) ? 1 : 0;
  return static_cast<double>(z) / static_cast<double>(a.size());
}

} // namespace

int main(int argc, char** argv) {
  const std::string ordner = option(argc, argv, "--daten", "build/sicherheit-daten");
  const auto laeufe6 = static_cast<int32_t>(zahloption(argc, argv, "--laeufe6", 6000));
  const auto laeufe24 = static_cast<int32_t>(zahloption(argc, argv, "--laeufe24", 3000));
  const int64_t makro = zahloption(argc, argv, "--makro", 1000);
  const auto hoechstens = static_cast<int32_t>(zahloption(argc, argv, "--hoechstens", 1000));
  // The runner's first round; other first stages and batch sizes to compare.
  const auto n0 =
      static_cast<int32_t>(zahloption(argc, argv, "--erststufe", std::max(genauigkeitmindestlaeufe, auswahlerststufe)));
  const auto charge = static_cast<int32_t>(zahloption(argc, argv, "--charge", auswahlcharge));
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());

  std::printf(
      "Richtige Auswahl im ungünstigsten Fall, mwz.all, ein Jahr, %lld Makroläufe, erste Stufe %d Läufe, Chargen zu %d, höchstens %d\n",
      static_cast<long long>(makro), n0, charge, hoechstens);
  std::printf("%-3s %-5s %-11s %-16s %-8s %-9s %-13s %-11s %-s\n", "k", "D", "Zufall", "PCS", "Gruppe", "am Deckel",
              "PCS beendet", "Läufe/Punkt", "Verzerrung des Gewählten (min)");
  for (bool synchron : {false, true}) {
    const std::string zufall = synchron ? "synchron" : "beschrieben";
    std::vector<versuchspunkt> sechs, vierundzwanzig;
    for (int32_t c = 0; c < 6; ++c) sechs.push_back(punkt(c, 360, synchron));
    for (int32_t h = 0; h < 24; ++h) vierundzwanzig.push_back(punkt(1, 60 * h, synchron));
    const pool p6 = poolholen(ordner, "auswahl6_" + zufall, sechs, 600000001u, laeufe6);
    const pool p24 = poolholen(ordner, "auswahl24_" + zufall, vierundzwanzig, 700000001u, laeufe24);
    struct fall {
      int32_t k;
      const pool* p;
    };
    for (const fall& f : {fall{2, &p6}, fall{6, &p6}, fall{24, &p24}}) {
      for (double d : {60.0, 600.0}) {
        // Shifted values: point 0 keeps its mean, every other has mean(0) + D.
        const auto k = static_cast<std::size_t>(f.k);
        std::vector<double> verschiebung(k);
        const double basis = f.p->mittel(0);
        for (std::size_t i = 0; i < k; ++i)
          verschiebung[i] = basis + (i == 0 ? 0.0 : d) - f.p->mittel(static_cast<int32_t>(i));
        std::vector<ausgang> a(static_cast<std::size_t>(makro));
        parallelausfuehren(
            a.size(), threads,
            [&](std::size_t m) {
              std::mt19937_64 g(9000011u * (m + 1) + k);
              kimnelson kn(f.k, d, 0.05, n0, charge);
              std::vector<double> werte(k);
              while (!kn.fertig() && kn.runde() < hoechstens) {
                const auto j = static_cast<int32_t>(zufallsindex(g, static_cast<std::size_t>(f.p->laeufe)));
                for (std::size_t i = 0; i < k; ++i) werte[i] = f.p->wert(j, static_cast<int32_t>(i)) + verschiebung[i];
                kn.hinzufuegen(werte);
              }
              const int32_t b = kn.ausgewaehlt();
              const std::vector<int32_t> gruppe = kn.gruppe();
              const bool richtig = gruppe.empty() ? b == 0 : std::find(gruppe.begin(), gruppe.end(), 0) != gruppe.end();
              double summe = 0.0;
              for (int32_t i = 0; i < f.k; ++i) summe += kn.laeufe(i);
              a[m] = {richtig, !gruppe.empty(), !kn.fertig(), summe / f.k, kn.mittel(b) - (basis + (b == 0 ? 0.0 : d))};
            },
            [](std::size_t) {});
        const double pcs = anteil(a, [](const ausgang& e) { return e.richtig; });
        const double deckel = anteil(a, [](const ausgang& e) { return e.gedeckelt; });
        const double gruppen = anteil(a, [](const ausgang& e) { return e.gruppe; });
        int64_t beendet = 0, beendetrichtig = 0;
        double laeufe = 0.0, verz = 0.0, verz2 = 0.0;
        for (const ausgang& e : a) {
          beendet += e.gedeckelt ? 0 : 1;
          beendetrichtig += !e.gedeckelt && e.richtig ? 1 : 0;
          laeufe += e.laeufe;
          verz += e.verzerrung;
          verz2 += e.verzerrung * e.verzerrung;
        }
        const double mm = static_cast<double>(makro);
        const double vm = verz / mm;
        const double vse = std::sqrt(std::max(0.0, verz2 / mm - vm * vm) / mm);
        char beendettext[40] = "      -";
        if (beendet > 0) {
          const double pb = static_cast<double>(beendetrichtig) / static_cast<double>(beendet);
          std::snprintf(beendettext, sizeof beendettext, "%.3f ± %.3f", pb,
                        std::sqrt(pb * (1.0 - pb) / static_cast<double>(beendet)));
        }
        std::printf("%-3d %-5.0f %-11s %.3f ± %.3f   %5.1f %%  %5.1f %%   %-13s %-11.1f %+.1f ± %.1f\n", f.k, d,
                    zufall.c_str(), pcs, std::sqrt(pcs * (1.0 - pcs) / mm), 100.0 * gruppen, 100.0 * deckel,
                    beendettext, laeufe / mm, vm, vse);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
