#pragma once
// A workbook that an office program has open is not written: that program
// would save its own copy over the export later. Such programs leave a lock
// file beside the document while it is open.
#include <string>

namespace vellmark {

// Who holds a document, as far as the lock file tells.
struct fremdsperre {
  std::string programm;   // "LibreOffice" or "Microsoft Excel"
  std::string sperrdatei; // full path of the lock file
  std::string inhaber;    // name (and login), may be empty
  std::string rechner;    // may be empty
  std::string seit;       // as the program wrote it, may be empty
};

// LibreOffice's ".~lock.NAME#": one line "full name,login,host,date,profile;"
// with "\" escaping ",", ";" and "\" inside a field.
fremdsperre libreofficesperrelesen(const std::string& sperrdatei, const std::string& zeile);

// Microsoft Office's "~$NAME": the user name, a length byte and that many
// bytes, then from offset 54 a 16-bit length and the name in UTF-16.
fremdsperre officesperrelesen(const std::string& sperrdatei, const std::string& inhalt);

// Throws fehler with a German reason that names the holder and
// asks to close the workbook there, if an office lock lies beside pfad for
// it or for another name in that folder that leads to the same file (a
// link or a hard link). A caller given a link checks the link's path and
// its target's.
void fremdsperrepruefen(const std::string& pfad);

} // namespace vellmark
