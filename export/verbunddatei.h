#pragma once
// The OLE2 compound file around a workbook: read whole into memory and laid
// out anew, every directory entry and every stream kept as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bytefolge.h"

namespace vellmark {

inline constexpr uint32_t keinsektor = 0xFFFFFFFF;  // FREESECT, also "no entry" in the tree
inline constexpr uint32_t kettenende = 0xFFFFFFFE;  // ENDOFCHAIN
inline constexpr uint32_t fatsektor = 0xFFFFFFFD;   // FATSECT
inline constexpr uint32_t difatsektor = 0xFFFFFFFC; // DIFSECT
inline constexpr uint32_t ministromgrenze = 4096;   // smaller streams live in the mini stream
inline constexpr uint32_t minisektorgroesse = 64;   // sectors of the mini stream
inline constexpr uint32_t kopffatplaetze = 109;     // FAT sector numbers in the header; more go to DIFAT sectors
inline constexpr std::size_t eintragsgroesse = 128; // one directory entry

// Byte offsets of the header's fields.
namespace kopffeld {
inline constexpr std::size_t hauptversion = 0x1A, byteordnung = 0x1C, sektorverschiebung = 0x1E;
inline constexpr std::size_t minisektorverschiebung = 0x20, verzeichnissektoren = 0x28, fatsektoren = 0x2C;
inline constexpr std::size_t verzeichnisstart = 0x30, ministromgrenze = 0x38, minifatstart = 0x3C;
inline constexpr std::size_t minifatsektoren = 0x40, difatstart = 0x44, difatsektoren = 0x48, fatliste = 0x4C;
} // namespace kopffeld

// Byte offsets of a directory entry's fields.
namespace eintragsfeld {
inline constexpr std::size_t namenslaenge = 0x40, art = 0x42, links = 0x44, rechts = 0x48, kind = 0x4C;
inline constexpr std::size_t start = 0x74, groesse = 0x78;
} // namespace eintragsfeld

enum class eintragsart : uint8_t { frei = 0, speicher = 1, strom = 2, wurzel = 5 };

struct verzeichniseintrag {
  // The 128 bytes as read: name, CLSID, state bits, timestamps and tree links
  // are written back untouched; only start sector and size are set anew.
  std::array<uint8_t, 128> roh{};
  std::u16string name;
  eintragsart art = eintragsart::frei;
  uint32_t links = keinsektor, rechts = keinsektor, kind = keinsektor;
  bytefolge inhalt; // streams only; the root's mini stream is rebuilt on writing
};

struct verbunddatei {
  std::array<uint8_t, 512> kopf{};
  uint32_t sektorgroesse = 512;
  std::vector<verzeichniseintrag> eintraege; // [0] is the root
};

// Throws fehler with a German reason when the bytes are not a
// sound compound file.
verbunddatei verbunddateilesen(std::span<const uint8_t> datei);

// The whole file, with the sector size and header fields of d.kopf.
bytefolge verbunddateischreiben(const verbunddatei& d);

// Index of the entry of that name directly below the root, or -1. Names
// compare without regard to ASCII case, as in the format.
int32_t wurzeleintrag(const verbunddatei& d, std::u16string_view name);

} // namespace vellmark
