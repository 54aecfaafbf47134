/*
 * Turns the argument list into laufoptionen in fixed steps. A help request wins outright.
 * Otherwise every argument is looked up in the option table, its value is taken and its reader
 * applied, and mandatory options are checked. Then the warm-up check and the cross-option checks
 * of the chosen mode run. Any refusal throws fehler with a German message.
 */
#include "laufoptionen.h"

#include <algorithm>

#include "auswahl.h"
#include "konvertierung.h"
#include "optionstabelle.h"

namespace vellmark {

namespace {

// Splits off an attached value first, so --csv=x counts as --csv; an unknown name is simply false
// here.
bool istvergleichsoption(const std::string& a) {
  const laufoption* o = laufoptionsuchen(optionzerlegen(a).name);
  return o != nullptr && o->gruppe == optionsgruppe::vergleich;
}

// The options as read, with the table's entries in the order given, so
// that the checks across options can ask what was given.
struct gelesen {
  laufoptionen o;
  // One table pointer per option argument, in argument order. An option given twice appears twice,
  // and the pointers stay valid because they point into the static table.
  std::vector<const laufoption*> gegeben;

  bool da(std::string_view name) const {
    return std::any_of(gegeben.begin(), gegeben.end(), [&](const laufoption* l) { return l->name == name; });
  }
};

// Asking for help is never an error, whatever else is on the line.
bool hilfegefragt(const std::vector<std::string>& argumente) {
  return std::any_of(argumente.begin(), argumente.end(), [](const std::string& a) {
    // Each argument is matched whole, so -h counts but --help=x does not; einlesen later refuses
    // that argument through wertnehmen.
    const laufoption* o = laufoptionsuchen(a);
    return o != nullptr && o->gruppe == optionsgruppe::hilfe;
  });
}

// The value of the option at argumente[i], from "--name=value" or the next
// argument (then i moves on to it); empty for an option without a value.
std::string wertnehmen(const laufoption& option, const std::vector<std::string>& argumente, std::size_t& i,
                       const std::optional<std::string>& angehaengt) {
  const std::string& a = argumente[i];
  switch (option.art) {
  case optionswert::keiner:
    if (angehaengt) throw fehler("Die Option " + std::string(option.name) + " nimmt keinen Wert ('" + a + "')");
    return {};
  case optionswert::wert:
    // An attached value is taken as given, even when empty, while a separate value may itself
    // begin with '--'.
    if (angehaengt) return *angehaengt;
    if (i + 1 >= argumente.size()) throw fehler("Zur Option " + std::string(option.name) + " fehlt der Wert");
    return argumente[++i];
  case optionswert::dateiname:
    // A file name that looks like an option is almost surely a forgotten one.
    if (angehaengt ? angehaengt->empty()
                   : i + 1 >= argumente.size() || argumente[i + 1].empty() || argumente[i + 1].rfind("--", 0) == 0) {
      throw fehler("Zur Option " + std::string(option.name) + " fehlt der Dateiname");
    }
    return angehaengt ? *angehaengt : argumente[++i];
  }
  return {};
}

// Each option in turn, by the table; the last of an option given twice wins.
gelesen einlesen(const std::vector<std::string>& argumente) {
  gelesen g;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const optionsteile teile = optionzerlegen(argumente[i]);
    const laufoption* option = laufoptionsuchen(teile.name);
    if (option == nullptr) throw fehler("Unbekannte Option '" + teile.name + "'");
    // wertnehmen may move i onto the value, so the loop's ++i then reaches the next option.
    option->lesen(g.o, wertnehmen(*option, argumente, i, teile.wert));
    g.gegeben.push_back(option);
  }
  // Checked after every argument is read, so a mandatory option may stand anywhere on the line;
  // the message shows its head with its value form.
  for (const laufoption& l : laufoptionstabelle()) {
    if (l.pflicht && !g.da(l.name)) throw fehler("Die Option " + l.kopf() + " fehlt");
  }
  return g;
}

void einschwingenpruefen(const laufoptionen& o) {
  // auto has no day count to compare with the stop.
  if (!o.einschwingen || o.einschwingen->automatisch) return;
  // The reset at the begin of day TAGE + 1 must come before the stop.
  const zeitpunkt& s = o.stopp;
  const int32_t tag = o.einschwingen->tage + 1;
  // Example: --einschwingen 3 makes tag 4. A stop anywhere on day 3, or at 4:00:00, is refused,
  // while 4:00:01 passes.
  if (s.tag < tag || (s.tag == tag && s.stunde == 0 && s.minute == 0)) {
    throw fehler("Die Einschwingzeit von " + zahlzutext(o.einschwingen->tage) +
                 " Tagen (--einschwingen) reicht bis zum Stopp; gezählt würde nichts");
  }
}

void einzellaufpruefen(const gelesen& g) {
  const auto erste = std::find_if(g.gegeben.begin(), g.gegeben.end(),
                                  [](const laufoption* l) { return l->gruppe == optionsgruppe::vergleich; });
  if (erste != g.gegeben.end()) {
    throw fehler("Die Option " + std::string((*erste)->name) +
                 " gilt nur zusammen mit --laeufe N, --genauigkeit P oder --bester D");
  }
  // These lists start with one default entry, so only a list or range of several values exceeds
  // one.
  if (g.o.schichtbeginne.size() > 1) {
    throw fehler("Mehrere Schichtbeginne (--schichtbeginn) gelten nur im Vergleich mit --laeufe N, "
                 "--genauigkeit P oder --bester D");
  }
  if (g.o.verkehrsstufen.size() > 1) {
    throw fehler(
        "Mehrere Verkehrsstufen (--verkehr) gelten nur im Vergleich mit --laeufe N, --genauigkeit P oder --bester D");
  }
  if (g.o.stationen.size() > 1 || g.o.schlepper.size() > 1) {
    throw fehler("Mehrere Zahlen von Beladestationen oder Schleppern (--stationen, --schlepper) gelten nur im "
                 "Vergleich mit --laeufe N, --genauigkeit P oder --bester D");
  }
  if (g.o.einschwingen && g.o.einschwingen->automatisch) {
    throw fehler("--einschwingen auto braucht mehrere Läufe (--laeufe N, --genauigkeit P oder --bester D)");
  }
}

void vergleichpruefen(const gelesen& g) {
  const laufoptionen& o = g.o;
  // If both --genauigkeit and --bester come with --laeufe, the message names --genauigkeit.
  if (o.laeufe && (o.genauigkeit || o.bester)) {
    throw fehler(std::string("--laeufe N legt die Zahl der Läufe fest und verträgt sich nicht mit ") +
                 (o.genauigkeit ? "--genauigkeit" : "--bester"));
  }
  // o.hoechstens and o.ziel are plain values, so whether the user gave them is asked of gegeben.
  if (g.da("--hoechstens") && o.laeufe) {
    throw fehler("--hoechstens gilt nur zusammen mit --genauigkeit P oder --bester D");
  }
  if (g.da("--ziel") && o.laeufe) throw fehler("--ziel gilt nur zusammen mit --genauigkeit P oder --bester D");
  if (o.bester && o.hoechstens < auswahlerststufe) {
    throw fehler("--bester braucht mindestens " + zahlzutext(auswahlerststufe) +
                 " Läufe je Punkt für seine erste Stufe; "
                 "--hoechstens " +
                 zahlzutext(o.hoechstens) + " ist zu wenig");
  }
  if (o.protokoll) throw fehler("--protokoll gilt nur für einen einzelnen Lauf, nicht im Vergleich");
  if (o.quantile)
    throw fehler(
        "--quantile gilt nur für einen einzelnen Lauf; im Vergleich stehen die Quantile in --csv und --zusammenfassung");
  if (o.alle && (g.da("--strategie") || !o.einstellungen.fleissig)) {
    throw fehler("--alle vergleicht alle sechs Konfigurationen und verträgt sich nicht mit --strategie oder --faul");
  }
  // The workbook has one sheet per configuration and rows for a fixed count.
  if (o.dateien.tabellendatei && (!o.laeufe || o.schichtbeginne.size() > 1 || o.verkehrsstufen.size() > 1 ||
                                  o.stationen.size() > 1 || o.schlepper.size() > 1)) {
    throw fehler("--tabelle gilt nur mit --laeufe N, einem Schichtbeginn, einer Verkehrsstufe und einer Zahl von "
                 "Beladestationen und Schleppern");
  }
  if (g.da("--erster-lauf") && !o.dateien.tabellendatei) throw fehler("--erster-lauf gilt nur zusammen mit --tabelle");
}

} // namespace

optionsteile optionzerlegen(const std::string& argument) {
  // Only arguments beginning with '--' are split, at the first '='. Example: --stopp=3:00:00 gives
  // --stopp and 3:00:00, while -h=x stays one unknown name.
  const std::size_t gleich = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
  if (gleich == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, gleich), argument.substr(gleich + 1)};
}

bool optiongegeben(const std::vector<std::string>& argumente, std::string_view name) {
  return std::any_of(argumente.begin(), argumente.end(),
                     [name](const std::string& a) { return optionzerlegen(a).name == name; });
}

bool vergleichsoptionenda(const std::vector<std::string>& argumente) {
  return std::any_of(argumente.begin(), argumente.end(), istvergleichsoption);
}

laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente) {
  // Checked before parsing, so an unknown option or a missing --stopp cannot hide the help; all
  // other fields keep their defaults.
  if (hilfegefragt(argumente)) {
    laufoptionen o;
    o.hilfe = true;
    return o;
  }
  const gelesen g = einlesen(argumente);
  einschwingenpruefen(g.o);
  if (g.o.vergleich()) {
    vergleichpruefen(g);
  } else {
    einzellaufpruefen(g);
  }
  return g.o;
}

} // namespace vellmark
