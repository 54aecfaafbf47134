// The probability of correct selection of the Kim-Nelson procedure, by
// macro-replication on synthetic data where the answer is known: k normal
// points with standard deviation 1, correlated 0.5 through a term shared in
// each replication (as common random numbers make them), the best at 0 and
// every other exactly delta worse (the slippage configuration, the hardest
// case the guarantee covers). delta = 1 / sqrt(n0), the scale of the
// procedure's own published experiments. One benchmark iteration is one
// macro-replication with its own seed; the counters give the share of
// correct selections (pcs), its standard error (se) and the replications
// per point used (laeufe). The guarantee asks pcs >= 0.95.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "auswahl.h"
#include "normalzahlen.h"

using namespace vellmark;

namespace {

constexpr int64_t makrolaeufe = 2000;

void richtigeauswahl(benchmark::State& state) {
  const auto k = static_cast<int32_t>(state.range(0));
  const double delta = 1.0 / std::sqrt(static_cast<double>(auswahlerststufe));
  uint64_t startwert = 0;
  int64_t richtig = 0;
  int64_t laeufe = 0;
  std::vector<double> werte(static_cast<std::size_t>(k));
  for (auto _ : state) {
    test::normalzahlen z(++startwert);
    kimnelson kn(k, delta);
    while (!kn.fertig()) {
      const double gemeinsam = z();
      for (int32_t i : kn.aktive()) {
        werte[static_cast<std::size_t>(i)] = (i == 0 ? 0.0 : delta) + (gemeinsam + z()) / std::sqrt(2.0);
      }
      kn.hinzufuegen(werte);
    }
    richtig += kn.ausgewaehlt() == 0 ? 1 : 0;
    for (int32_t i = 0; i < k; ++i) laeufe += kn.laeufe(i);
  }
  const double n = static_cast<double>(state.iterations());
  const double pcs = static_cast<double>(richtig) / n;
  state.counters["pcs"] = pcs;
  state.counters["se"] = std::sqrt(pcs * (1.0 - pcs) / n);
  state.counters["laeufe"] = static_cast<double>(laeufe) / n / k;
}

} // namespace

// Small k are cheap, so ten times the macro-replications narrow their
// standard error; k = 144 is the size of a full day of shift begins.
BENCHMARK(richtigeauswahl)->ArgName("k")->Arg(2)->Arg(10)->Iterations(10 * makrolaeufe)->Unit(benchmark::kMillisecond);
BENCHMARK(richtigeauswahl)->ArgName("k")->Arg(144)->Iterations(makrolaeufe)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
