#pragma once
// The configurations a comparison runs (strategy and crew morale) and their
// names.
#include <cstdint>
#include <string>

namespace vellmark {

struct konfiguration {
  int32_t strategie = 0; // 0 FIFO, 1 priority 1-2-3, 2 priority 3-2-1
  bool fleissig = true;
  bool operator==(const konfiguration&) const = default;
};

// As the workbook's sheets name them; the two priority strategies with lazy
// crews, which share "Sonstige", as "P123_faul" and "P321_faul".
std::string konfigurationsname(const konfiguration& k);

} // namespace vellmark
