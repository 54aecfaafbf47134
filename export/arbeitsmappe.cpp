#include "arbeitsmappe.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "atomaredatei.h"
#include "blattzeile.h"
#include "fremdsperre.h"
#include "mappenfehler.h"
#include "mappensperre.h"
#include "neuberechnung.h"
#include "verbunddatei.h"

namespace vellmark {

namespace {

namespace fs = std::filesystem;

int32_t arbeitsmappenstrom(const verbunddatei& d) {
  const int32_t i = wurzeleintrag(d, u"Workbook");
  if (i >= 0 && d.eintraege[static_cast<std::size_t>(i)].art == eintragsart::strom) return i;
  if (wurzeleintrag(d, u"Book") >= 0)
    mappenfehler("sie hat das ältere Format Excel 5.0/95 (BIFF5); beschrieben wird nur Excel 97-2003 (BIFF8)");
  mappenfehler("sie enthält keine Arbeitsmappe (der Strom 'Workbook' fehlt)");
}

// What was read back must be the same compound file: every entry as it was
// apart from its place, every stream with the content meant for it.
void gleichedatei(const verbunddatei& soll, std::span<const uint8_t> gelesen) {
  const verbunddatei ist = verbunddateilesen(gelesen);
  bool gleich = ist.eintraege.size() == soll.eintraege.size();
  for (std::size_t i = 0; gleich && i < ist.eintraege.size(); ++i) {
    const verzeichniseintrag& a = ist.eintraege[i];
    const verzeichniseintrag& b = soll.eintraege[i];
    gleich = std::equal(a.roh.begin(), a.roh.begin() + eintragsfeld::start, b.roh.begin()) && a.inhalt == b.inhalt;
  }
  if (!gleich) mappenfehler("die neue Fassung liest sich nicht richtig zurück");
}

// A content that reads as a compound file with a workbook stream is a
// whole workbook, and is never put back to an older one.
bool ganzemappe(std::span<const uint8_t> inhalt) {
  try {
    arbeitsmappenstrom(verbunddateilesen(inhalt));
    return true;
  } catch (const fehler&) {
    return false;
  }
}

// A workbook's new content with the rows set, and the compound file it
// must read back as.
struct neuefassung {
  bytefolge inhalt;
  verbunddatei soll;
  std::vector<zeilenauftrag> belegt; // rows that held figures before
};

neuefassung neufassen(std::span<const uint8_t> alt, const std::vector<zeilenauftrag>& zeilen) {
  verbunddatei d = verbunddateilesen(alt);
  bytefolge& strom = d.eintraege[static_cast<std::size_t>(arbeitsmappenstrom(d))].inhalt;
  std::vector<zeilenauftrag> belegt = belegtezeilen(strom, zeilen);
  strom = zeilensetzen(strom, zeilen);
  // A later order for the same row wins; each row is checked as it should end.
  if (const zeilenauftrag* z = falschezeile(strom, zeilen))
    mappenfehler("Zeile " + std::to_string(z->zeile) + " der Tabelle '" + z->blatt +
                 "' liest sich nicht richtig zurück");
  neuberechnungverlangen(strom);
  bytefolge inhalt = verbunddateischreiben(d);
  return {std::move(inhalt), std::move(d), std::move(belegt)};
}

} // namespace

void exportpruefen(int32_t laufnummer, int32_t blattindex) {
  if (laufnummer < 1)
    throw fehler("Simulationslauf " + std::to_string(laufnummer) +
                 " kann nicht übergeben werden: die Tabellen haben Zeilen erst für die Läufe ab 1");
  if (laufnummer > hoechstezeile - 2)
    throw fehler("Simulationslauf " + std::to_string(laufnummer) +
                 " kann nicht übergeben werden: eine Tabelle hat nur 65536 Zeilen");
  if (blattindex < 0 || blattindex >= static_cast<int32_t>(tabellennamen.size()))
    throw fehler("Es ist keine Tabelle ausgewählt");
}

namespace {

[[noreturn]] void mappenfehlermitpfad(const std::string& pfad, const char* grund) {
  throw fehler("Die Arbeitsmappe '" + pfad + "' kann nicht beschrieben werden: " + grund);
}

bool gleichedateistand(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

void vorbereitetemappe::scheitern(const char* grund) const { mappenfehlermitpfad(pfad_, grund); }

bytefolge zeilenimspeicher(const std::string& name, std::span<const uint8_t> alt,
                           const std::vector<zeilenauftrag>& zeilen) {
  try {
    for (const zeilenauftrag& z : zeilen) zeilepruefen(z.zeile);
    const neuefassung neu = neufassen(alt, zeilen);
    gleichedatei(neu.soll, neu.inhalt);
    return neu.inhalt;
  } catch (const fehler& f) {
    mappenfehlermitpfad(name, f.what());
  }
}

// An office program may have opened the workbook by any name that leads to
// it: the one given, each link on the way, the file it ends at.
void vorbereitetemappe::fremdsperrenpruefen() const {
  fremdsperrepruefen(ziel_);
  std::string name = pfad_;
  for (int schritt = 0; schritt < 40 && name != ziel_; ++schritt) {
    fremdsperrepruefen(name);
    std::error_code f;
    const fs::path weiter = fs::read_symlink(name, f);
    if (f) break;
    name = (weiter.is_absolute() ? weiter : fs::path(name).parent_path() / weiter).string();
  }
}

vorbereitetemappe::vorbereitetemappe(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen,
                                     std::chrono::milliseconds wartezeit, const wartemeldung& melden)
    : pfad_(pfad) {
  try {
    // Every row is checked before the file is read, so a bad one refuses the whole call.
    for (const zeilenauftrag& z : zeilen) zeilepruefen(z.zeile);
    if (zeilen.empty()) return;

    ziel_ = ausgabeziel(pfad_);
    sperre_ = std::make_unique<mappensperre>(ziel_, wartezeit, melden);
    hinweise_ = liegengebliebenesicherungzurueck(ziel_, ganzemappe);
    fremdsperrenpruefen();

    // The file that was locked: the name may lead elsewhere by now.
    neuefassung neu = neufassen(offenedateilesen(sperre_->fd(), &gelesen_), zeilen);
    belegt_ = std::move(neu.belegt);
    auto soll = std::make_shared<const verbunddatei>(std::move(neu.soll));
    datei_ = std::make_unique<vorbereitetedatei>(ziel_, neu.inhalt, [soll](std::span<const uint8_t> gelesen) {
      gleichedatei(*soll, gelesen);
    });
  } catch (const fehler& f) {
    datei_.reset();
    sperre_.reset();
    scheitern(f.what());
  }
}

vorbereitetemappe::~vorbereitetemappe() = default;

void vorbereitetemappe::uebernehmen() {
  if (!datei_) return;
  try {
    // The lock keeps other exports out, not other programs: whatever came in
    // since the file was read is not overwritten.
    fremdsperrenpruefen();
    struct stat jetzt {};
    if (::stat(ziel_.c_str(), &jetzt) != 0 || !gleichedateistand(jetzt, gelesen_))
      mappenfehler("sie wurde seit dem Lesen von einem anderen Programm geändert; bitte exportieren Sie noch einmal");
    datei_->uebernehmen();
  } catch (const fehler& f) {
    datei_.reset();
    sperre_.reset();
    scheitern(f.what());
  }
  datei_.reset();
  sperre_.reset();
}

std::vector<std::string> zeilenschreiben(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen,
                                         const wartemeldung& melden) {
  vorbereitetemappe mappe(pfad, zeilen, sperrwartezeit, melden);
  mappe.uebernehmen();
  return mappe.hinweise();
}

void mappenpfadpruefen(const std::string& pfad) {
  try {
    const std::string ziel = ausgabeziel(pfad);
    dateideskriptor d(::open(ziel.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (d.fd() < 0) mappenfehler("sie kann nicht geöffnet werden (" + systemgrund(errno) + ")");
    struct stat st {};
    if (::fstat(d.fd(), &st) != 0) mappenfehler("sie kann nicht gelesen werden (" + systemgrund(errno) + ")");
    if (!S_ISREG(st.st_mode)) mappenfehler("sie ist keine gewöhnliche Datei");
    if ((st.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0) mappenfehler("sie ist schreibgeschützt");
    dateiattributepruefen(d.fd(), ziel);
    const fs::path p(ziel);
    const std::string ordner = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
      mappenfehler("in ihrem Ordner '" + ordner + "' kann keine Datei angelegt werden (" + systemgrund(errno) + ")");
  } catch (const fehler& f) {
    mappenfehlermitpfad(pfad, f.what());
  }
}

} // namespace vellmark
