#pragma once
// Whether the harbour keeps up with its traffic: a queue that arrivals
// outrun has no steady state, and its means grow with the run's length.
//
// Two pieces of evidence, each pooled over all the runs a point hands on
// (not run by run, so one quiet run does not hide a growing queue):
//  - the excess of arrivals over the service capacity: per run the
//    arrivals per day minus the departures per day on the days the harbour
//    was backlogged (the queue at sea averaged at least stauschwelle
//    tankers, so it worked without a pause for want of tankers). A harbour
//    that keeps up serves faster when backlogged than tankers arrive; one
//    that cannot does not. Unlike the queue's level, this does not depend
//    on how far the queue has settled from the empty start;
//  - the queue's rise: per run the mean queue of the last quarter of the
//    days minus that of the second quarter.
// Each gets a 95 % t interval over the runs. The queue grows when both
// lower bounds are above 0. When the queue still rises but the capacity
// cannot be told from the arrivals (too few runs, too few backlogged days,
// or an interval about 0), the runs are too short to tell a long warm-up
// from growth: unklar.
#include <cstdint>
#include <span>

namespace vellmark {

// A day whose time-weighted queue at sea is at least this counts as
// backlogged: with about 2.5 arrivals and departures a day, a queue of
// three on average rarely empties within the day.
constexpr double stauschwelle = 3.0;
// Fewer backlogged days than this in a run: its capacity is not measured.
constexpr int32_t staumindesttage = 10;
// Fewer runs than this (with a measured capacity, for the excess): no verdict.
constexpr int32_t wachstumsmindestlaeufe = 5;
// Runs shorter than this many days: no verdict (the quarters are too short).
constexpr int32_t wachstumsmindesttage = 20;

// One run's evidence, from its days 1..n.
struct wachstumsbefund {
  int32_t tage = 0;
  double ankuenfte = 0.0; // arrivals per day over all days
  int32_t staustage = 0;  // backlogged days
  double leistung = 0.0;  // departures per backlogged day (0 without one)
  double anstieg = 0.0;   // mean queue of the last quarter minus of the second
};

// The days as the run hands them on: queue at sea (time-weighted, all
// types), arrivals and departures; spans of equal length.
wachstumsbefund befundaus(std::span<const double> schlange, std::span<const int32_t> ankuenfte,
                          std::span<const int32_t> abfertigungen);

enum class wachstumsurteil {
  stabil,  // the harbour keeps up (or the queue does not rise)
  waechst, // arrivals outrun the capacity and the queue rises
  unklar,  // the queue rises; warm-up or growth cannot be told
};

struct wachstumsschaetzung {
  wachstumsurteil urteil = wachstumsurteil::stabil;
  // Arrivals minus capacity, tankers per day, and the rise, tankers, with
  // their 95 % intervals (0 where not measured).
  double ueberschuss = 0.0, ueberschussunten = 0.0, ueberschussoben = 0.0;
  double anstieg = 0.0, anstiegunten = 0.0, anstiegoben = 0.0;
  int32_t gemessen = 0; // runs with a measured capacity
};

wachstumsschaetzung wachstumbeurteilen(std::span<const wachstumsbefund> laeufe);

} // namespace vellmark
