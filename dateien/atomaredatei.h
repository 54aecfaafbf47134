#pragma once
// The one way this program writes a file: it is at every moment either
// wholly the old or wholly the new one, and keeps its owner, group, rights
// and hard links. The new content waits beside the target until it is taken
// over, so that several outputs can all be prepared before any is replaced.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

#include "systemdatei.h"

namespace vellmark {

// A whole regular file, read without waiting on a named pipe; st, if given,
// receives what fstat said about the file that was read. Throws
// fehler with a German reason ("sie ...").
std::vector<uint8_t> dateilesen(const std::string& pfad, struct stat* st = nullptr);
// The same for a file already open (read from its start).
std::vector<uint8_t> offenedateilesen(int fd, struct stat* st = nullptr);

// Where a path really leads: a link is followed to its target, which is what
// gets written; a link to nowhere is refused.
std::string ausgabeziel(const std::string& pfad);

// Throws fehler with a German reason ("sie ist unveränderlich ...") when the
// file open as fd, or the folder of pfad, carries an attribute that forbids
// changing it (immutable, append-only), which even root must lift first.
void dateiattributepruefen(int fd, const std::string& pfad);

// Checks the new content as read back from the disk; throws if it is wrong.
using rueckpruefung = std::function<void(std::span<const uint8_t>)>;

// Hands the content over piece by piece to stueck, in order.
using inhaltsquelle = std::function<void(const std::function<void(std::string_view stueck)>&)>;

class vorbereitetedatei {
public:
  // Prepares inhalt for pfad; failures throw "Die Datei '...' kann nicht
  // geschrieben werden: ..." and leave nothing behind.
  vorbereitetedatei(std::string pfad, std::string_view inhalt);
  // The same with a check of what was read back; failures throw the bare
  // German reason, for a caller that names the file in its own words.
  vorbereitetedatei(std::string pfad, std::span<const uint8_t> inhalt, rueckpruefung pruefen);
  // The same with a content made piece by piece, never held whole (large
  // outputs); it is read back against a checksum.
  vorbereitetedatei(std::string pfad, const inhaltsquelle& quelle);
  // Without uebernehmen() the target stays as it was and nothing is left.
  ~vorbereitetedatei();
  vorbereitetedatei(const vorbereitetedatei&) = delete;
  vorbereitetedatei& operator=(const vorbereitetedatei&) = delete;

  // Puts the new content in place: by rename, or, where a rename would lose
  // the owner or a hard link or cannot be made (a file bound onto another
  // name by a mount), by writing into the file itself behind a backup copy.
  // Our own temporary files left by a killed save, beside any name of the
  // file, go with it.
  void uebernehmen();

  // The file that is written: the target of a link.
  const std::string& ziel() const { return ziel_; }
  // Whether the content is written into the file itself (hard links, a
  // bind mount, or an owner the new file could not be given).
  bool inderdatei() const { return inderdatei_; }
  // Notes for the user from dealing with a killed save's leftovers.
  const std::vector<std::string>& hinweise() const { return hinweise_; }

private:
  void vorbereiten(std::span<const uint8_t> inhalt);
  void indiedatei();
  void zielbestimmen();
  void zielpruefen();
  void ersatzanlegen();
  void ersatzvorbereiten(std::span<const uint8_t> inhalt);
  void sicherungvorbereiten();
  void hineinschreiben();
  void aufraeumen();
  void liegengebliebenezwischendateienweg(const std::string& eigene);
  [[noreturn]] void scheitern(const std::string& grund) const;

  std::string pfad_, ziel_, vorsatz_;
  rueckpruefung pruefen_;
  std::vector<uint8_t> inhalt_; // for writing into the file itself
  struct stat alt_ {};
  bool vorhanden_ = false, inderdatei_ = false, uebernommen_ = false;
  bool vermerkt_ = false;          // this name is noted in the file (speichervermerk.h)
  std::string zwischen_;           // the new content's file beside the target
  std::string sicherung_;          // the backup copy, for a write into the file itself
  dateideskriptor zwischenfd_{-1}; // each held, and locked, while it exists
  dateideskriptor sicherungfd_{-1};
  std::vector<std::string> hinweise_;
};

// Both steps at once.
void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt);

// Whether a content is whole in the caller's own terms (a workbook that reads
// as one); without it, any content a save meant to write counts as whole.
using inhaltspruefung = std::function<bool(std::span<const uint8_t>)>;

// Before a file is read for a change: a backup copy left by a save that was
// killed while writing into the file itself holds the last sound content.
// It is looked for beside ziel and beside every name the file notes. If the
// file still holds the old content, or the whole new one (and vollstaendig
// accepts it), it stays; if it is half-written (at every byte the old or the
// new content), the backup is put back; a file saved anew since by another
// program stays, and the stale backup goes with a German note for the user,
// which is returned. Throws a German reason if putting back fails.
std::vector<std::string> liegengebliebenesicherungzurueck(const std::string& ziel,
                                                          const inhaltspruefung& vollstaendig = {});

} // namespace vellmark
