#include "vergleichslauf.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "atomaredatei.h"
#include "balkengrafik.h"
#include "csvausgabe.h"
#include "fortschritt.h"
#include "konvertierung.h"
#include "mitpunkt.h"
#include "parallellauf.h"
#include "tabellenausgabe.h"
#include "bericht.h"
#include "versuchsablauf.h"
#include "versuchsvorgabeaus.h"
#include "vergleichstabelle.h"
#include "zufall.h"

namespace vellmark {

namespace {

namespace fs = std::filesystem;

// The workbook's sheets are laid out for ten runs, rows 3 to 12. Its 65536
// rows need no check here: at most two configurations share a sheet and
// --laeufe stops at 10000, so the last row is 20002.
constexpr int32_t letztevorbereitetezeile = 12;

} // namespace

void ausgabenpruefen(const laufoptionen& o, std::ostream& meldungen) {
  std::vector<std::pair<std::string, fs::path>> gesehen;
  for (const ausgabeart& art : ausgabearten()) {
    const std::optional<std::string>& datei = o.dateien.*art.pfad;
    if (!datei) continue;
    const std::string option(art.option);
    const fs::path pfad(*datei);
    std::error_code f;
    const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
    if (!fs::is_directory(ordner, f)) {
      throw fehler("Den Ordner '" + ordner.string() + "' für " + option + " gibt es nicht");
    }
    if (fs::is_directory(pfad, f)) throw fehler("'" + *datei + "' für " + option + " ist ein Ordner");
    if (art.pfad != &ausgabedateien::tabellendatei) {
      // A trial of the very save that follows the runs (a read-only file, a
      // device, a full or read-only disk), leaving nothing behind.
      try {
        vorbereitetedatei probe(*datei, std::string_view("\n"));
      } catch (const std::exception& grund) {
        throw fehler(option + ": " + grund.what());
      }
    }
    const fs::path echt = fs::weakly_canonical(fs::absolute(pfad, f), f);
    for (const auto& [frueher, anderer] : gesehen) {
      if (anderer == echt) {
        throw fehler(frueher + " und " + option + " nennen dieselbe Datei '" + *datei + "'");
      }
    }
    gesehen.emplace_back(option, echt);
  }
  if (!o.dateien.tabellendatei) return;
  // The program never makes the workbook; it only fills the one it is given,
  // and says so in the export's own words.
  mappenpfadpruefen(*o.dateien.tabellendatei);
  const std::vector<konfiguration> konfigurationen = konfigurationenwaehlen(o);
  int32_t hoechste = 0;
  for (std::size_t k = 0; k < konfigurationen.size(); ++k) {
    hoechste = std::max(hoechste, exportzeile(tabellenlaufnummer(konfigurationen, k, *o.laeufe, *o.laeufe)));
  }
  if (hoechste > letztevorbereitetezeile) {
    meldungen << "Hinweis: Die Tabellen sind für 10 Läufe angelegt; die Läufe werden bis Zeile " << hoechste
              << " eingetragen.\n";
  }
}

std::vector<std::string> ausgabenschreiben(const ausgabedateien& o, const vergleichsergebnis& e) {
  std::optional<vorbereitetedatei> csv;
  std::optional<vorbereitetedatei> zusammenfassung;
  std::optional<vorbereitetedatei> grafik;
  std::optional<vorbereitetedatei> bericht;
  auto format = [&o](std::string text) { return o.csvdeutsch ? deutschecsv(text) : text; };
  if (o.csvdatei) csv.emplace(*o.csvdatei, format(csvtext(e)));
  if (o.zusammenfassungsdatei) zusammenfassung.emplace(*o.zusammenfassungsdatei, format(zusammenfassungstext(e)));
  std::optional<vorbereitetedatei> reihen;
  if (o.reihendatei) reihen.emplace(*o.reihendatei, format(reihentext(e)));
  if (o.grafikdatei) {
    int32_t wenigste = e.laufzahl(0);
    int32_t meiste = e.laufzahl(0);
    for (std::size_t k = 0; k < e.punkte.size(); ++k) {
      wenigste = std::min(wenigste, e.laufzahl(k));
      meiste = std::max(meiste, e.laufzahl(k));
    }
    grafik.emplace(*o.grafikdatei, balkengrafik(grafikgruppen(e), wenigste, meiste));
  }
  if (o.berichtdatei) bericht.emplace(*o.berichtdatei, berichttext(e));
  std::optional<vorbereitetemappe> mappe;
  if (o.tabellendatei) mappe.emplace(*o.tabellendatei, zeilenauftraege(e));
  if (mappe) mappe->uebernehmen();
  if (csv) csv->uebernehmen();
  if (zusammenfassung) zusammenfassung->uebernehmen();
  if (reihen) reihen->uebernehmen();
  if (grafik) grafik->uebernehmen();
  if (bericht) bericht->uebernehmen();
  std::vector<std::string> hinweise = mappe ? mappe->hinweise() : std::vector<std::string>{};
  for (const auto* datei : {&csv, &zusammenfassung, &reihen, &grafik, &bericht}) {
    if (*datei) hinweise.insert(hinweise.end(), (*datei)->hinweise().begin(), (*datei)->hinweise().end());
  }
  return hinweise;
}

namespace {

vergleichsergebnis laufen(const laufoptionen& o, uint32_t startwert, std::ostream& meldungen, bool fehlerterminal) {
  const auto beginn = std::chrono::steady_clock::now();
  fortschrittsanzeige anzeige(meldungen, fehlerterminal, 0);
  const unsigned threads = threadzahl(o.threads);
  try {
    vergleichsergebnis e =
        versuchrechnen(versuchsvorgabeaus(o, startwert), threads, [&](std::size_t erledigt, std::size_t geplant) {
          anzeige.gesamtsetzen(geplant);
          anzeige.melden(erledigt, std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
        });
    anzeige.abschliessen(e.gerechnet);
    return e;
  } catch (...) {
    anzeige.abbrechen();
    throw;
  }
}

} // namespace

int vergleichlaufen(const laufoptionen& o, std::ostream& aus, std::ostream& meldungen, bool fehlerterminal) {
  try {
    ausgabenpruefen(o, meldungen);
  } catch (const fehler& f) {
    meldungen << "vellmark-lauf: " << mitpunkt(f.what()) << "\n";
    return 2;
  }
  const uint32_t startwert = o.startwert ? *o.startwert : startwertausuhrzeit();
  if (!o.startwert) meldungen << "Startwert: " << startwert << "\n";

  try {
    const vergleichsergebnis e = laufen(o, startwert, meldungen, fehlerterminal);
    // The table first: a file that still cannot be written after the runs
    // must not cost the results.
    aus << vergleichstabelle(e);
    aus.flush();
    // A killed earlier save's stale backup that was not put back is said, not hidden.
    for (const std::string& hinweis : ausgabenschreiben(o.dateien, e))
      meldungen << "Hinweis: " << mitpunkt(hinweis) << "\n";
    aus.flush();
  } catch (const std::exception& f) {
    meldungen << "vellmark-lauf: " << mitpunkt(f.what()) << "\n";
    return 1;
  }
  return aus ? 0 : 1;
}

} // namespace vellmark
