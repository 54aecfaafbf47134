/*
 * Provides pools of per-run `mwz` values for several design points, cached in a binary file under
 * the pool's name. `poolholen` first tries to read the file and accepts it only if its header
 * matches the requested points, seed and run count. Otherwise it computes every run in parallel,
 * writes header and values to a side file and renames it into place. `pool` stores the values row
 * by row, and `spalte` and `mittel` read one point's column.
 */
#include "sicherheitspool.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "parallellauf.h"
#include "punktlauf.h"

namespace vellmark::bench {

namespace {

// The header is written and read raw with `sizeof`, so this struct's layout is the file format. A
// file is reused only when all five fields match.
struct kopf {
  char kennung[8] = {'V', 'M', 'P', 'O', 'O', 'L', '0', '1'};
  int32_t punkte = 0;
  int32_t laeufe = 0;
  uint32_t startwert = 0;
  uint32_t punktkennung = 0; // a digest of the points, so a changed list is not read as the old one
};

// A xor-then-multiply hash over four fields per point, taken in list order, so reordering the
// points can change the digest.
uint32_t punktkennung(const std::vector<versuchspunkt>& punkte) {
  uint32_t h = 2166136261u;
  for (const versuchspunkt& p : punkte) {
    for (int32_t teil :
         {strategiecode(p.konf.strategie), p.konf.fleissig ? 1 : 0, p.schichtbeginn, p.synchron ? 1 : 0}) {
      h = (h ^ static_cast<uint32_t>(teil)) * 16777619u;
    }
  }
  return h;
}

} // namespace

std::vector<double> pool::spalte(int32_t punkt) const {
  std::vector<double> aus(static_cast<std::size_t>(laeufe));
  for (int32_t j = 0; j < laeufe; ++j) aus[static_cast<std::size_t>(j)] = wert(j, punkt);
  return aus;
}

double pool::mittel(int32_t punkt) const {
  double summe = 0.0;
  for (int32_t j = 0; j < laeufe; ++j) summe += wert(j, punkt);
  // With `laeufe` 0 this is 0.0 / 0, which gives NaN.
  return summe / laeufe;
}

pool poolholen(const std::string& ordner, const std::string& name, const std::vector<versuchspunkt>& punkte,
               uint32_t startwert, int32_t laeufe) {
  kopf soll;
  soll.punkte = static_cast<int32_t>(punkte.size());
  soll.laeufe = laeufe;
  soll.startwert = startwert;
  soll.punktkennung = punktkennung(punkte);
  pool p;
  p.punkte = soll.punkte;
  p.laeufe = laeufe;
  // Row-major layout: `laeufe` rows of `punkte` values each.
  p.werte.resize(static_cast<std::size_t>(laeufe) * punkte.size());
  const std::filesystem::path datei = std::filesystem::path(ordner) / (name + ".pool");
  {
    std::ifstream ein(datei, std::ios::binary);
    kopf ist;
    // The conditions short-circuit, so any mismatch or short read falls through to recomputing.
    // The data read must fill the whole vector.
    if (ein && ein.read(reinterpret_cast<char*>(&ist), sizeof ist) &&
        std::string(ist.kennung, 8) == std::string(soll.kennung, 8) && ist.punkte == soll.punkte &&
        ist.laeufe == soll.laeufe && ist.startwert == soll.startwert && ist.punktkennung == soll.punktkennung &&
        ein.read(reinterpret_cast<char*>(p.werte.data()),
                 static_cast<std::streamsize>(p.werte.size() * sizeof(double)))) {
      return p;
    }
  }
  std::fprintf(stderr, "Pool %s: %d Punkte x %d Läufe werden gerechnet ...\n", name.c_str(), soll.punkte, laeufe);
  const std::size_t anzahl = p.werte.size();
  parallelausfuehren(
      anzahl, std::max(1u, std::thread::hardware_concurrency()),
      [&](std::size_t n) {
        laufauftrag a;
        // Task n is point n % size and run n / size. For example, with 3 points, n = 7 is point 1,
        // run 2, seed startwert + 2, `laufnummer` 3. Each task writes only its own slot.
        a.punkt = punkte[n % punkte.size()];
        const auto j = static_cast<uint32_t>(n / punkte.size());
        a.startwert = startwert + j;
        a.laufnummer = static_cast<int32_t>(j) + 1;
        a.stopp = {366, 0, 0};
        p.werte[n] = punktlaufen(a).wert(kennzahl::mwz);
      },
      [&](std::size_t erledigt) { std::fprintf(stderr, "\r  %zu / %zu", erledigt, anzahl); });
  std::fprintf(stderr, "\n");
  std::filesystem::create_directories(ordner);
  // Writing to the .neu side file and renaming it afterwards means the final name never holds a
  // partly written pool.
  const std::filesystem::path neu = datei.string() + ".neu";
  {
    std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(&soll), sizeof soll);
    aus.write(reinterpret_cast<const char*>(p.werte.data()),
              static_cast<std::streamsize>(p.werte.size() * sizeof(double)));
    if (!aus) throw std::runtime_error("Pool " + name + " lässt sich nicht schreiben");
  }
  std::filesystem::rename(neu, datei);
  return p;
}

versuchspunkt punkt(int32_t konfiguration, int32_t schichtbeginn, bool synchron) {
  versuchspunkt p;
  p.konf = konfigurationnr(static_cast<std::size_t>(konfiguration));
  p.schichtbeginn = schichtbeginn;
  p.synchron = synchron;
  return p;
}

std::string option(int argc, char** argv, const std::string& name, const std::string& vorgabe) {
  // Arguments are scanned in pairs from `argv[1]`, and the first match wins. A name in the last
  // position with no value after it is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (argv[i] == name) return argv[i + 1];
  }
  return vorgabe;
}

int64_t zahloption(int argc, char** argv, const std::string& name, int64_t vorgabe) {
  // `std::stoll` throws when the given value is not a number.
  return std::stoll(option(argc, argv, name, std::to_string(vorgabe)));
}

} // namespace vellmark::bench
