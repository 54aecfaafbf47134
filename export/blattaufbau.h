#pragma once
// The parts of a workbook stream that a row write has to know: the sheet
// list of the globals, and of one sheet its cell table in row blocks.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "biffsatz.h"

namespace vellmark {

inline constexpr std::size_t keiner = static_cast<std::size_t>(-1);

// The sheet type of a sheet list entry (the rest have a substream of
// their own).
namespace blattart {
inline constexpr uint8_t arbeitsblatt = 0, diagramm = 2, vbmodul = 6;
} // namespace blattart

struct blatteintrag {
  std::string name;     // UTF-8
  std::size_t feld = 0; // stream position of its lbPlyPos
  uint32_t pos = 0;     // stream position of its BOF
  uint8_t art = blattart::arbeitsblatt;
};

struct mappenglobals {
  std::vector<blatteintrag> blaetter;
  std::size_t ende = 0;     // end of the globals' EOF
  uint16_t standardxf = 15; // cell format for cells that had none
  std::size_t formate = 0;  // XF records: valid cell formats are 0..formate-1
};

// Throws for a BOF other than BIFF8 globals and for an encrypted workbook.
mappenglobals globalslesen(std::span<const uint8_t> strom);

// One row block: ROW records, then the cells of those rows, then a DBCELL
// where the writer puts them. Indices into blattaufbau::saetze.
struct zeilenblock {
  std::vector<std::size_t> zeilen;
  std::vector<std::size_t> zellen; // cell records that carry a row number
  std::size_t erster = keiner, letzter = keiner, dbcell = keiner;
};

// A merged area, rows and columns counted from 0, both ends included.
struct verbundbereich {
  uint16_t vonzeile = 0, biszeile = 0, vonspalte = 0, bisspalte = 0;
};

struct blattaufbau {
  std::vector<biffsatz> saetze;
  std::size_t dimensionen = keiner, index = keiner, standardhoehe = keiner;
  std::vector<std::size_t> spalteninfos;
  std::vector<zeilenblock> bloecke;
  bool geschuetzt = false;              // PROTECT with value 1: the sheet's cells are locked
  std::vector<verbundbereich> verbunde; // from MERGEDCELLS
};

// The worksheet whose BOF is at pos; throws if it is not a BIFF8 worksheet.
blattaufbau blattlesen(std::span<const uint8_t> strom, std::size_t pos, const std::string& name);

// Row number and first and last column of a cell record.
struct zellort {
  uint16_t zeile = 0, von = 0, bis = 0;
};
zellort zellortlesen(std::span<const uint8_t> strom, const biffsatz& s);

// Where the entry of a column begins in a cell record: its format, in a
// MULRK followed by the RK value. A single cell has one entry, for o.von.
std::size_t zelleintrag(const biffsatz& s, const zellort& o, uint16_t spalte);

bool istzelle(uint16_t art);
bool istmehrfach(uint16_t art); // MULRK or MULBLANK

} // namespace vellmark
