#pragma once
// Writing a file so that it is either the old one or the complete new one:
// a temporary file beside it, flushed to disk, then renamed over it.
#include <string>
#include <string_view>

namespace vellmark {

class vorbereitetedatei {
public:
  // Writes inhalt into a new temporary file in pfad's folder and flushes it.
  // Throws simulationsfehler (German) and leaves nothing behind on failure.
  vorbereitetedatei(std::string pfad, std::string_view inhalt);
  // Removes the temporary file unless it has been taken over.
  ~vorbereitetedatei();
  vorbereitetedatei(const vorbereitetedatei&) = delete;
  vorbereitetedatei& operator=(const vorbereitetedatei&) = delete;

  // Puts the new file in place of pfad in one step.
  void uebernehmen();

private:
  std::string pfad_;
  std::string temporaer_;
  bool uebernommen_ = false;
};

// Both steps at once.
void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt);

} // namespace vellmark
