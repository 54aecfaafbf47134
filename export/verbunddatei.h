#pragma once
// The OLE2 compound file around a workbook: read whole into memory and laid
// out anew, every directory entry and every stream kept as it was.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bytefolge.h"

namespace vellmark {

inline constexpr uint32_t keinsektor = 0xFFFFFFFF;   // FREESECT, also "no entry" in the tree
inline constexpr uint32_t kettenende = 0xFFFFFFFE;   // ENDOFCHAIN
inline constexpr uint32_t fatsektor = 0xFFFFFFFD;    // FATSECT
inline constexpr uint32_t difatsektor = 0xFFFFFFFC;  // DIFSECT
inline constexpr uint32_t ministromgrenze = 4096;     // smaller streams live in the mini stream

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
