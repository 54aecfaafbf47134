// Events per second of the engine alone: discrete runs, no display.
#include <benchmark/benchmark.h>

#include "simulation.h"

using namespace vellmark;

namespace {

// Runs one discrete run to the stop day; the engine counts the events (an
// aktion would have the means worked out after every event, as for a window).
int64_t laufen(uint32_t startwert, bool fleissig, strategieart strategie, int32_t stopptag, double ankunftsrate,
               kennwerte* ergebnis = nullptr) {
  simulation sim;
  sim.startwertsetzen(startwert);
  laufeinstellungen e;
  e.fleissig = fleissig;
  e.strategie = strategie;
  sim.einstellungensetzen(e);
  sim.ankunftsratesetzen(ankunftsrate);
  sim.ganzerlauf(zeitpunkt{stopptag, 0, 0});
  benchmark::DoNotOptimize(sim.werte().fertig.all);
  if (ergebnis != nullptr) *ergebnis = sim.werte();
  return sim.ausgewertet();
}

void diskreterlauf1000tage(benchmark::State& state) {
  const bool fleissig = state.range(0) != 0;
  const strategieart strategie = *strategieauscode(static_cast<int32_t>(state.range(1)));
  int64_t ereignisse = 0;
  uint32_t startwert = 1;
  for (auto _ : state) ereignisse += laufen(startwert++, fleissig, strategie, 1001, 1.0 / 576.0);
  state.counters["ereignisse/s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
}

// A long run: the cost per event must not grow with the run's length.
void diskreterlauf100000tage(benchmark::State& state) {
  int64_t ereignisse = 0;
  uint32_t startwert = 1;
  for (auto _ : state) ereignisse += laufen(startwert++, true, strategieart::fifo, 100001, 1.0 / 576.0);
  state.counters["ereignisse/s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
}

// Lazy crews with 3-2-1 and arrivals faster by the given factor (in
// percent): the sea queue grows from tens to thousands of tankers, and the
// cost per event must stay the same.
void langeschlange(benchmark::State& state) {
  const double faktor = static_cast<double>(state.range(0)) / 100.0;
  int64_t ereignisse = 0;
  uint32_t startwert = 1;
  kennwerte s;
  for (auto _ : state) ereignisse += laufen(startwert++, false, strategieart::prioritaet321, 2001, faktor / 576.0, &s);
  state.counters["ereignisse/s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
  state.counters["schlange_mittel"] = s.mws.all;
  state.counters["schlange_max"] = s.maxws.all;
}

} // namespace

BENCHMARK(diskreterlauf1000tage)
    ->ArgsProduct({{1, 0}, {0, 1, 2}})
    ->ArgNames({"fleissig", "strategie"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(diskreterlauf100000tage)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK(langeschlange)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->ArgName("ankunft_prozent")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
