/*
 * Translates between laufoptionen and the experiment form's text fields, in both directions.
 * formularwerteaus renders options as field texts: factor levels become ranges or lists, and
 * decimals get a comma. formularargumente goes the other way. It builds each field's argument
 * slice and passes it, with the fewest companions that make it parseable, to laufoptionenlesen
 * through pruefen, so that a refusal is rethrown as formularfehler naming that field's control.
 * The result is the slices joined in field order.
 */
#include "formularwerte.h"

#include <algorithm>
#include <sstream>

#include "optionswerte.h"
#include "uhr.h"
#include "versuchsvorgabeaus.h"
#include "zeittexte.h"

namespace vellmark {

namespace {

// The field's options read as vellmark-lauf reads them, alone or with the
// least that makes them readable, so a refusal is the field's own.
void pruefen(const char* feld, const char* feldname, const std::vector<std::string>& probe) {
  // The parse runs only for its checks and its result is dropped. Only fehler is caught; any other
  // exception passes through unchanged.
  try {
    laufoptionenlesen(probe);
  } catch (const fehler& f) {
    throw formularfehler(std::string("Feld „") + feldname + "“: " + f.what(), feld);
  }
}

// Six significant digits, a decimal comma.
std::string dezimaltext(double wert) {
  std::ostringstream text;
  // The classic locale fixes '.' as the decimal point whatever the global locale is, so the
  // replace below finds it. The default precision gives six significant digits: 0.05 becomes
  // "0,05" and 1234567 becomes "1,23457e+06".
  text.imbue(std::locale::classic());
  text << wert;
  std::string t = text.str();
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

std::string ganzzahltext(int32_t wert) { return std::to_string(wert); }

// Appends b to a copy of a. It is used to put the stop, and where needed a replication count, in
// front of a field's slice.
std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> konfigurationsargumente(const formularwerte& w) {
  const std::vector<konfiguration> gewaehlt = formularkonfigurationen(w);
  // The error names the first configuration's control so that the caller can focus its checkbox.
  if (gewaehlt.empty()) {
    throw formularfehler("Feld „Konfigurationen“: Kreuzen Sie mindestens eine Konfiguration an",
                         konfigurationsname(konfigurationnr(0)));
  }
  // More than one runs as --alle; the points of the ticked ones are kept,
  // which are the same runs vellmark-lauf --alle makes for them.
  if (gewaehlt.size() > 1) return {"--alle"};
  // A single ticked configuration is spelled as its strategy code, plus --faul when it is not
  // fleissig.
  std::vector<std::string> a{"--strategie", std::to_string(strategiecode(gewaehlt[0].strategie))};
  if (!gewaehlt[0].fleissig) a.emplace_back("--faul");
  return a;
}

std::vector<std::string> laeufeargumente(const formularwerte& w) {
  // A fixed count wins, and the precision, best-point, cap and goal fields are then left out.
  if (w.festelaeufe) return {"--laeufe", w.laeufe};
  if (!w.bisgenug) {
    throw formularfehler("Feld „Läufe“: Wählen Sie eine feste Zahl oder „so viele wie nötig“", "festelaeuferadio");
  }
  if (!w.genauigkeitan && !w.besteran) {
    throw formularfehler("Feld „Läufe“: Kreuzen Sie die Genauigkeit, den besten Punkt oder beides an",
                         "genauigkeitcheckbox");
  }
  std::vector<std::string> a;
  if (w.genauigkeitan) a.insert(a.end(), {"--genauigkeit", w.genauigkeit});
  if (w.besteran) a.insert(a.end(), {"--bester", w.bester});
  // In the open-ended mode the cap and the goal are always sent, even when only one of the two
  // rules is ticked.
  a.insert(a.end(), {"--hoechstens", w.hoechstens});
  a.insert(a.end(), {"--ziel", w.ziel});
  return a;
}

std::vector<std::string> einschwingargumente(const formularwerte& w) {
  // Days take precedence over auto if both flags are set. With neither flag the slice is empty.
  if (w.einschwingtage) return {"--einschwingen", w.einschwingtagezahl};
  if (w.einschwingauto) return {"--einschwingen", "auto"};
  return {};
}

} // namespace

std::string faktorfeldtext(const std::vector<int32_t>& werte, std::string (*text)(int32_t)) {
  const std::size_t n = werte.size();
  // A step is taken only from three or more levels; with fewer levels, or with a step that is not
  // positive, the list form follows. For example, {80,100,120,140} gives step 20 and "80-140/20",
  // {3,4} gives "3,4", {5,4,3} has step −1 and gives "5,4,3", and an empty vector gives "".
  const int32_t schritt = n >= 3 ? werte[1] - werte[0] : 0;
  bool gleichmaessig = schritt > 0;
  // Stops at the first difference that is not the step; {80,100,130} then falls back to
  // "80,100,130".
  for (std::size_t i = 1; gleichmaessig && i < n; ++i) gleichmaessig = werte[i] - werte[i - 1] == schritt;
  if (gleichmaessig) return text(werte.front()) + "-" + text(werte.back()) + "/" + std::to_string(schritt);
  std::string feld;
  for (int32_t w : werte) {
    if (!feld.empty()) feld += ',';
    feld += text(w);
  }
  return feld;
}

formularwerte formularwerteaus(const laufoptionen& o) {
  formularwerte w;
  const std::vector<konfiguration> gewaehlt = konfigurationenwaehlen(o);
  // Box i is ticked when any chosen configuration has the same strategy and the same fleissig flag
  // as konfigurationnr(i).
  for (std::size_t i = 0; i < w.konfigurationen.size(); ++i) {
    const konfiguration k = konfigurationnr(i);
    w.konfigurationen[i] = std::any_of(gewaehlt.begin(), gewaehlt.end(), [&](const konfiguration& g) {
      return g.strategie == k.strategie && g.fleissig == k.fleissig;
    });
  }
  w.schichtbeginn = faktorfeldtext(o.schichtbeginne, uhrzeittext);
  w.verkehr = faktorfeldtext(o.verkehrsstufen, ganzzahltext);
  w.stationen = faktorfeldtext(o.stationen, ganzzahltext);
  w.schlepper = faktorfeldtext(o.schlepper, ganzzahltext);
  w.ziel = o.ziel.name();
  // Written as tag:HH:MM, with hours and minutes passed through fuehrendenull.
  w.stopp = std::to_string(o.stopp.tag) + ":" + fuehrendenull(o.stopp.stunde) + ":" + fuehrendenull(o.stopp.minute);
  w.einschwingtage = o.einschwingen && !o.einschwingen->automatisch;
  w.einschwingauto = o.einschwingen && o.einschwingen->automatisch;
  w.einschwingtagezahl = w.einschwingtage ? std::to_string(o.einschwingen->tage) : std::string();
  w.festelaeufe = o.laeufe.has_value();
  // Exactly one of the two replication radios ends up set: the fixed count when the options carry
  // one, otherwise "as many as needed".
  w.bisgenug = !o.laeufe;
  w.laeufe = o.laeufe ? std::to_string(*o.laeufe) : std::string();
  w.genauigkeitan = o.genauigkeit.has_value();
  w.genauigkeit = o.genauigkeit ? dezimaltext(*o.genauigkeit) : std::string();
  w.besteran = o.bester.has_value();
  w.bester = o.bester ? dezimaltext(*o.bester) : std::string();
  w.hoechstens = std::to_string(o.hoechstens);
  // The seed and first-run fields stay empty when the options leave them at their defaults. An
  // empty ersterlauf reads back as 1 in formularersterlauf.
  if (o.startwert) w.startwert = startwerttext(*o.startwert);
  w.synchron = o.einstellungen.synchron;
  if (o.dateien.ersterlauf != 1) w.ersterlauf = std::to_string(o.dateien.ersterlauf);
  return w;
}

std::vector<konfiguration> formularkonfigurationen(const formularwerte& w) {
  std::vector<konfiguration> gewaehlt;
  for (std::size_t i = 0; i < w.konfigurationen.size(); ++i) {
    if (w.konfigurationen[i]) gewaehlt.push_back(konfigurationnr(i));
  }
  return gewaehlt;
}

int32_t formularersterlauf(const formularwerte& w) {
  if (w.ersterlauf.empty()) return 1;
  // The probe adds only what laufoptionenlesen needs to accept --erster-lauf on its own. The parse
  // runs twice: once in pruefen, so that a refusal names this field, and once to take the value.
  const std::vector<std::string> probe = {"--stopp",   "1:00:00", "--laeufe",      "2",
                                          "--tabelle", "-",       "--erster-lauf", w.ersterlauf};
  pruefen("ersterlaufedit", "Erster Lauf", probe);
  return laufoptionenlesen(probe).dateien.ersterlauf;
}

std::vector<std::string> formularargumente(const formularwerte& w) {
  // Field by field, top to bottom; each with the stop (checked first) and a
  // count of replications where it needs them.
  const std::vector<std::string> bis{"--stopp", w.stopp};
  // The stop is checked alone and first, because every later probe carries it; a bad stop would
  // otherwise be blamed on the next field.
  pruefen("stoppedit", "Dauer jedes Laufs", bis);
  // The probes for factors, warm-up and seed add a fixed --laeufe 10 only so that the parse has a
  // replication count. That count is never sent.
  const std::vector<std::string> grund = mit(bis, {"--laeufe", "10"});
  // Configurations get no probe: konfigurationsargumente throws its own formularfehler when none
  // is ticked, and that error surfaces here, after the stop.
  const std::vector<std::string> konfig = konfigurationsargumente(w);
  const std::vector<std::string> schicht{"--schichtbeginn", w.schichtbeginn};
  pruefen("schichtbeginnedit", "Schichtbeginn", mit(grund, schicht));
  const std::vector<std::string> verkehr{"--verkehr", w.verkehr};
  pruefen("verkehredit", "Verkehr", mit(grund, verkehr));
  const std::vector<std::string> stationen{"--stationen", w.stationen};
  pruefen("stationenedit", "Beladestationen", mit(grund, stationen));
  const std::vector<std::string> schlepper{"--schlepper", w.schlepper};
  pruefen("schlepperedit", "Schlepper", mit(grund, schlepper));
  const std::vector<std::string> einschwingen = einschwingargumente(w);
  pruefen("einschwingentageedit", "Einschwingzeit", mit(grund, einschwingen));
  const std::vector<std::string> laeufe = laeufeargumente(w);
  if (w.festelaeufe) {
    pruefen("laeufeedit", "Läufe", mit(bis, laeufe));
  } else {
    // Each number on its own, so the message points at its field.
    if (w.genauigkeitan) pruefen("genauigkeitedit", "Genauigkeit", mit(bis, {"--genauigkeit", w.genauigkeit}));
    if (w.besteran) pruefen("besteredit", "Bester Punkt", mit(bis, {"--bester", w.bester}));
    // The cap with the rule it bounds (a selection needs its first stage).
    pruefen("hoechstensedit", "Höchstens",
            mit(bis,
                {w.besteran ? "--bester" : "--genauigkeit", w.besteran ? "60" : "10", "--hoechstens", w.hoechstens}));
  }
  std::vector<std::string> startwert;
  if (!w.startwert.empty()) {
    startwert = {"--seed", w.startwert};
    pruefen("startwertedit", "Startwert", mit(grund, startwert));
  }

  // Joined in field order, with the goal and cap inside laeufe and --synchron last. --erster-lauf
  // is not included; formularersterlauf supplies it separately.
  std::vector<std::string> a =
      mit(mit(mit(mit(mit(mit(mit(mit(bis, konfig), schicht), verkehr), stationen), schlepper), einschwingen), laeufe),
          startwert);
  if (w.synchron) a.emplace_back("--synchron");
  return a;
}

} // namespace vellmark
