#pragma once
// The comparison as an SVG bar chart: mean waiting and mean lying time per
// configuration, in hours, with the 95% intervals as whiskers.
#include <cstdint>
#include <string>
#include <vector>

#include "kennzahlen.h"
#include "vergleichsergebnis.h"

namespace vellmark {

struct grafikgruppe {
  std::string name;
  schaetzung wartezeit; // minutes
  schaetzung liegezeit; // minutes
};

std::vector<grafikgruppe> grafikgruppen(const vergleichsergebnis& e);

// A complete SVG document, readable on its own: title, axis in hours with
// its caption, legend, one labelled pair of bars per group.
// laeufe replications per group, or laeufe to meistelaeufe when they differ.
std::string balkengrafik(const std::vector<grafikgruppe>& gruppen, int32_t laeufe, int32_t meistelaeufe = 0);

} // namespace vellmark
