#pragma once
// The experiment form's values without the widgets: what the fields show
// for a set of options, and the options the fields stand for, each field
// checked on its own first so that a refusal names it. The window, the
// comparison page and the experiment's scenario file all fill and read
// their fields through these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fehler.h"
#include "strategien.h"
#include "laufoptionen.h"
#include "versuchsablauf.h"

namespace vellmark {

struct formularwerte {
  std::array<bool, konfigurationszahl> konfigurationen{}; // by konfigurationnr
  std::string schichtbeginn;
  std::string verkehr;
  std::string stationen;
  std::string schlepper;
  std::string stopp;
  bool einschwingtage = false; // neither: none
  bool einschwingauto = false;
  std::string einschwingtagezahl;
  bool festelaeufe = false;
  bool bisgenug = false;
  std::string laeufe;
  bool genauigkeitan = false;
  std::string genauigkeit;
  bool besteran = false;
  std::string bester;
  std::string hoechstens;
  std::string ziel; // the measure's name
  std::string startwert;
  bool synchron = false;
  std::string ersterlauf; // empty: run 1 in row 3
  bool operator==(const formularwerte&) const = default;
};

// A refused field; feld is the name of its control (as the window names
// its widgets and the page its elements).
struct formularfehler : fehler {
  formularfehler(const std::string& meldung, std::string f) : fehler(meldung), feld(std::move(f)) {}
  std::string feld;
};

formularwerte formularwerteaus(const laufoptionen& o);

// The fields as vellmark-lauf's arguments (texts trimmed by the caller).
// Throws formularfehler naming the first field that is refused.
std::vector<std::string> formularargumente(const formularwerte& w);

std::vector<konfiguration> formularkonfigurationen(const formularwerte& w);

// The first run's number from its field (the first row written by
// --tabelle); 1 when empty. Throws formularfehler naming the field.
int32_t formularersterlauf(const formularwerte& w);

// The levels of a factor (shift begins, traffic) as one field shows them:
// a range with its step where they are evenly spaced (three or more), else
// a list; each level as text gives it.
std::string faktorfeldtext(const std::vector<int32_t>& werte, std::string (*text)(int32_t));

} // namespace vellmark
