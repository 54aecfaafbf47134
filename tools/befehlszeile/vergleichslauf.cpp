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
#include "dateiidentitaet.h"
#include "fortschritt.h"
#include "konvertierung.h"
#include "laufzeile.h"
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

// Two names of one file (a hard link, a link, a bind-mounted folder or file)
// are told by what they lead to, before anything is tried on either.
void gleichedateienpruefen(const ausgabedateien& d) {
  std::vector<std::tuple<std::string_view, const std::string*, dateikennung>> gesehen;
  for (const ausgabeart& art : ausgabearten()) {
    const std::optional<std::string>& pfad = d.*art.pfad;
    if (!pfad) continue;
    // A folder that cannot be looked at is named by the checks that follow.
    const std::optional<dateikennung> kennung = dateikennungvon(*pfad);
    if (!kennung) continue;
    for (const auto& [option, anderer, andere] : gesehen) {
      if (andere != *kennung) continue;
      const std::string beide = std::string(option) + " und " + std::string(art.option) + " nennen dieselbe Datei ";
      if (*anderer == *pfad) throw fehler(beide + "'" + *pfad + "'");
      throw fehler(beide + "('" + *anderer + "' und '" + *pfad + "')");
    }
    gesehen.emplace_back(art.option, &*pfad, *kennung);
  }
}

// The workbook's rows as the runs will fill them, zeros for the figures.
std::vector<zeilenauftrag> geplantezeilen(const laufoptionen& o) {
  const std::vector<konfiguration> konfigurationen = konfigurationenwaehlen(o);
  std::vector<zeilenauftrag> zeilen;
  for (std::size_t k = 0; k < konfigurationen.size(); ++k) {
    const int32_t blatt = blattfuereinstellung(konfigurationen[k].strategie, konfigurationen[k].fleissig);
    for (int32_t i = 1; i <= *o.laeufe; ++i) {
      const int32_t laufnummer = o.dateien.ersterlauf - 1 + tabellenlaufnummer(konfigurationen, k, *o.laeufe, i);
      zeilen.push_back(laufzeile(blatt, laufnummer, tafelwerte{}));
    }
  }
  return zeilen;
}

// "FIFO_faul Zeilen 3 bis 5, 9; Sonstige Zeile 4": runs of rows joined.
std::string zeilenliste(const std::vector<zeilenauftrag>& zeilen) {
  std::string text;
  for (std::size_t i = 0; i < zeilen.size();) {
    const std::string& blatt = zeilen[i].blatt;
    std::string teile;
    std::size_t anzahl = 0;
    while (i < zeilen.size() && zeilen[i].blatt == blatt) {
      std::size_t j = i;
      while (j + 1 < zeilen.size() && zeilen[j + 1].blatt == blatt && zeilen[j + 1].zeile == zeilen[j].zeile + 1) ++j;
      teile += (teile.empty() ? "" : ", ") + std::to_string(zeilen[i].zeile);
      if (j > i) teile += " bis " + std::to_string(zeilen[j].zeile);
      anzahl += j - i + 1;
      i = j + 1;
    }
    text += (text.empty() ? "" : "; ") + blatt + (anzahl == 1 ? " Zeile " : " Zeilen ") + teile;
  }
  return text;
}

std::string belegtezeilentext(const std::string& mappe, const std::vector<zeilenauftrag>& belegt) {
  return "In der Arbeitsmappe '" + mappe + "' stehen schon Werte in " + zeilenliste(belegt) +
         "; sie werden überschrieben (mit --erster-lauf N kommen die Läufe in andere Zeilen)";
}

} // namespace

void ausgabenpruefen(const laufoptionen& o, std::ostream& meldungen) {
  gleichedateienpruefen(o.dateien);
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
        for (const std::string& hinweis : probe.hinweise()) meldungen << "Hinweis: " << mitpunkt(hinweis) << "\n";
      } catch (const std::exception& grund) {
        throw fehler(option + ": " + grund.what());
      }
    }
  }
  if (!o.dateien.tabellendatei) return;
  // The program never makes the workbook; it only fills the one it is given,
  // and says so in the export's own words.
  mappenpfadpruefen(*o.dateien.tabellendatei);
  const std::vector<zeilenauftrag> zeilen = geplantezeilen(o);
  int32_t hoechste = 0;
  for (const zeilenauftrag& z : zeilen) hoechste = std::max(hoechste, z.zeile);
  if (hoechste > hoechstezeile) {
    throw fehler("Mit --erster-lauf " + std::to_string(o.dateien.ersterlauf) + " reichen die Läufe bis Zeile " +
                 std::to_string(hoechste) + "; eine Tabelle hat nur 65536 Zeilen");
  }
  // A trial of the very save that follows the runs, with zeros for the
  // figures: the sheets, protection, merged cells, the office programs'
  // locks, rights and attributes, writing into the file itself, the room
  // for the new content. Without uebernehmen nothing changes.
  std::vector<zeilenauftrag> belegt;
  {
    const vorbereitetemappe probe(*o.dateien.tabellendatei, zeilen, sperrwartezeit,
                                  sperrwarten(*o.dateien.tabellendatei, meldungen));
    belegt = probe.belegt();
    // A killed earlier save dealt with now is said now.
    for (const std::string& hinweis : probe.hinweise()) meldungen << "Hinweis: " << mitpunkt(hinweis) << "\n";
  }
  if (!belegt.empty())
    meldungen << "Hinweis: " << mitpunkt(belegtezeilentext(*o.dateien.tabellendatei, belegt)) << "\n";
  if (hoechste > letztevorbereitetezeile) {
    meldungen << "Hinweis: Die Tabellen sind für 10 Läufe angelegt; die Läufe werden bis Zeile " << hoechste
              << " eingetragen.\n";
  }
}

wartemeldung sperrwarten(const std::string& mappe, std::ostream& meldungen) {
  return [&meldungen, mappe](int64_t gewartet, int64_t hoechstens) {
    meldungen << "Ein anderer Export schreibt gerade in die Arbeitsmappe '" << mappe << "'; gewartet " << gewartet
              << " von höchstens " << hoechstens << " s …\n";
    meldungen.flush();
  };
}

std::vector<std::string> ausgabenschreiben(const ausgabedateien& o, const vergleichsergebnis& e,
                                           const wartemeldung& melden) {
  std::optional<vorbereitetedatei> csv;
  std::optional<vorbereitetedatei> zusammenfassung;
  std::optional<vorbereitetedatei> grafik;
  std::optional<vorbereitetedatei> bericht;
  const csvform form = o.csvdeutsch ? csvdeutsch : csvinternational;
  if (o.csvdatei) csv.emplace(*o.csvdatei, csvtext(e, form));
  if (o.zusammenfassungsdatei) zusammenfassung.emplace(*o.zusammenfassungsdatei, zusammenfassungstext(e, form));
  std::optional<vorbereitetedatei> reihen;
  if (o.reihendatei) {
    reihen.emplace(*o.reihendatei,
                   [&](const std::function<void(std::string_view)>& stueck) { reihenschreiben(e, form, stueck); });
  }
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
  // The workbook was tried before the runs; should it still fail now, the
  // other files are not held back for it.
  std::vector<std::string> hinweise;
  std::optional<std::string> mappenfehler;
  if (o.tabellendatei) {
    try {
      vorbereitetemappe mappe(*o.tabellendatei, zeilenauftraege(e, o.ersterlauf), sperrwartezeit, melden);
      mappe.uebernehmen();
      hinweise = mappe.hinweise();
    } catch (const fehler& f) {
      mappenfehler = f.what();
    }
  }
  const std::pair<const char*, std::optional<vorbereitetedatei>*> dateien[] = {{"--csv", &csv},
                                                                               {"--zusammenfassung", &zusammenfassung},
                                                                               {"--reihen", &reihen},
                                                                               {"--grafik", &grafik},
                                                                               {"--bericht", &bericht}};
  std::string geschrieben;
  for (const auto& [option, datei] : dateien) {
    if (!*datei) continue;
    (*datei)->uebernehmen();
    hinweise.insert(hinweise.end(), (*datei)->hinweise().begin(), (*datei)->hinweise().end());
    geschrieben += (geschrieben.empty() ? "" : ", ") + std::string(option) + " '" + (*datei)->ziel() + "'";
  }
  if (mappenfehler && !geschrieben.empty())
    throw teilweisegeschrieben(*mappenfehler + "; die übrigen Dateien wurden geschrieben (" + geschrieben + ")");
  if (mappenfehler) throw fehler(*mappenfehler);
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
    const wartemeldung melden = o.dateien.tabellendatei ? sperrwarten(*o.dateien.tabellendatei, meldungen)
                                                        : wartemeldung{};
    for (const std::string& hinweis : ausgabenschreiben(o.dateien, e, melden))
      meldungen << "Hinweis: " << mitpunkt(hinweis) << "\n";
    aus.flush();
  } catch (const std::exception& f) {
    meldungen << "vellmark-lauf: " << mitpunkt(f.what()) << "\n";
    return 1;
  }
  return aus ? 0 : 1;
}

} // namespace vellmark
