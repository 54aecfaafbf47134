// Events per second of the engine alone: a discrete 1000-day run, no display.
#include <benchmark/benchmark.h>

#include "simulation.h"

using namespace vellmark;

namespace {

void diskreterlauf1000tage(benchmark::State& state) {
  const bool fleissig = state.range(0) != 0;
  const int32_t strategie = static_cast<int32_t>(state.range(1));
  int64_t ereignisse = 0;
  uint32_t startwert = 1;
  for (auto _ : state) {
    simulation sim;
    sim.startwert = startwert++;
    sim.fleissig = fleissig;
    sim.strategie = strategie;
    sim.simulationstarten(zeitpunkt{1001, 0, 0});
    // Counted by the engine: an aktion would have the means worked out
    // after every event, as for a window.
    sim.diskreterablauf({});
    ereignisse += sim.ausgewertet;
    benchmark::DoNotOptimize(sim.stat.fertig.all);
  }
  state.counters["ereignisse/s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(diskreterlauf1000tage)
    ->ArgsProduct({{1, 0}, {0, 1, 2}})
    ->ArgNames({"fleissig", "strategie"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
