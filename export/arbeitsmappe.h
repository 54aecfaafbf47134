#pragma once
// Writing a run's figures into the prepared workbook, straight into its file.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "blattzeile.h"
#include "fehler.h"
#include "mappensperre.h"
#include "strategien.h"

namespace vellmark {

// The workbook's file name, in the program's folder.
inline constexpr const char* arbeitsmappenname = "vellmark_auswertung.xls";

// The five sheets, in the order of the window's sheet list.
inline constexpr std::array<const char*, 5> tabellennamen = {"FIFO_fleissig", "P123_fleissig", "P321_fleissig",
                                                             "FIFO_faul", "Sonstige"};

// The sheet for whatever has none of its own.
inline constexpr const char* sonstigesblatt = "Sonstige";

// A sheet's index in tabellennamen; -1 for a name that is none of them.
constexpr int32_t blattindex(std::string_view name) {
  for (std::size_t i = 0; i < tabellennamen.size(); ++i) {
    if (name == tabellennamen[i]) return static_cast<int32_t>(i);
  }
  return -1;
}

constexpr bool jedesblattda() {
  for (const strategiebeschreibung& b : strategien) {
    if (blattindex(b.blattfleissig) < 0 || blattindex(b.blattfaul) < 0) return false;
  }
  return blattindex(sonstigesblatt) >= 0;
}
static_assert(jedesblattda(), "every sheet the strategy table names is one of the workbook's");

// The sheet that belongs to a run of a strategy and crew morale in the
// usual harbour (the strategy table's sheet), and "Sonstige" for any other
// harbour; as an index into tabellennamen.
constexpr int32_t blattfuereinstellung(strategieart strategie, bool fleissig, bool ueblicherhafen = true) {
  return blattindex(ueblicherhafen ? blattfuer(strategie, fleissig) : sonstigesblatt);
}

// The checks the window makes at the click, before any question: a run
// number below 1 (its row would be a heading or none) or one whose row lies
// past 65536, and a sheet index outside 0..4 (no sheet selected), throw
// fehler with a German message.
void exportpruefen(int32_t laufnummer, int32_t blattindex);

// Asked before a run past the tenth is written: the sheets are laid out for ten.
inline constexpr const char* zehnlaeufefrage =
    "Die Tabellen können nicht mehr als 10 Simulationsläufe speichern. Die Tabellenstruktur wird zerstört, wenn Sie "
    "jetzt weitermachen. Wollen Sie weitermachen?";

// The row a run is written to: run 1 to row 3.
inline int32_t exportzeile(int32_t laufnummer) { return laufnummer + 2; }

class vorbereitetedatei;

// A workbook export in two steps, for a caller with more than one output:
// the constructor takes the workbook's lock (waiting for another export as
// mappensperre does, telling melden once a second), refuses a workbook an office program has open, reads the
// file as it now is, sets the rows and prepares the new file beside it;
// uebernehmen() puts it in place. The lock is held from reading until
// uebernehmen() or the destructor, so no other export comes in between;
// without uebernehmen() the workbook stays as it was. Every failure throws
// fehler "Die Arbeitsmappe '...' kann nicht beschrieben werden:
// ..." and leaves the file byte for byte as it was.
class vorbereitetemappe {
public:
  vorbereitetemappe(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen,
                    std::chrono::milliseconds wartezeit = sperrwartezeit, const wartemeldung& melden = {});
  ~vorbereitetemappe();
  vorbereitetemappe(const vorbereitetemappe&) = delete;
  vorbereitetemappe& operator=(const vorbereitetemappe&) = delete;
  void uebernehmen();
  // Notes for the user that are no failure (a stale backup of a killed save
  // that was not put back), German sentences without full stop.
  const std::vector<std::string>& hinweise() const { return hinweise_; }
  // The ordered rows that held a value before (belegtezeilen).
  const std::vector<zeilenauftrag>& belegt() const { return belegt_; }

private:
  [[noreturn]] void scheitern(const char* grund) const;
  void fremdsperrenpruefen() const;
  std::string pfad_, ziel_;
  struct stat gelesen_ {};
  std::unique_ptr<mappensperre> sperre_;
  std::unique_ptr<vorbereitetedatei> datei_;
  std::vector<std::string> hinweise_;
  std::vector<zeilenauftrag> belegt_;
};

// Both steps at once: writes all rows into the workbook at pfad and saves it
// once, atomically; returns the notes. melden hears of a wait for another
// export's lock once a second.
std::vector<std::string> zeilenschreiben(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen,
                                         const wartemeldung& melden = {});

// The same rows written into a workbook's content in memory (a page's
// opened file): the same reading, checks and rewriting as a save, and the
// new content read back as a saved file is. Throws fehler "Die
// Arbeitsmappe 'name' kann nicht beschrieben werden: ..."; alt is left as
// it was.
bytefolge zeilenimspeicher(const std::string& name, std::span<const uint8_t> alt,
                           const std::vector<zeilenauftrag>& zeilen);

// Whether pfad names a workbook this program can write: present, an ordinary
// file (a link is followed), readable, not write-protected, not append-only
// or immutable, in a folder where its new content can be prepared. Throws
// fehler with the same message the export itself would give, so
// that a caller may check before long work.
void mappenpfadpruefen(const std::string& pfad);

} // namespace vellmark
