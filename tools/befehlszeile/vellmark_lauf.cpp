// Headless run: a discrete run from day 1, 00:00 to an automatic stop,
// printing the statistics panel's 32 values in minutes; with --laeufe N the
// comparison of replications instead.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "ausgabetexte.h"
#include "einzellauf.h"
#include "konvertierung.h"
#include "laufoptionen.h"
#include "mitpunkt.h"
#include "optionshilfe.h"
#include "quantilberechnung.h"
#include "simulation.h"
#include "vergleichslauf.h"

using namespace vellmark;

namespace {

// One run: its figures (and quantiles) on stdout, with the event trace
// before them when asked for.
int einzellaufen(const laufoptionen& o) {
  std::string ausgabe;
  // Each event's list line, as the window's event list shows it.
  ereignisprotokoll protokoll(ausgabe, ereignistext);
  simulation sim(o.protokoll ? &protokoll : nullptr);
  einzellaufeinrichten(sim, o);

  try {
    const int32_t einschwingtage = o.einschwingen ? o.einschwingen->tage : 0;
    const auto beginn = [&] {
      if (!o.startwert) std::cerr << "Startwert: " << sim.benutzterstartwert() << "\n";
    };
    if (o.protokoll) {
      sim.ganzerlauf(o.stopp, einschwingtage, beginn, [&] {
        // Keep the log's memory small on long runs.
        if (ausgabe.size() > (1u << 20)) {
          std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
          ausgabe.clear();
        }
      });
    } else {
      // Without a log nothing is done between events.
      sim.ganzerlauf(o.stopp, einschwingtage, beginn);
    }
  } catch (const fehler& f) {
    std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
    std::cerr << "vellmark-lauf: " << mitpunkt(f.what()) << "\n";
    return 1;
  }
  // A run that reached the clock's last day ended cleanly; its figures
  // stand as for an automatic stop.
  if (sim.uhrendeerreicht()) std::cerr << "vellmark-lauf: " << uhrendetext << "\n";
  for (const statistikwert& w : statistikwerte(sim.werte())) {
    ausgabe += w.name + " " + zahlzutext(w.wert) + "\n";
  }
  if (o.quantile) {
    // A quantile of a type no tanker of which counted has no value.
    const quantilreihe q = quantileberechnen(sim.einzelzeitenlesen());
    for (std::size_t i = 0; i < quantilzahl; ++i) {
      ausgabe += quantilnamen()[i];
      if (q[i]) (ausgabe += ' ') += zahlzutext(*q[i]);
      ausgabe += '\n';
    }
  }
  std::fwrite(ausgabe.data(), 1, ausgabe.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  laufoptionen o;
  try {
    o = laufoptionenlesen(argumente);
  } catch (const fehler& f) {
    std::cerr << "vellmark-lauf: " << mitpunkt(f.what()) << "\n" << aufruftext(vergleichsoptionenda(argumente)) << "\n";
    return 2;
  }
  if (o.hilfe) {
    std::cout << hilfetext();
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  if (o.vergleich()) return vergleichlaufen(o, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
  return einzellaufen(o);
}
