// Speed of the window: a 1000-day discrete run with the window shown,
// against the engine alone, the continuous mode at 6000x, and the processor
// time used while idle and at 1x, and the memory after short and long runs.
//   build/bench-bin/fenster_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <unistd.h>

#include "anwendung.h"
#include "fensteranzeige.h"
#include "form1.h"
#include "simulation.h"

namespace {

constexpr uint32_t startwert = 4711;
constexpr int32_t tage = 1000;

// The program as start-up makes it, drawn once, with a fixed seed.
struct programm {
  TForm1 form1;

  programm() {
    form1.show();
    form1.sim().startwertsetzen(startwert);
    QCoreApplication::processEvents();
  }
  void klicken(const char* name) { form1.findChild<QAbstractButton*>(name)->click(); }
  void eingeben(const char* name, const QString& text) { form1.findChild<QLineEdit*>(name)->setText(text); }
};

void raten(benchmark::State& state, const char* name, int64_t anzahl) {
  state.counters[name] = static_cast<double>(anzahl);
  state.counters[std::string(name) + "_pro_s"] = benchmark::Counter(static_cast<double>(anzahl),
                                                                    benchmark::Counter::kIsRate);
}

void maschineallein(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) {
    vellmark::simulation sim;
    sim.startwertsetzen(startwert);
    sim.simulationstarten(vellmark::zeitpunkt{tage + 1, 0, 0});
    sim.diskreterablauf([&] { ++ereignisse; });
  }
  raten(state, "ereignisse", ereignisse);
}

void fensterdiskret(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) {
    state.PauseTiming();
    programm p;
    p.klicken("diskretradiobutton");
    p.klicken("autostopcheckbox");
    p.eingeben("autostoptagedit", QString::number(tage + 1));
    p.eingeben("autostopstundeedit", "00");
    p.eingeben("autostopminuteedit", "00");
    state.ResumeTiming();
    p.klicken("simstartbutton");
    ereignisse += p.form1.sim().ausgewertet();
    if (p.form1.sim().zeit().simtag() != tage + 1) state.SkipWithError("Der Lauf hat sein Ende nicht erreicht");
  }
  raten(state, "ereignisse", ereignisse);
}

// Resident memory of the program after a discrete run of the given number
// of days with the window shown: it must not grow with the run's length.
long residentkb() {
  long seiten = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> seiten >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void fensterspeicher(benchmark::State& state) {
  for (auto _ : state) {
    programm p;
    p.klicken("diskretradiobutton");
    p.klicken("autostopcheckbox");
    p.eingeben("autostoptagedit", QString::number(state.range(0) + 1));
    p.eingeben("autostopstundeedit", "00");
    p.eingeben("autostopminuteedit", "00");
    p.klicken("simstartbutton");
    QCoreApplication::processEvents();
    state.counters["resident_kb"] = static_cast<double>(residentkb());
  }
}

void fensterstetig6000(benchmark::State& state) {
  int64_t minuten = 0;
  for (auto _ : state) {
    state.PauseTiming();
    programm p;
    p.klicken("zf6000radiobutton");
    p.klicken("simstartbutton");
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(state.range(0)), &schleife, &QEventLoop::quit);
    state.ResumeTiming();
    schleife.exec();
    state.PauseTiming();
    minuten += p.form1.sim().jetztminuten() - vellmark::berechneminuten(10000);
    p.klicken("simstopbutton");
    state.ResumeTiming();
  }
  raten(state, "minuten", minuten);
}

// Processor time the whole program uses while the window waits for msec
// milliseconds: idle (no run) or running continuously at 1x. Both should
// be close to nothing; a display that redraws for nothing shows up here.
void cpuanteil(benchmark::State& state, bool laufen) {
  double anteil = 0.0;
  for (auto _ : state) {
    programm p;
    if (laufen) {
      p.klicken("zf1radiobutton");
      p.klicken("simstartbutton");
    }
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(state.range(0)), &schleife, &QEventLoop::quit);
    const std::clock_t vorher = std::clock();
    schleife.exec();
    anteil += static_cast<double>(std::clock() - vorher) / CLOCKS_PER_SEC /
              (static_cast<double>(state.range(0)) / 1000.0);
    if (laufen) p.klicken("simstopbutton");
  }
  state.counters["cpu_prozent"] = 100.0 * anteil / static_cast<double>(state.iterations());
}

void leerlauf(benchmark::State& state) { cpuanteil(state, false); }
void stetig1(benchmark::State& state) { cpuanteil(state, true); }

} // namespace

BENCHMARK(leerlauf)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(stetig1)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(maschineallein)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterdiskret)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterspeicher)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(fensterstetig6000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The application object lives in main, so it goes before Qt's own globals
// do; a static one would be destroyed after them and crash on exit.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vellmark::anwendung app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
