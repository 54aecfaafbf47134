// Speed of the window: a discrete run with the window shown (1000 and
// 150000 days), against two baselines: the run as vellmark-lauf makes it
// (ganzerlauf without an action: the engine at its floor), and the engine
// loop the window itself drives (an action through std::function after
// every event, with the means worked out after each). The window's run
// gives its processor time as a multiple of the runner's for the same run,
// measured in the same iteration (faktor_laeufer); with XSERVER_PID set,
// the X server's time during the window's run is counted in. Further: the
// continuous mode at 6000x, the processor time used while idle and at 1x,
// and the memory after short and long runs.
//   build/bench-bin/fenster_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
//   bash bench/window/fensterkosten.sh   (under Xvfb, window and X server together)
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>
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

// A run of laenge days as the runner makes it: no call between events,
// the means at the end. Its events.
int64_t wielaeufer(int32_t laenge) {
  vellmark::simulation sim;
  sim.startwertsetzen(startwert);
  sim.ganzerlauf(vellmark::zeitpunkt{laenge + 1, 0, 0});
  return sim.ausgewertet();
}

void laeufer(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) ereignisse += wielaeufer(tage);
  raten(state, "ereignisse", ereignisse);
}

// The loop the window drives, without the window: an action through
// std::function after every event and the means worked out after each.
void maschinemitaktion(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) {
    vellmark::simulation sim;
    sim.startwertsetzen(startwert);
    sim.simulationstarten(vellmark::zeitpunkt{tage + 1, 0, 0});
    sim.diskreterablauf([&] { ++ereignisse; });
  }
  raten(state, "ereignisse", ereignisse);
}

// Processor time of this process so far, seconds.
double prozesszeit() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Processor time the X server named by XSERVER_PID has used so far,
// seconds; 0 without one.
double xserverzeit() {
  const char* pid = std::getenv("XSERVER_PID");
  if (pid == nullptr) return 0.0;
  std::ifstream stat(std::string("/proc/") + pid + "/stat");
  std::string feld;
  // utime and stime are fields 14 and 15; the name (field 2) holds no blank for Xvfb.
  for (int i = 1; i <= 13 && stat >> feld; ++i) {
  }
  long nutzer = 0;
  long system = 0;
  stat >> nutzer >> system;
  return static_cast<double>(nutzer + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void fensterdiskret(benchmark::State& state) {
  const auto laenge = static_cast<int32_t>(state.range(0));
  int64_t ereignisse = 0;
  double fenster = 0.0;
  double xserver = 0.0;
  double laeuferzeit = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const double laeuferbeginn = prozesszeit();
    benchmark::DoNotOptimize(wielaeufer(laenge));
    laeuferzeit += prozesszeit() - laeuferbeginn;
    programm p;
    p.klicken("diskretradiobutton");
    p.klicken("autostopcheckbox");
    p.eingeben("autostoptagedit", QString::number(laenge + 1));
    p.eingeben("autostopstundeedit", "00");
    p.eingeben("autostopminuteedit", "00");
    QCoreApplication::processEvents();
    const double vorher = prozesszeit();
    const double xvorher = xserverzeit();
    state.ResumeTiming();
    p.klicken("simstartbutton");
    // What the run asked of the X server is drawn before it counts as done.
    QCoreApplication::processEvents();
    state.PauseTiming();
    fenster += prozesszeit() - vorher;
    xserver += xserverzeit() - xvorher;
    state.ResumeTiming();
    ereignisse += p.form1.sim().ausgewertet();
    if (p.form1.sim().zeit().simtag() != laenge + 1) state.SkipWithError("Der Lauf hat sein Ende nicht erreicht");
  }
  raten(state, "ereignisse", ereignisse);
  const auto n = static_cast<double>(state.iterations());
  state.counters["cpu_fenster_s"] = fenster / n;
  state.counters["cpu_xserver_s"] = xserver / n;
  state.counters["cpu_laeufer_s"] = laeuferzeit / n;
  state.counters["faktor_laeufer"] = laeuferzeit > 0.0 ? (fenster + xserver) / laeuferzeit : 0.0;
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
BENCHMARK(laeufer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(maschinemitaktion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterdiskret)->Arg(tage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterdiskret)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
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
