/*
 * Turns errno values into the German reasons used in the program's messages. Codes that mean the
 * same to a user share one text.
 */
#include "systemdatei.h"

#include <cerrno>

namespace vellmark {

std::string systemgrund(int nummer) {
  switch (nummer) {
  case ENOENT: return "Datei oder Ordner nicht gefunden";
  case EACCES:
  case EPERM: return "keine Berechtigung";
  case EROFS: return "das Dateisystem ist schreibgeschützt";
  case ENOSPC: return "kein Platz mehr auf dem Datenträger";
  case EDQUOT: return "Speicherkontingent erschöpft";
  case EFBIG: return "Datei zu groß";
  case EIO: return "Ein-/Ausgabefehler";
  case EISDIR: return "das ist ein Ordner";
  case ENOTDIR: return "ein Teil des Pfads ist kein Ordner";
  case ENAMETOOLONG: return "Pfad zu lang";
  case EMFILE:
  case ENFILE: return "zu viele offene Dateien";
  case EBUSY:
  case ETXTBSY: return "Datei ist belegt";
  // Any unlisted code, such as EINVAL, gives "Systemfehler " followed by its decimal value.
  default: return "Systemfehler " + std::to_string(nummer);
  }
}

} // namespace vellmark
