#pragma once
// What an experiment is, in one place: the parameters the user chooses
// (versuchsparameter, which the command line's options and the window's
// fields fill), the description an experiment runs from (versuchsvorgabe)
// and, built on it, its result (vergleichsergebnis). A new parameter is
// added to versuchsparameter and reaches the description and the result
// without being copied field by field.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "versuchspunkt.h"
#include "zeittexte.h"
#include "zielgroesse.h"

namespace vellmark {

// --einschwingen: a fixed number of days, or the day a long pilot shows.
struct einschwingvorgabe {
  bool automatisch = false;
  int32_t tage = 0;
  bool operator==(const einschwingvorgabe&) const = default;
};

struct versuchsparameter {
  zeitpunkt stopp; // where every run stops
  // A fixed count of replications (--laeufe), or --genauigkeit and --bester
  // adding them in rounds up to hoechstens per point.
  std::optional<int32_t> laeufe;
  std::optional<double> genauigkeit; // percent of the mean, > 0
  std::optional<double> bester;      // indifference zone in minutes, > 0
  int32_t hoechstens = 1000;
  zielgroesse ziel; // what precision and selection look at
  // None: counting begins with the empty harbour.
  std::optional<einschwingvorgabe> einschwingen;

  // The days cut before counting begins, the same in every point (0 when
  // a pilot picks them).
  int32_t festeeinschwingtage() const { return einschwingen && !einschwingen->automatisch ? einschwingen->tage : 0; }
  bool einschwingenautomatisch() const { return einschwingen && einschwingen->automatisch; }
  bool operator==(const versuchsparameter&) const = default;
};

struct versuchsvorgabe : versuchsparameter {
  // Configuration by configuration, each with its numbers of stations, each
  // of them with its numbers of tugs, its shift begins, its traffic levels;
  // the counts say how many of each.
  std::vector<versuchspunkt> punkte;
  std::size_t konfigurationszahl = 1;
  std::size_t schichtbeginnzahl = 1;
  std::size_t verkehrzahl = 1;
  std::size_t stationenzahl = 1; // numbers of loading stations
  std::size_t schlepperzahl = 1; // numbers of tugs
  uint32_t startwert = 0;        // replication i uses startwert + i - 1 in every point
  // Work out the quantiles of single tankers' times in every run (for the
  // CSV, the summary or a quantile as the goal); costs a little per run.
  bool quantile = false;
  // Keep every run's days (--reihen) in the result's day store.
  bool allereihen = false;
  // Keep the single waiting times of the runs that keep their daily series
  // (for the report's distributions).
  bool einzelwerte = false;

  bool mehrereschichtbeginne() const { return schichtbeginnzahl > 1; }
  bool mehrereverkehrsstufen() const { return verkehrzahl > 1; }
  bool mehrerestationen() const { return stationenzahl > 1; }
  bool mehrereschlepper() const { return schlepperzahl > 1; }
  // More than one design point per configuration.
  bool mehrerepunkteje() const {
    return mehrereschichtbeginne() || mehrereverkehrsstufen() || mehrerestationen() || mehrereschlepper();
  }
  bool synchron() const { return !punkte.empty() && punkte[0].synchron; }
  std::string name(std::size_t k) const {
    return punktname(punkte[k],
                     {mehrereschichtbeginne(), mehrereverkehrsstufen(), mehrerestationen(), mehrereschlepper()});
  }
  uint32_t laufstartwert(int32_t i) const { return startwert + static_cast<uint32_t>(i - 1); }
};

} // namespace vellmark
