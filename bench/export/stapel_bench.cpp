// Time for the runner's one save of a whole comparison: 6 configurations ×
// 1000 replications into the shipped workbook, through the orders the
// runner makes (zeilenauftraege) and the two-step save it uses
// (vorbereitetemappe), lock, read-back check and fsync included. Prints
// seconds per save; the rows' values are a run's figures as the runner
// would have them.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "arbeitsmappe.h"
#include "strategien.h"
#include "versuchsvorgabeaus.h"
#include "tabellenausgabe.h"

int main() {
  using namespace vellmark;
  constexpr int32_t laeufe = 1000;
  constexpr int wiederholungen = 5;
  laufoptionen o;
  o.alle = true;
  vergleichsergebnis e;
  for (const konfiguration& k : konfigurationenwaehlen(o)) {
    e.punkte.push_back({k});
    e.ergebnisse.emplace_back(static_cast<std::size_t>(laeufe));
    for (int32_t i = 0; i < laeufe; ++i) {
      tafelwerte& w = e.ergebnisse.back()[static_cast<std::size_t>(i)].werte;
      w[tafelstelle(kennzahl::arrived, 0)] = 900 + i % 70;
      w[tafelstelle(kennzahl::mwz, 0)] = 4000 + i % 1300;
      w[tafelstelle(kennzahl::mlz, 0)] = 1470 + i % 40;
    }
  }
  e.konfigurationszahl = e.punkte.size();
  const std::vector<zeilenauftrag> zeilen = zeilenauftraege(e);

  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "vellmark_stapel_bench";
  std::filesystem::create_directories(ordner);
  const std::filesystem::path pfad = ordner / arbeitsmappenname;
  std::printf("%zu Zeilen (%zu Konfigurationen x %d Läufe) in einem Speichern:\n", zeilen.size(), e.punkte.size(),
              laeufe);
  for (int w = 0; w < wiederholungen; ++w) {
    std::filesystem::copy_file(MITGELIEFERT, pfad, std::filesystem::copy_options::overwrite_existing);
    const auto beginn = std::chrono::steady_clock::now();
    vorbereitetemappe mappe(pfad.string(), zeilen);
    mappe.uebernehmen();
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - beginn;
    std::printf("  %.3f s\n", dauer.count());
  }
  std::filesystem::remove_all(ordner);
}
