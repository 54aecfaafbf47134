// Speed of the window: a 1000-day discrete run with the window shown,
// against the engine alone, and the continuous mode at 6000x.
//   QT_QPA_PLATFORM=offscreen build/bin/fenster_bench
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "anwendung.h"
#include "fensteranzeige.h"
#include "form1.h"
#include "optunit.h"
#include "simulation.h"

namespace {

constexpr uint32_t startwert = 4711;
constexpr int32_t tage = 1000;

void maschineallein(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) {
    vellmark::simulation sim;
    sim.startwert = startwert;
    sim.simulationstarten(vellmark::zeitpunkt{tage + 1, 0, 0});
    sim.diskreterablauf([&] { ++ereignisse; });
  }
  state.counters["ereignisse"] = static_cast<double>(ereignisse);
  state.counters["ereignisse_pro_s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
}

void fensterdiskret(benchmark::State& state) {
  int64_t ereignisse = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TForm1 form1;
    Toptionform optionform;
    form1.optionformsetzen(&optionform);
    form1.show();
    form1.sim().startwert = startwert;
    form1.findChild<QRadioButton*>("diskretradiobutton")->click();
    form1.findChild<QCheckBox*>("autostopcheckbox")->click();
    form1.findChild<QLineEdit*>("autostoptagedit")->setText(QString::number(tage + 1));
    form1.findChild<QLineEdit*>("autostopstundeedit")->setText("00");
    form1.findChild<QLineEdit*>("autostopminuteedit")->setText("00");
    const int64_t vorher = form1.anzeige().listenauffrischungen();
    // The user clicks Start in a window that has been drawn already.
    QCoreApplication::processEvents();
    state.ResumeTiming();
    form1.findChild<QAbstractButton*>("simstartbutton")->click();
    // The run begin's own refresh is no evaluated event.
    ereignisse += form1.anzeige().listenauffrischungen() - vorher - 1;
    if (form1.sim().zeit.simtag != tage + 1) state.SkipWithError("Der Lauf hat sein Ende nicht erreicht");
  }
  state.counters["ereignisse"] = static_cast<double>(ereignisse);
  state.counters["ereignisse_pro_s"] = benchmark::Counter(static_cast<double>(ereignisse), benchmark::Counter::kIsRate);
}

void fensterstetig6000(benchmark::State& state) {
  int64_t minuten = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TForm1 form1;
    Toptionform optionform;
    form1.optionformsetzen(&optionform);
    form1.show();
    form1.sim().startwert = startwert;
    form1.findChild<QRadioButton*>("zf6000radiobutton")->click();
    form1.findChild<QAbstractButton*>("simstartbutton")->click();
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(state.range(0)), &schleife, &QEventLoop::quit);
    state.ResumeTiming();
    schleife.exec();
    state.PauseTiming();
    minuten += form1.sim().jetztminuten() - vellmark::berechneminuten(10000);
    form1.findChild<QAbstractButton*>("simstopbutton")->click();
    state.ResumeTiming();
  }
  state.counters["minuten"] = static_cast<double>(minuten);
  state.counters["minuten_pro_s"] = benchmark::Counter(static_cast<double>(minuten), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(maschineallein)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterdiskret)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(fensterstetig6000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vellmark::anwendung app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
