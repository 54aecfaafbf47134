// The comparison of vellmark-lauf --alle --laeufe 10 over a year (365 whole
// days, stop at day 366, 00:00): six configurations times ten replications,
// with one thread and with one per core. Wall-clock time, as the user waits it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "versuchsablauf.h"
#include "versuchsvorgabeaus.h"

using namespace vellmark;

namespace {

void vergleichjahr(benchmark::State& state) {
  laufoptionen o;
  o.alle = true;
  o.laeufe = 10;
  o.stopp = {366, 0, 0};
  const versuchsvorgabe v = versuchsvorgabeaus(o, 1);
  const auto threads = static_cast<unsigned>(state.range(0));
  std::size_t laeufe = 0;
  for (auto _ : state) {
    const vergleichsergebnis e = versuchrechnen(v, threads, {});
    laeufe = e.gerechnet;
    benchmark::DoNotOptimize(e.ergebnisse.data());
  }
  state.counters["laeufe"] = static_cast<double>(laeufe);
}

} // namespace

BENCHMARK(vergleichjahr)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
