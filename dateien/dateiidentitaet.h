#pragma once
// Which file a name leads to, whatever the name: two names of one file (a
// hard link, a link, a bind-mounted folder or file) have the same device and
// inode. A file not made yet is known by its folder and its name there.
#include <optional>
#include <string>
#include <sys/types.h>

namespace vellmark {

struct dateikennung {
  dev_t geraet = 0;
  ino_t knoten = 0;
  // Empty for a file that exists; else the name it will get in the folder
  // that geraet and knoten then stand for.
  std::string name;
  bool operator==(const dateikennung&) const = default;
};

// What pfad leads to (a link followed); nullopt when neither the file nor
// its folder can be looked at, so the caller's own check names why.
std::optional<dateikennung> dateikennungvon(const std::string& pfad);

// Whether the file at pfad is bound onto another name by a mount (or is
// such a name itself): a rename over either name is refused (EBUSY) or
// would part the two names, so the file is written into itself.
bool eingebunden(const std::string& pfad);

} // namespace vellmark
