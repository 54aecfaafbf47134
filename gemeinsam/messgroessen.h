#pragma once
// The statistics panel's eight measures and its 32 values by name: the
// engine counts them, and whatever shows or stores a run's figures names
// them the same way without the engine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vellmark {

// The eight measures of the statistics panel, in the panel's order.
enum class kennzahl : uint8_t { arrived, fertig, mwz, maxwz, mws, maxws, mlz, maxlz };

struct messgroesse {
  kennzahl art;
  const char* schluessel; // its name in the output: arrived, fertig, mwz, ...
  const char* titel;      // the panel's caption, e.g. "Mittlere Wartezeit (See)"
  bool dauer;             // minutes, shown as h:mm
};

// Indexed by kennzahl.
inline constexpr std::array<messgroesse, 8> messgroessen = {{
    {kennzahl::arrived, "arrived", "Tanker angekommen", false},
    {kennzahl::fertig, "fertig", "Tanker abgefertigt", false},
    {kennzahl::mwz, "mwz", "Mittlere Wartezeit (See)", true},
    {kennzahl::maxwz, "maxwz", "Maximale Wartezeit (See)", true},
    {kennzahl::mws, "mws", "Mittlere Warteschlange (See)", false},
    {kennzahl::maxws, "maxws", "Maximale Warteschlange (See)", false},
    {kennzahl::mlz, "mlz", "Mittlere Liegezeit (Hafen)", true},
    {kennzahl::maxlz, "maxlz", "Maximale Liegezeit (Hafen)", true},
}};
constexpr const messgroesse& messgroessevon(kennzahl k) { return messgroessen[static_cast<std::size_t>(k)]; }

// The panel's 32 values of a run: the measures in the panel's order, each
// for all types and for types 1..3.
inline constexpr std::size_t tafelwertzahl = 4 * messgroessen.size();
using tafelwerte = std::array<int32_t, tafelwertzahl>;

// Where measure art of type typ (0: all types, else 1..3) stands.
constexpr std::size_t tafelstelle(kennzahl art, int32_t typ) {
  return 4 * static_cast<std::size_t>(art) + static_cast<std::size_t>(typ);
}

// "mwzall", "mwztyp3": the value's name in every output.
inline std::string tafelwertname(kennzahl art, int32_t typ) {
  std::string name = messgroessevon(art).schluessel;
  name += typ == 0 ? std::string("all") : "typ" + std::to_string(typ);
  return name;
}
// The same for the value at stelle (0..31).
inline std::string tafelwertname(std::size_t stelle) {
  return tafelwertname(static_cast<kennzahl>(stelle / 4), static_cast<int32_t>(stelle % 4));
}

} // namespace vellmark
