#include "versuchsvorgabeaus.h"

namespace vellmark {

std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o) {
  if (!o.alle) return {konfiguration{o.einstellungen.strategie, o.einstellungen.fleissig}};
  std::vector<konfiguration> alle;
  for (bool fleissig : {true, false}) {
    for (int32_t s = 0; s <= 2; ++s) alle.push_back({s, fleissig});
  }
  return alle;
}

std::vector<versuchspunkt> versuchsplan(const laufoptionen& o) {
  std::vector<versuchspunkt> punkte;
  for (const konfiguration& k : konfigurationenwaehlen(o)) {
    for (int32_t s : o.schichtbeginne) {
      for (int32_t v : o.verkehrsstufen) punkte.push_back({k, s, o.einstellungen.synchron, v});
    }
  }
  return punkte;
}

versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert) {
  versuchsvorgabe v;
  v.punkte = versuchsplan(o);
  v.konfigurationszahl = konfigurationenwaehlen(o).size();
  v.schichtbeginnzahl = o.schichtbeginne.size();
  v.verkehrzahl = o.verkehrsstufen.size();
  v.startwert = startwert;
  v.stopp = o.stopp;
  v.laeufe = o.laeufe;
  v.genauigkeit = o.genauigkeit;
  v.bester = o.bester;
  v.hoechstens = o.hoechstens;
  v.ziel = o.ziel;
  v.allereihen = o.reihendatei.has_value();
  v.quantile = o.csvdatei || o.zusammenfassungsdatei || o.berichtdatei || o.ziel.quantil >= 0;
  v.einzelwerte = o.berichtdatei.has_value();
  if (o.einschwingen) {
    v.einschwingenautomatisch = o.einschwingen->automatisch;
    v.einschwingtage = o.einschwingen->tage;
  }
  return v;
}

} // namespace vellmark
