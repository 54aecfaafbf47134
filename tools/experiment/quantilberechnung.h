#pragma once
// The 24 quantiles of single tankers' times from what a run recorded.
#include "einzelzeiten.h"
#include "quantilwerte.h"

namespace vellmark {

// From a run's recorded times; nothing where no tanker counted.
quantilreihe quantileberechnen(einzelzeiten z);

} // namespace vellmark
