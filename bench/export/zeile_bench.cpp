// Time to write one run's row into the shipped workbook: the whole call with
// its lock and atomic save (fsync included), the part in memory alone, and
// the lock with the office-lock check alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "arbeitsmappe.h"
#include "blattzeile.h"
#include "atomaredatei.h"
#include "fremdsperre.h"
#include "mappensperre.h"
#include "verbunddatei.h"

namespace {

// The thirteen values of the one row every benchmark here writes, so the file and in-memory
// timings handle the same data.
const std::array<int32_t, 13> werte = {3, 120, 40, 50, 30, 85, 80, 90, 70, 600, 500, 610, 700};

void zeileindatei(benchmark::State& state) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "vellmark_export_bench";
  std::filesystem::create_directories(ordner);
  const std::filesystem::path pfad = ordner / vellmark::arbeitsmappenname;
  // The copy is made once before the loop, so each iteration runs `zeilenschreiben` on the file as
  // the previous iterations left it.
  std::filesystem::copy_file(MITGELIEFERT, pfad, std::filesystem::copy_options::overwrite_existing);
  const std::vector<vellmark::zeilenauftrag> zeile = {{"P321_fleissig", 5, werte}};
  for (auto _ : state) vellmark::zeilenschreiben(pfad.string(), zeile);
  std::filesystem::remove_all(ordner);
}
BENCHMARK(zeileindatei)->Unit(benchmark::kMicrosecond);

void zeileimspeicher(benchmark::State& state) {
  // The shipped workbook is read once outside the loop, so only parsing, setting the row and
  // serialising are timed, and nothing touches the disk.
  const vellmark::bytefolge datei = vellmark::dateilesen(MITGELIEFERT);
  for (auto _ : state) {
    vellmark::verbunddatei d = vellmark::verbunddateilesen(datei);
    // The row goes into the content of the root entry named Workbook. That entry's bytes are
    // replaced by what `zeilensetzen` returns before the whole compound file is serialised again.
    vellmark::bytefolge& strom = d.eintraege[static_cast<std::size_t>(vellmark::wurzeleintrag(d, u"Workbook"))].inhalt;
    strom = vellmark::zeilensetzen(strom, {{"P321_fleissig", 5, werte}});
    // `DoNotOptimize` keeps the serialised bytes from being dropped as unused.
    benchmark::DoNotOptimize(vellmark::verbunddateischreiben(d));
  }
}
BENCHMARK(zeileimspeicher)->Unit(benchmark::kMicrosecond);

void sperre(benchmark::State& state) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "vellmark_export_bench_sperre";
  std::filesystem::create_directories(ordner);
  const std::filesystem::path pfad = ordner / vellmark::arbeitsmappenname;
  std::filesystem::copy_file(MITGELIEFERT, pfad, std::filesystem::copy_options::overwrite_existing);
  for (auto _ : state) {
    // The lock object lives only to the end of each iteration, so every iteration constructs and
    // destroys it anew around the office-lock check.
    const vellmark::mappensperre gesperrt(pfad.string());
    vellmark::fremdsperrepruefen(pfad.string());
  }
  std::filesystem::remove_all(ordner);
}
BENCHMARK(sperre)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
