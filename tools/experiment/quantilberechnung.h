#pragma once
// The 24 quantiles of single tankers' times from what a run recorded.
#include "einzelzeiten.h"
#include "quantilwerte.h"

namespace vellmark {

// From a run's recorded times, the finished ones and those of the tankers
// still waiting or lying, read where the engine keeps them (no copy);
// nothing where no tanker counted.
quantilreihe quantileberechnen(const einzelzeiten& fertig, const einzelzeiten& laufend);

// The same from times in one place.
inline quantilreihe quantileberechnen(const einzelzeiten& z) { return quantileberechnen(z, einzelzeiten{}); }

} // namespace vellmark
