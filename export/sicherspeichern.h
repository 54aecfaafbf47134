#pragma once
// Reading a whole file, and replacing one so that it is at every moment
// either wholly the old or wholly the new one.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "bytefolge.h"

namespace vellmark {

// Throws simulationsfehler with a German reason.
bytefolge dateilesen(const std::string& pfad);

// Writes inhalt to a temporary file in the folder of pfad, flushes it to the
// disk, reads it back, hands what was read to pruefen (which throws if it is
// not right), then renames it over pfad. On any failure the temporary file
// is removed and pfad is untouched. A file without any write permission is
// refused, even for a user who could replace it.
void sicherspeichern(const std::string& pfad, std::span<const uint8_t> inhalt,
                     const std::function<void(std::span<const uint8_t>)>& pruefen);

} // namespace vellmark
