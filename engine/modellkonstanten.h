#pragma once
// The harbour's fixed numbers: the limits of stations and tugs, trip and
// shift lengths, the look-ahead of lazy crews, the tanker types' share and
// loading times, the usual traffic.
// Every place that needs one of them names it here.
#include <array>
#include <cstdint>

#include "hafengroessen.h"

namespace vellmark {

// --- the harbour's resources: a run's settings choose how many, within
// these limits; arrays are sized by the upper ones.
inline constexpr int32_t stationenmindest = stationengrenze.mindest;
inline constexpr int32_t stationenhoechst = stationengrenze.hoechst;
inline constexpr int32_t stationenueblich = stationengrenze.ueblich;
inline constexpr int32_t schleppermindest = schleppergrenze.mindest;
inline constexpr int32_t schlepperhoechst = schleppergrenze.hoechst;
inline constexpr int32_t schlepperueblich = schleppergrenze.ueblich;

// --- the tug's trips, minutes
inline constexpr int32_t schleppzumhafenminuten = 60; // tow a tanker from sea in
inline constexpr int32_t schleppaufseeminuten = 90;   // tow a loaded tanker out
inline constexpr int32_t leerfahrtminuten = 30;       // empty, either way

// --- shifts, minutes
inline constexpr int32_t schichtminuten = 480;
// The warning of lazy crews comes this long before a shift change or end.
inline constexpr int32_t schichtwarnungvorlauf = 30;
// Where no shift has been planned yet, its end lies far beyond any run.
inline constexpr int32_t schichtendeunbekannt = 1000000;

// --- look-ahead of lazy crews: a trip is made only when this many minutes
// of the shift are left, the trip and those that bring the tug back in.
inline constexpr int32_t vorlaufschleppzumhafen = schleppzumhafenminuten;
inline constexpr int32_t vorlaufleerabholen = leerfahrtminuten + schleppzumhafenminuten;
inline constexpr int32_t vorlaufschleppaufsee = schleppaufseeminuten + leerfahrtminuten;
inline constexpr int32_t vorlaufleerhinein = leerfahrtminuten + schleppaufseeminuten + leerfahrtminuten;

// --- tanker types 1..3: a draw r of 0..99 gives type 1 below typgrenzen[0],
// type 2 below typgrenzen[1], else type 3 (45 %, 35 %, 20 %).
inline constexpr int32_t typwuerfel = 100;
inline constexpr std::array<int32_t, 2> typgrenzen{45, 80};

// Loading time of a type: the mean, and the widest distance from it
// (exclusive); indexed by type 1..3 at 0..2.
struct beladezeitmass {
  int32_t mittel;
  int32_t spanne;
};
inline constexpr std::array<beladezeitmass, 3> beladezeiten{{{960, 120}, {1200, 240}, {2160, 360}}};

// --- arrivals: at the usual traffic (100 %) one tanker every 576 minutes on average.
inline constexpr int32_t ueblicherverkehr = 100;
inline constexpr double mittlererabstandminuten = 576.0;

} // namespace vellmark
