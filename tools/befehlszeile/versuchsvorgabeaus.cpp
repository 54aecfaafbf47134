#include "versuchsvorgabeaus.h"

namespace vellmark {

std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o) {
  if (!o.alle) return {konfiguration{o.einstellungen.strategie, o.einstellungen.fleissig}};
  std::vector<konfiguration> alle;
  for (std::size_t i = 0; i < konfigurationszahl; ++i) alle.push_back(konfigurationnr(i));
  return alle;
}

std::vector<versuchspunkt> versuchsplan(const laufoptionen& o, const std::vector<konfiguration>& konfigurationen) {
  std::vector<versuchspunkt> punkte;
  for (const konfiguration& k : konfigurationen) {
    for (int32_t st : o.stationen) {
      for (int32_t sl : o.schlepper) {
        for (int32_t s : o.schichtbeginne) {
          for (int32_t v : o.verkehrsstufen) punkte.push_back({k, s, o.einstellungen.synchron, v, st, sl});
        }
      }
    }
  }
  return punkte;
}

std::vector<versuchspunkt> versuchsplan(const laufoptionen& o) { return versuchsplan(o, konfigurationenwaehlen(o)); }

versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert,
                                   const std::vector<konfiguration>& konfigurationen, laufinhalt inhalt) {
  versuchsvorgabe v;
  static_cast<versuchsparameter&>(v) = o;
  v.punkte = versuchsplan(o, konfigurationen);
  v.konfigurationszahl = konfigurationen.size();
  v.schichtbeginnzahl = o.schichtbeginne.size();
  v.verkehrzahl = o.verkehrsstufen.size();
  v.stationenzahl = o.stationen.size();
  v.schlepperzahl = o.schlepper.size();
  v.startwert = startwert;
  const ausgabedateien& d = o.dateien;
  const bool alles = inhalt == laufinhalt::alles;
  v.allereihen = d.reihendatei.has_value();
  v.quantile = alles || d.csvdatei || d.zusammenfassungsdatei || d.berichtdatei || o.ziel.quantil >= 0;
  v.einzelwerte = alles || d.berichtdatei.has_value();
  return v;
}

versuchsvorgabe versuchsvorgabeaus(const laufoptionen& o, uint32_t startwert) {
  return versuchsvorgabeaus(o, startwert, konfigurationenwaehlen(o), laufinhalt::fuerdateien);
}

} // namespace vellmark
