// Cost per event of the engine: a single run (as vellmark-lauf --seed 1
// runs it), a run of an experiment (as the runner's threads run it) and
// runs with a long sea queue, each as events per second and, where
// valgrind is installed, as instructions per event, which do not depend on
// the machine's load: the program runs itself under callgrind for a long
// and a 2-day stop, and the difference of the two counts over the
// difference of their events leaves out start-up and run begin.
//   build/bench-bin/ereigniskosten_bench            all of it
//   build/bench-bin/ereigniskosten_bench --schnell  without valgrind
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "punktlauf.h"
#include "simulation.h"

using namespace vellmark;

namespace {

struct szenario {
  const char* name;
  const char* beschreibung;
  bool versuch; // through the runner's punktlaufen, else one simulation as vellmark-lauf
  strategieart strategie;
  bool fleissig;
  int32_t verkehr; // percent
  int32_t laeufe;  // seeds 1 .. laeufe, one after another in one thread
  int32_t tage;    // stop at day tage + 1, 00:00
  int32_t stationen = stationenueblich;
  int32_t schlepper = schlepperueblich;
};

constexpr szenario szenarien[] = {
    {"einzel", "ein Lauf, FIFO, fleißig", false, strategieart::fifo, true, 100, 1, 4001},
    {"versuch", "ein Lauf eines Vergleichs, FIFO, fleißig", true, strategieart::fifo, true, 100, 1, 4001},
    {"schlange", "lange Schlange: 3-2-1, faul, Verkehr 200 %", true, strategieart::prioritaet321, false, 200, 30, 2000},
    {"gross", "5 Stationen, 2 Schlepper, FIFO, fleißig, Verkehr 150 %", false, strategieart::fifo, true, 150, 1, 4001,
     5, 2},
};

// Events of one run, counted by the engine (the runner's run has the same
// ones: same seed, same settings).
int64_t ereignisse(const szenario& s, uint32_t startwert, int32_t tage) {
  simulation sim;
  sim.startwertsetzen(startwert);
  laufeinstellungen e;
  e.strategie = s.strategie;
  e.fleissig = s.fleissig;
  e.stationen = s.stationen;
  e.schlepper = s.schlepper;
  sim.einstellungensetzen(e);
  sim.ankunftsratesetzen(ankunftsratebei(s.verkehr));
  sim.ganzerlauf(zeitpunkt{tage + 1, 0, 0});
  return sim.ausgewertet();
}

// Runs the scenario's runs the way it names.
void laufen(const szenario& s, int32_t tage) {
  for (int32_t i = 1; i <= s.laeufe; ++i) {
    const auto startwert = static_cast<uint32_t>(i);
    if (s.versuch) {
      // The observer follows the daily queue, as for the runs of the Welch plot.
      struct verwerfen final : tagesempfaenger {
        void tag(const tageswerte&) override {}
      } verworfen;
      laufauftrag a;
      a.tage = &verworfen;
      a.punkt.konf.strategie = s.strategie;
      a.punkt.konf.fleissig = s.fleissig;
      a.punkt.verkehr = s.verkehr;
      a.startwert = startwert;
      a.stopp = zeitpunkt{tage + 1, 0, 0};
      punktlaufen(a);
    } else {
      ereignisse(s, startwert, tage);
    }
  }
}

int64_t ereignissezaehlen(const szenario& s, int32_t tage) {
  int64_t summe = 0;
  for (int32_t i = 1; i <= s.laeufe; ++i) summe += ereignisse(s, static_cast<uint32_t>(i), tage);
  return summe;
}

long seitenfehler() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_minflt;
}

// Instructions of this program running one scenario for the given days
// under callgrind; nothing when valgrind is missing or fails.
std::optional<int64_t> befehle(const char* programm, const szenario& s, int32_t tage) {
  char protokoll[] = "/tmp/ereigniskosten-XXXXXX";
  const int fd = mkstemp(protokoll);
  if (fd < 0) return std::nullopt;
  close(fd);
  const std::string aufruf = std::string("valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=") +
                             protokoll + " '" + programm + "' --nur " + s.name + " " + std::to_string(tage) +
                             " >/dev/null 2>&1";
  std::optional<int64_t> ergebnis;
  if (std::system(aufruf.c_str()) == 0) {
    std::ifstream ein(protokoll);
    std::string zeile;
    while (std::getline(ein, zeile)) {
      const auto stelle = zeile.find("Collected : ");
      if (stelle != std::string::npos) ergebnis = std::stoll(zeile.substr(stelle + 12));
    }
  }
  unlink(protokoll);
  return ergebnis;
}

const szenario* finden(std::string_view name) {
  for (const szenario& s : szenarien) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

} // namespace

int main(int argc, char** argv) {
  // The child under callgrind: one scenario, nothing else.
  if (argc == 4 && std::string_view(argv[1]) == "--nur") {
    const szenario* s = finden(argv[2]);
    if (s == nullptr) return 2;
    laufen(*s, std::atoi(argv[3]));
    return 0;
  }
  const bool schnell = argc == 2 && std::string_view(argv[1]) == "--schnell";
  const bool mitvalgrind = !schnell && std::system("valgrind --version >/dev/null 2>&1") == 0;

  std::printf("%-10s %-44s %12s %14s %12s %18s\n", "Szenario", "", "Ereignisse", "Ereignisse/s", "ns/Ereignis",
              "Befehle/Ereignis");
  std::fflush(stdout);
  std::optional<double> einzelbefehle;
  for (const szenario& s : szenarien) {
    const int64_t anzahl = ereignissezaehlen(s, s.tage);
    laufen(s, s.tage); // warm: the runner's thread keeps its buffers from here on
    const long fehlervorher = seitenfehler();
    laufen(s, s.tage);
    const long fehler = seitenfehler() - fehlervorher;
    // Timed over passes of at least half a second, so that one slice of a
    // busy machine does not decide the rate.
    int64_t durchgaenge = 0;
    double sekunden = 0.0;
    const auto beginn = std::chrono::steady_clock::now();
    while (sekunden < 0.5) {
      laufen(s, s.tage);
      ++durchgaenge;
      sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    }
    sekunden /= static_cast<double>(durchgaenge);

    std::string befehlstext = "-";
    if (mitvalgrind) {
      const std::optional<int64_t> lang = befehle(argv[0], s, s.tage);
      const std::optional<int64_t> kurz = befehle(argv[0], s, 1);
      if (lang && kurz) {
        const double jeereignis = static_cast<double>(*lang - *kurz) /
                                  static_cast<double>(anzahl - ereignissezaehlen(s, 1));
        std::ostringstream text;
        text.precision(0);
        text << std::fixed << jeereignis;
        if (!einzelbefehle) {
          einzelbefehle = jeereignis;
        } else {
          text.precision(2);
          text << " (" << jeereignis / *einzelbefehle << "x)";
        }
        befehlstext = text.str();
      }
    }
    std::printf("%-10s %-44s %12lld %14.0f %12.1f %18s\n", s.name, s.beschreibung, static_cast<long long>(anzahl),
                static_cast<double>(anzahl) / sekunden, 1e9 * sekunden / static_cast<double>(anzahl),
                befehlstext.c_str());
    std::fflush(stdout);
    std::printf("%-10s %d %s bis Tag %d in einem Thread; Seitenfehler, alle Läufe noch einmal: %ld\n", "", s.laeufe,
                s.laeufe == 1 ? "Lauf" : "Läufe", s.tage + 1, fehler);
  }
  if (!mitvalgrind) {
    std::printf(
        "Befehle je Ereignis: ohne --schnell, mit valgrind (apt-get install valgrind); Ereignisse/s hängen von der Last ab.\n");
  }
  return 0;
}
