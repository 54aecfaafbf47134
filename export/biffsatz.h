#pragma once
// Records of a BIFF8 workbook stream, substreams found by BOF/EOF nesting,
// and edits of the stream with the position shift they cause.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "bytefolge.h"

namespace vellmark {

namespace satzart {
inline constexpr uint16_t bof = 0x0809, eof = 0x000A, fortsetzung = 0x003C;
inline constexpr uint16_t blattverweis = 0x0085, kennwort = 0x002F, xf = 0x00E0, schutz = 0x0012;
inline constexpr uint16_t dimensionen = 0x0200, index = 0x020B, zeile = 0x0208, dbcell = 0x00D7;
inline constexpr uint16_t standardhoehe = 0x0225, spalteninfo = 0x007D, verbundzellen = 0x00E5;
inline constexpr uint16_t number = 0x0203, rk = 0x027E, labelsst = 0x00FD, label = 0x0204, boolerr = 0x0205;
inline constexpr uint16_t blank = 0x0201, mulrk = 0x00BD, mulblank = 0x00BE, rstring = 0x00D6, formel = 0x0006;
inline constexpr uint16_t formeltext = 0x0207, gemeinsameformel = 0x04BC, matrixformel = 0x0221,
                          mehrfachoperation = 0x0236;
} // namespace satzart

inline constexpr uint16_t biff8 = 0x0600;
inline constexpr uint16_t arbeitsblattart = 0x0010, globalart = 0x0005;

struct biffsatz {
  std::size_t pos = 0; // of the 4-byte header
  uint16_t art = 0;
  std::size_t laenge = 0; // payload of this record alone
  std::size_t ende = 0;   // after any CONTINUE records that belong to it
  std::size_t daten() const { return pos + 4; }
};

// The top-level records of the substream whose BOF is at pos, BOF and EOF
// included; embedded substreams (charts in a sheet) are passed over.
std::vector<biffsatz> teilstrom(std::span<const uint8_t> strom, std::size_t pos);

// Whether a BOF record of that version and substream kind starts at pos.
bool istbof(std::span<const uint8_t> strom, std::size_t pos, uint16_t art);

// A whole record: header and payload.
bytefolge satz(uint16_t art, std::span<const uint8_t> daten);

// Replace altlaenge bytes at pos by neu; altlaenge 0 inserts.
struct aenderung {
  std::size_t pos = 0;
  std::size_t altlaenge = 0;
  bytefolge neu;
};

// Edits must not overlap. At one position, insertions go first, in the
// order given.
bytefolge aenderungenanwenden(std::span<const uint8_t> strom, std::vector<aenderung> aenderungen);

// Where the record that began at alt begins after the edits; something
// inserted right at alt comes before it. Each look-up takes logarithmic time.
class verschiebung {
public:
  explicit verschiebung(const std::vector<aenderung>& aenderungen);
  std::size_t operator()(std::size_t alt) const;

private:
  struct stelle {
    std::size_t pos;
    bool einfuegen;
    std::ptrdiff_t summe; // change of length up to and including this edit
  };
  std::vector<stelle> stellen_;
};

} // namespace vellmark
