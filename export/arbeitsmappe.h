#pragma once
// Writing a run's figures into the prepared workbook, straight into its file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statistik.h"

namespace vellmark {

// The workbook's file name, in the program's folder.
inline constexpr const char* arbeitsmappenname = "vellmark_auswertung.xls";

// The five sheets, in the order of the window's sheet list.
inline constexpr std::array<const char*, 5> tabellennamen = {
    "FIFO_fleissig", "P123_fleissig", "P321_fleissig", "FIFO_faul", "Sonstige"};

// The thirteen numbers of one row: run number; arrivals all, types 1..3;
// mean waiting time all, types 1..3; mean lying time all, types 1..3
// (minutes).
std::array<int32_t, 13> exportwerte(int32_t laufnummer, const statistik& s);

// One row of thirteen numbers, columns 1..13, row counted from 1.
struct zeilenauftrag {
  std::string blatt;
  int32_t zeile = 0;
  std::array<int32_t, 13> werte{};
};

// The checks the window makes at the click, before any question: a run
// number below 1 (its row would be a heading or none) or one whose row lies
// past 65536, and a sheet index outside 0..4 (no sheet selected), throw
// simulationsfehler with a German message.
void exportpruefen(int32_t laufnummer, int32_t blattindex);

// The row a run is written to: run 1 to row 3.
inline int32_t exportzeile(int32_t laufnummer) { return laufnummer + 2; }

// Writes all rows into the workbook at pfad and saves it once, atomically.
// Any failure throws simulationsfehler with a German message and leaves the
// file exactly as it was.
void zeilenschreiben(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen);

} // namespace vellmark
