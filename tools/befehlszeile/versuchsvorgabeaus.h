#pragma once
// The experiment as the command line asks for it: its configurations, its
// design points and the whole description the experiment runs from.
#include <cstdint>
#include <vector>

#include "strategien.h"
#include "laufoptionen.h"
#include "versuchsvorgabe.h"
#include "versuchspunkt.h"

namespace vellmark {

// All six with --alle (strategies 0..2 hard-working, then 0..2 lazy),
// else the one given by --strategie and --faul.
std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o);

// Configuration by configuration (in the order given), each with the shift
// begins in the order given, each of them with the traffic levels in the
// order given.
std::vector<versuchspunkt> versuchsplan(const laufoptionen& o, const std::vector<konfiguration>& konfigurationen);
std::vector<versuchspunkt> versuchsplan(const laufoptionen& o);

// What the runs keep beyond their figures: what the files the options name
// show, or all of it (a window that may save any file of a result later).
enum class laufinhalt { fuerdateien, alles };

// The experiment of the options over the configurations given (a part of
// those --alle runs has the same points and seeds as --alle gives them).
versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert,
                                   const std::vector<konfiguration>& konfigurationen, laufinhalt inhalt);
// Over the configurations the options choose, keeping what their files show.
versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert);

} // namespace vellmark
