#pragma once
// The 24 quantiles of single tankers' times a run yields beside the panel's
// means: 50 %, 90 % and 95 % of the waiting time at sea (wz) and of the
// lying time in the harbour (lz), for all types and each type.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vellmark {

constexpr std::array<int32_t, 3> quantilstufen = {50, 90, 95};
constexpr std::size_t quantilzahl = 24;
using quantilreihe = std::array<std::optional<int32_t>, quantilzahl>;

// In their order: q50wzall, q90wzall, q95wzall, q50wztyp1 ... q95wztyp3,
// then the same for lz.
const std::array<std::string, quantilzahl>& quantilnamen();

// German, e.g. "90-%-Quantil der Wartezeit (See), Typ 3".
std::string quantiltitel(std::size_t i);

} // namespace vellmark
