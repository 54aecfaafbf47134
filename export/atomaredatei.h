#pragma once
// The one way this program writes a file: it is at every moment either
// wholly the old or wholly the new one, and keeps its owner, group, rights
// and hard links. The new content waits beside the target until it is taken
// over, so that several outputs can all be prepared before any is replaced.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "bytefolge.h"
#include "systemdatei.h"

namespace vellmark {

// A whole regular file, read without waiting on a named pipe; st, if given,
// receives what fstat said about the file that was read. Throws
// fehler with a German reason ("sie ...").
bytefolge dateilesen(const std::string& pfad, struct stat* st = nullptr);

// Where a path really leads: a link is followed to its target, which is what
// gets written; a link to nowhere is refused.
std::string ausgabeziel(const std::string& pfad);

// Checks the new content as read back from the disk; throws if it is wrong.
using rueckpruefung = std::function<void(std::span<const uint8_t>)>;

class vorbereitetedatei {
public:
  // Prepares inhalt for pfad; failures throw "Die Datei '...' kann nicht
  // geschrieben werden: ..." and leave nothing behind.
  vorbereitetedatei(std::string pfad, std::string_view inhalt);
  // The same with a check of what was read back; failures throw the bare
  // German reason, for a caller that names the file in its own words.
  vorbereitetedatei(std::string pfad, std::span<const uint8_t> inhalt, rueckpruefung pruefen);
  // Without uebernehmen() the target stays as it was and nothing is left.
  ~vorbereitetedatei();
  vorbereitetedatei(const vorbereitetedatei&) = delete;
  vorbereitetedatei& operator=(const vorbereitetedatei&) = delete;

  // Puts the new content in place: by rename, or, where a rename would lose
  // the owner or a hard link, by writing into the file itself behind a
  // backup copy. Our own temporary files left by a killed save go with it.
  void uebernehmen();

  // The file that is written: the target of a link.
  const std::string& ziel() const { return ziel_; }
  // Whether the content is written into the file itself (hard links, or an
  // owner the new file could not be given).
  bool inderdatei() const { return inderdatei_; }

private:
  void vorbereiten(std::span<const uint8_t> inhalt);
  void ersatzvorbereiten(std::span<const uint8_t> inhalt);
  void sicherungvorbereiten();
  void hineinschreiben();
  [[noreturn]] void scheitern(const std::string& grund) const;

  std::string pfad_, ziel_, vorsatz_;
  rueckpruefung pruefen_;
  bytefolge inhalt_;             // kept only for writing into the file itself
  struct stat alt_ {};
  bool vorhanden_ = false, inderdatei_ = false, uebernommen_ = false;
  std::string zwischen_;         // temporary file or backup copy beside the target
  dateideskriptor zwischenfd_{-1}; // held, and locked, while it exists
};

// Both steps at once.
void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt);

// Before a file is read for a change: a backup copy left by a save that was
// killed while writing into the file itself holds the last sound content;
// it is put back. Throws a German reason if that fails.
void liegengebliebenesicherungzurueck(const std::string& ziel);

} // namespace vellmark
