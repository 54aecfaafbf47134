#pragma once
// The experiment as the command line asks for it: its configurations, its
// design points and the whole description the experiment runs from.
#include <cstdint>
#include <vector>

#include "konfiguration.h"
#include "laufoptionen.h"
#include "versuchsablauf.h"
#include "versuchspunkt.h"

namespace vellmark {

// All six with --alle (strategies 0..2 hard-working, then 0..2 lazy),
// else the one given by --strategie and --faul.
std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o);

// Configuration by configuration (as konfigurationenwaehlen orders them),
// each with the shift begins in the order given, each of them with the
// traffic levels in the order given.
std::vector<versuchspunkt> versuchsplan(const laufoptionen& o);

versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert);

} // namespace vellmark
