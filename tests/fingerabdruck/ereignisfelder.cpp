// The run vellmark-lauf makes for the same arguments, with its event trace
// as the events' own fields instead of their list text, so that the
// fingerprint pins what happens, not how it is worded: one line per
// evaluated event, "MINUTE ART STATION TANKER TYP" (the minute count since
// day 0, 00:00, the event kind's number, 0 or a station, "- -" for no
// tanker), then the 32 values as vellmark-lauf prints them.
#include <iostream>
#include <string>
#include <vector>

#include "ausgabetexte.h"
#include "einzellauf.h"
#include "konvertierung.h"
#include "mitpunkt.h"

using namespace vellmark;

namespace {

std::string felder(const ereignislistenelement& e) {
  std::string zeile = std::to_string(e.minuten) + " " + std::to_string(static_cast<int>(e.art)) + " " +
                      std::to_string(static_cast<int>(e.station)) + " ";
  if (e.tanker == nullptr) return zeile + "- -";
  return zeile + std::to_string(e.tanker->nummer) + " " + std::to_string(e.tanker->typ);
}

} // namespace

int main(int argc, char** argv) {
  try {
    const laufoptionen o = laufoptionenlesen(std::vector<std::string>(argv + 1, argv + argc));
    if (o.vergleich()) throw fehler("nur ein einzelner Lauf");
    std::string ausgabe;
    ereignisprotokoll protokoll(ausgabe, felder);
    simulation sim(&protokoll);
    einzellaufeinrichten(sim, o);
    // With an action after each event, as vellmark-lauf --protokoll runs it.
    sim.ganzerlauf(
        o.stopp, o.festeeinschwingtage(), [] {}, [] {});
    for (const statistikwert& w : statistikwerte(sim.werte())) ausgabe += w.name + " " + zahlzutext(w.wert) + "\n";
    std::cout << ausgabe;
  } catch (const fehler& f) {
    std::cerr << "ereignisfelder: " << mitpunkt(f.what()) << "\n";
    return 1;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
