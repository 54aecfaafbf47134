#pragma once
// A save that writes into the file itself leaves, while it runs (and when it
// is killed), its backup and new content beside the name it was given. A
// save through another name of the file (a hard link in another folder)
// would not see them there, so the file itself carries the names through
// which such saves run, in an extended attribute that every name shares.
// Where the file system keeps no such attributes, nothing is noted and only
// the name's own folder is looked at.
#include <string>
#include <vector>

namespace vellmark {

inline constexpr const char* speichervermerkname = "user.vellmark.speichern";

// The name as it is noted: absolute, without "." and "..".
std::string vermerkname(const std::string& pfad);

// Adds or removes name (see vermerkname) in the note of the file at ziel;
// a failure changes nothing and is no error.
void speichervermerken(const std::string& ziel, const std::string& name);
void speichervermerkloeschen(const std::string& ziel, const std::string& name);

// Every name noted in the file at ziel.
std::vector<std::string> speichervermerke(const std::string& ziel);

} // namespace vellmark
