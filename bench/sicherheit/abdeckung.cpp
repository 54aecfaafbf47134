// How often the program's 95% intervals cover the true mean on the real
// model's output: one-year mean waiting time at sea (all types) of
// FIFO_fleissig at 06:00, and the paired differences FIFO_fleissig -
// P123_fleissig (06:00) and P123_fleissig 06:00 - 07:00, with the described
// and the synchronous draw order. The truth is the mean of the whole pool.
// A macro-replication draws n replications from the pool: disjoint seeds
// (consecutive blocks) while the pool holds n x macro-replications, else
// with replacement (then the pool is the population and its mean is exact).
// For each: coverage +- standard error, the misses with the truth above and
// below the interval, the share flagged zuwenig and the coverage of the
// rest, and plain Student t beside it. The precision rule --genauigkeit 10
// (look-ahead, cap 1000) is fed one replication at a time from the pool.
//
//   abdeckung [--daten ORDNER] [--laeufe N] [--makro M] [--genauigkeitmakro M]
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "genauigkeit.h"
#include "kennzahlen.h"
#include "parallellauf.h"
#include "sicherheitspool.h"

using namespace vellmark;
using namespace vellmark::bench;

namespace {

struct zaehler {
  int64_t n = 0, drin = 0, darueber = 0, darunter = 0, zuwenig = 0, drinohne = 0, tdrin = 0;
  double laeufe = 0.0;
};

struct treffer {
  bool drin, darueber, zuwenig, tdrin;
  int32_t laeufe;
};

// Plain Student t, the reference the program's method is compared with.
bool tdeckt(std::span<const double> x, double wahr) {
  const double hb = tzweiseitig(static_cast<int32_t>(x.size() - 1), 0.95) *
                    std::sqrt(stichprobenvarianz(x) / static_cast<double>(x.size()));
  return std::fabs(mittelwert(x) - wahr) <= hb;
}

treffer pruefen(std::span<const double> x, double wahr) {
  const schaetzung s = mittelschaetzen(x);
  return {s.unten <= wahr && wahr <= s.oben, wahr > s.oben, s.zuwenig, tdeckt(x, wahr), static_cast<int32_t>(x.size())};
}

zaehler zusammen(const std::vector<treffer>& t) {
  zaehler z;
  for (const treffer& e : t) {
    ++z.n;
    z.drin += e.drin;
    z.darueber += !e.drin && e.darueber;
    z.darunter += !e.drin && !e.darueber;
    z.zuwenig += e.zuwenig;
    z.drinohne += e.drin && !e.zuwenig;
    z.tdrin += e.tdrin;
    z.laeufe += e.laeufe;
  }
  return z;
}

std::string anteil(int64_t a, int64_t n) {
  if (n == 0) return "      -      ";
  const double p = static_cast<double>(a) / static_cast<double>(n);
  char text[40];
  std::snprintf(text, sizeof text, "%5.1f ± %3.1f %%", 100.0 * p,
                100.0 * std::sqrt(p * (1.0 - p) / static_cast<double>(n)));
  return text;
}

void zeile(const char* reihe, const char* zufall, const std::string& n, const char* ziehung, const zaehler& z) {
  std::printf("%-28s %-11s %6s %-10s %s  %5.1f %%  %5.1f %%  %5.1f %%  %s  %s", reihe, zufall, n.c_str(), ziehung,
              anteil(z.drin, z.n).c_str(), 100.0 * static_cast<double>(z.darueber) / static_cast<double>(z.n),
              100.0 * static_cast<double>(z.darunter) / static_cast<double>(z.n),
              100.0 * static_cast<double>(z.zuwenig) / static_cast<double>(z.n),
              anteil(z.drinohne, z.n - z.zuwenig).c_str(), anteil(z.tdrin, z.n).c_str());
  if (n == "gen10") std::printf("  Läufe im Mittel %.1f", z.laeufe / static_cast<double>(z.n));
  std::printf("\n");
}

unsigned threads() { return std::max(1u, std::thread::hardware_concurrency()); }

// Fixed n: disjoint blocks while the pool allows, else with replacement.
std::vector<treffer> festesn(const std::vector<double>& werte, int32_t n, int64_t makro, bool& disjunkt) {
  const double wahr = mittelwert(werte);
  disjunkt = static_cast<int64_t>(n) * makro <= static_cast<int64_t>(werte.size());
  std::vector<treffer> t(static_cast<std::size_t>(makro));
  parallelausfuehren(
      t.size(), threads(),
      [&](std::size_t m) {
        std::vector<double> x(static_cast<std::size_t>(n));
        std::mt19937_64 g(1000003u * (m + 1) + static_cast<uint64_t>(n));
        for (std::size_t i = 0; i < x.size(); ++i) {
          x[i] = disjunkt ? werte[m * x.size() + i] : werte[zufallsindex(g, werte.size())];
        }
        t[m] = pruefen(x, wahr);
      },
      [](std::size_t) {});
  return t;
}

// --genauigkeit 10 as the runner applies it: from the first count 10 on,
// one replication at a time, until the rule holds or the cap.
std::vector<treffer> genauigkeitsregel(const std::vector<double>& werte, int64_t makro) {
  const double wahr = mittelwert(werte);
  std::vector<treffer> t(static_cast<std::size_t>(makro));
  parallelausfuehren(
      t.size(), threads(),
      [&](std::size_t m) {
        std::mt19937_64 g(7000003u * (m + 1));
        std::vector<double> x;
        while (x.size() < 1000) {
          x.push_back(werte[zufallsindex(g, werte.size())]);
          if (static_cast<int32_t>(x.size()) >= genauigkeitmindestlaeufe &&
              genauigkeiterreicht(x, 0.10, genauigkeitvorausschau))
            break;
        }
        t[m] = pruefen(x, wahr);
      },
      [](std::size_t) {});
  return t;
}

} // namespace

int main(int argc, char** argv) {
  const std::string ordner = option(argc, argv, "--daten", "build/sicherheit-daten");
  const auto laeufe = static_cast<int32_t>(zahloption(argc, argv, "--laeufe", 40000));
  const int64_t makro = zahloption(argc, argv, "--makro", 4000);
  const int64_t genmakro = zahloption(argc, argv, "--genauigkeitmakro", 2000);
  const std::vector<int32_t> nliste = {3, 5, 10, 15, 20, 25, 30, 40, 50, 100};

  std::printf(
      "Abdeckung der 95-%%-Intervalle, mwz.all, ein Jahr (--stopp 366:00:00), Pool %d Läufe je Punkt, Startwerte ab 500000001\n",
      laeufe);
  std::printf("%-28s %-11s %6s %-10s %-15s %-8s %-8s %-8s %-15s %-15s\n", "Reihe", "Zufall", "n", "Ziehung",
              "Abdeckung", "darüber", "darunter", "zuwenig", "ohne zuwenig", "Student-t");
  for (bool synchron : {false, true}) {
    const char* zufall = synchron ? "synchron" : "beschrieben";
    const pool p = poolholen(ordner, std::string("abdeckung_") + zufall,
                             {punkt(0, 360, synchron), punkt(1, 360, synchron), punkt(1, 420, synchron)}, 500000001u,
                             laeufe);
    struct reihe {
      const char* name;
      std::vector<double> werte;
    };
    std::vector<reihe> reihen = {{"FIFO_fleissig 06:00", p.spalte(0)},
                                 {"FIFO - P123 (fleissig 06:00)", {}},
                                 {"P123_fleissig 06:00 - 07:00", {}}};
    for (int32_t j = 0; j < p.laeufe; ++j) {
      reihen[1].werte.push_back(p.wert(j, 0) - p.wert(j, 1));
      reihen[2].werte.push_back(p.wert(j, 1) - p.wert(j, 2));
    }
    for (const reihe& r : reihen) {
      std::fprintf(stderr, "%s %s: Mittel %.1f\n", r.name, zufall, mittelwert(r.werte));
      for (int32_t n : nliste) {
        bool disjunkt = false;
        const zaehler z = zusammen(festesn(r.werte, n, makro, disjunkt));
        zeile(r.name, zufall, std::to_string(n), disjunkt ? "disjunkt" : "zurücklegen", z);
      }
    }
    const std::vector<treffer> gen = genauigkeitsregel(reihen[0].werte, genmakro);
    zeile(reihen[0].name, zufall, "gen10", "zurücklegen", zusammen(gen));
    std::vector<treffer> frueh;
    for (const treffer& e : gen) {
      if (e.laeufe <= 30) frueh.push_back(e);
    }
    if (!frueh.empty()) zeile(reihen[0].name, zufall, "gen<=30", "zurücklegen", zusammen(frueh));
    std::fflush(stdout);
  }
  return 0;
}
