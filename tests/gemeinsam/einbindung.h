#pragma once
// A bind mount for one test (a folder or a single file shown under a second
// name), undone when the object goes. Making one needs root and a system
// that allows it; where it cannot be made, grund() says why, for a skip.
#include <string>

namespace vellmark::test {

class einbindung {
public:
  einbindung(const std::string& quelle, const std::string& ziel);
  einbindung(const einbindung&) = delete;
  einbindung& operator=(const einbindung&) = delete;
  ~einbindung();

  bool da() const { return grund_.empty(); }
  const std::string& grund() const { return grund_; }

private:
  std::string ziel_, grund_;
};

} // namespace vellmark::test
