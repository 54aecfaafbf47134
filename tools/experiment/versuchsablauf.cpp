#include "versuchsablauf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "auswahl.h"
#include "einschwingen.h"
#include "genauigkeit.h"
#include "kennzahlen.h"
#include "konvertierung.h"
#include "parallellauf.h"
#include "punktlauf.h"

namespace vellmark {

namespace {

// The Welch plot and MSER-5 average this many first replications of every
// point at most; more add little to the picture of the warm-up.
constexpr int32_t welchhoechstens = 10;

class rechner {
public:
  // Replications 1..welchlaeufe keep their daily queue series (and their
  // single waiting times when asked for).
  rechner(const versuchsvorgabe& v, vergleichsergebnis& e, unsigned threads, const versuchsfortschritt& f,
          const std::atomic<bool>* abbruch, int32_t welchlaeufe)
      : v_(v), e_(e), threads_(threads), fortschritt_(f), abbruch_(abbruch), welchlaeufe_(welchlaeufe) {}

  // Brings point k to bis[k] replications (those it has stay), each point
  // with its own warm-up.
  void runde(const std::vector<int32_t>& bis) {
    std::vector<std::pair<std::size_t, int32_t>> auftraege;
    for (std::size_t k = 0; k < bis.size(); ++k) {
      const int32_t da = e_.laufzahl(k);
      if (bis[k] <= da) continue;
      e_.ergebnisse[k].resize(static_cast<std::size_t>(bis[k]));
      for (int32_t i = da + 1; i <= bis[k]; ++i) auftraege.emplace_back(k, i);
    }
    rechnen(auftraege, e_.einschwingtage, [this](std::size_t k, int32_t i) -> laufergebnis& {
      return e_.ergebnisse[k][static_cast<std::size_t>(i - 1)];
    });
  }

  // Replications 1..n of every point without a reset, for the warm-up only.
  std::vector<std::vector<laufergebnis>> pilot(int32_t n) {
    std::vector<std::vector<laufergebnis>> ergebnisse(v_.punkte.size(), std::vector<laufergebnis>(static_cast<std::size_t>(n)));
    std::vector<std::pair<std::size_t, int32_t>> auftraege;
    for (std::size_t k = 0; k < v_.punkte.size(); ++k) {
      for (int32_t i = 1; i <= n; ++i) auftraege.emplace_back(k, i);
    }
    rechnen(auftraege, std::vector<int32_t>(v_.punkte.size(), 0), [&](std::size_t k, int32_t i) -> laufergebnis& {
      return ergebnisse[k][static_cast<std::size_t>(i - 1)];
    });
    return ergebnisse;
  }

  // n replications of point k numbered past every replication computed so
  // far, so their seeds are new to the whole experiment.
  std::vector<laufergebnis> frische(std::size_t k, int32_t n) {
    const int32_t ab = hoechster_;
    std::vector<laufergebnis> ergebnisse(static_cast<std::size_t>(n));
    std::vector<std::pair<std::size_t, int32_t>> auftraege;
    for (int32_t j = 1; j <= n; ++j) auftraege.emplace_back(k, ab + j);
    rechnen(auftraege, e_.einschwingtage, [&](std::size_t, int32_t i) -> laufergebnis& {
      return ergebnisse[static_cast<std::size_t>(i - ab - 1)];
    });
    return ergebnisse;
  }
  int32_t hoechster() const { return hoechster_; }

private:
  template <typename ziel>
  void rechnen(const std::vector<std::pair<std::size_t, int32_t>>& auftraege, const std::vector<int32_t>& tage, ziel platz) {
    for (const auto& [k, i] : auftraege) hoechster_ = std::max(hoechster_, i);
    const std::size_t vorher = e_.gerechnet;
    geplant_ += auftraege.size();
    auto lauf = [&](std::size_t n) {
      if (abbruch_ != nullptr && abbruch_->load(std::memory_order_relaxed)) throw versuchabgebrochen{};
      const auto [k, i] = auftraege[n];
      laufauftrag a;
      a.punkt = v_.punkte[k];
      a.startwert = e_.laufstartwert(i);
      a.laufnummer = i;
      a.stopp = v_.stopp;
      a.einschwingtage = tage[k];
      a.tagesreihen = i <= welchlaeufe_ || v_.allereihen;
      a.quantile = v_.quantile;
      a.einzelwerte = v_.einzelwerte && i <= welchlaeufe_;
      try {
        // Each run writes only its own slot.
        platz(k, i) = punktlaufen(a);
      } catch (const fehler& f) {
        throw fehler("Lauf " + zahlzutext(i) + " von " + e_.name(k) + " (Startwert " +
                                std::to_string(a.startwert) + "): " + f.what());
      }
    };
    parallelausfuehren(auftraege.size(), threads_, lauf, [&](std::size_t erledigt) {
      if (fortschritt_) fortschritt_(vorher + erledigt, geplant_);
    });
    e_.gerechnet += auftraege.size();
  }

  const versuchsvorgabe& v_;
  vergleichsergebnis& e_;
  unsigned threads_;
  const versuchsfortschritt& fortschritt_;
  const std::atomic<bool>* abbruch_;
  int32_t welchlaeufe_;
  std::size_t geplant_ = 0;
  int32_t hoechster_ = 0; // the highest replication number computed
};

// Day by day, the mean over the first n replications of the given points.
std::vector<double> welchmitteln(std::span<const std::vector<laufergebnis>> ergebnisse, int32_t n) {
  std::vector<double> reihe;
  std::size_t anzahl = 0;
  for (const auto& punkt : ergebnisse) {
    for (int32_t i = 0; i < n && static_cast<std::size_t>(i) < punkt.size(); ++i) {
      const std::vector<double>& tage = punkt[static_cast<std::size_t>(i)].mess.tagesschlange[0];
      reihe.resize(std::max(reihe.size(), tage.size()), 0.0);
      for (std::size_t d = 0; d < tage.size(); ++d) reihe[d] += tage[d];
      ++anzahl;
    }
  }
  for (double& w : reihe) w /= static_cast<double>(std::max<std::size_t>(anzahl, 1));
  return reihe;
}

// Replications added to a count of n in one round: an eighth more, since
// what a round computes past a decision is dropped.
int32_t schritt(int32_t n) { return std::max(1, n / 8); }

// The next count to compute for a point that misses the precision: a step,
// or up to the count its interval suggests (at most half as many again:
// the suggestion is noisy), never past the cap.
int32_t naechstesziel(const std::vector<laufergebnis>& laeufe, const versuchsvorgabe& v) {
  const auto n = static_cast<int32_t>(laeufe.size());
  int32_t ziel = n + schritt(n);
  if (n >= 2) {
    std::vector<double> werte;
    for (const laufergebnis& l : laeufe) werte.push_back(v.ziel.wert(l));
    const schaetzung s = mittelschaetzen(werte);
    const double gewuenscht = *v.genauigkeit / 100.0 * std::fabs(s.mittel);
    // The wider side of the interval is the one the rule waits for.
    if (gewuenscht > 0.0) {
      const double noetig = n * (s.halbbreite / gewuenscht) * (s.halbbreite / gewuenscht) + genauigkeitvorausschau;
      if (noetig > ziel) ziel = static_cast<int32_t>(std::min<double>(1.5 * n, std::ceil(noetig)));
    }
  }
  return std::min(ziel, v.hoechstens);
}

} // namespace

int32_t ersterunde(const versuchsvorgabe& v) {
  if (v.laeufe) return *v.laeufe;
  // The precision rule cannot hold before its interval stops warning and
  // the look-ahead has passed; the selection needs its whole first stage.
  const int32_t genau = std::max(genauigkeitmindestlaeufe, intervallmindestlaeufe + genauigkeitvorausschau);
  return std::min(v.hoechstens, v.bester ? std::max(genau, auswahlerststufe) : genau);
}

vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, unsigned threads, const versuchsfortschritt& fortschritt,
                                  const std::atomic<bool>* abbruch) {
  vergleichsergebnis e;
  e.punkte = v.punkte;
  e.konfigurationszahl = v.konfigurationszahl;
  e.schichtbeginnzahl = v.schichtbeginnzahl;
  e.verkehrzahl = v.verkehrzahl;
  e.startwert = v.startwert;
  e.stopp = {v.stopp.tag, v.stopp.stunde, v.stopp.minute};
  e.festelaeufe = v.laeufe;
  e.genauigkeit = v.genauigkeit;
  e.hoechstens = v.laeufe ? *v.laeufe : v.hoechstens;
  e.ziel = v.ziel;
  e.quantile = v.quantile;
  e.ergebnisse.resize(v.punkte.size());
  e.gekappt.assign(v.punkte.size(), false);

  const std::size_t k = v.punkte.size();
  const int32_t n0 = ersterunde(v);
  e.welchlaeufe = std::min(n0, welchhoechstens);
  rechner r(v, e, threads, fortschritt, abbruch, e.welchlaeufe);

  e.einschwingenautomatisch = v.einschwingenautomatisch;
  e.einschwingtage.assign(k, v.einschwingtage);
  e.einschwinggrenze.assign(k, false);
  if (v.einschwingenautomatisch) {
    // The warm-up must be known before a run begins its statistics anew,
    // so a pilot pass of the first replications shows the queue's course;
    // each point settles at its own pace (lazy crews and priorities later).
    const std::vector<std::vector<laufergebnis>> pilot = r.pilot(e.welchlaeufe);
    e.welchreihe = welchmitteln(pilot, e.welchlaeufe);
    for (std::size_t p = 0; p < k; ++p) {
      const std::vector<double> reihe = welchmitteln(std::span(pilot).subspan(p, 1), e.welchlaeufe);
      e.einschwingtage[p] = mser5(reihe);
      e.einschwinggrenze[p] = e.einschwingtage[p] > 0 && e.einschwingtage[p] == mser5grenze(reihe.size());
    }
  }

  if (v.laeufe) {
    r.runde(std::vector<int32_t>(k, *v.laeufe));
  } else {
    std::optional<kimnelson> auswahl;
    if (v.bester) auswahl.emplace(static_cast<int32_t>(k), *v.bester, 0.05, auswahlerststufe);
    std::vector<int32_t> genauab(k, 0); // the count at which the precision holds; 0 not yet
    std::vector<int32_t> geprueft(k, 0);
    std::vector<int32_t> ziel(k, n0);
    for (;;) {
      r.runde(ziel);
      if (v.genauigkeit) {
        for (std::size_t p = 0; p < k; ++p) {
          std::vector<double> werte;
          for (const laufergebnis& l : e.ergebnisse[p]) werte.push_back(v.ziel.wert(l));
          for (int32_t m = std::max(geprueft[p] + 1, n0); genauab[p] == 0 && m <= e.laufzahl(p); ++m) {
            if (genauigkeiterreicht(std::span<const double>(werte).first(static_cast<std::size_t>(m)),
                                    *v.genauigkeit / 100.0, genauigkeitvorausschau)) {
              genauab[p] = m;
            }
          }
          geprueft[p] = e.laufzahl(p);
        }
      }
      // The selection takes replication after replication while every point
      // in the race has it.
      while (auswahl && !auswahl->fertig() && auswahl->runde() < v.hoechstens) {
        const int32_t naechste = auswahl->runde() + 1;
        std::vector<double> werte(k, std::numeric_limits<double>::quiet_NaN());
        bool alleda = true;
        for (int32_t p : auswahl->aktive()) {
          const auto q = static_cast<std::size_t>(p);
          if (e.laufzahl(q) < naechste) {
            alleda = false;
            break;
          }
          werte[q] = v.ziel.wert(e.lauf(q, naechste));
        }
        if (!alleda) break;
        auswahl->hinzufuegen(werte);
      }
      bool weiter = false;
      for (std::size_t p = 0; p < k; ++p) {
        const bool fuergenauigkeit = v.genauigkeit && genauab[p] == 0 && e.laufzahl(p) < v.hoechstens;
        const bool fuerauswahl = auswahl && !auswahl->fertig() && auswahl->runde() < v.hoechstens &&
                                 auswahl->aktiv(static_cast<int32_t>(p));
        ziel[p] = fuergenauigkeit ? naechstesziel(e.ergebnisse[p], v) : 0;
        // The selection waits for its slowest point, so a point ahead of it
        // (for the precision) gets nothing more for the selection.
        if (fuerauswahl) ziel[p] = std::max(ziel[p], std::min(v.hoechstens, auswahl->runde() + schritt(auswahl->runde())));
        weiter = weiter || ziel[p] > e.laufzahl(p);
      }
      if (!weiter) break;
    }
    // What each point keeps: what its own decisions needed.
    for (std::size_t p = 0; p < k; ++p) {
      int32_t behalten = n0;
      if (v.genauigkeit) {
        e.gekappt[p] = genauab[p] == 0;
        behalten = std::max(behalten, e.gekappt[p] ? v.hoechstens : genauab[p]);
      }
      if (auswahl) behalten = std::max(behalten, auswahl->laeufe(static_cast<int32_t>(p)));
      e.ergebnisse[p].resize(static_cast<std::size_t>(std::min(behalten, e.laufzahl(p))));
    }
    if (auswahl) {
      auswahlergebnis a;
      a.abstand = *v.bester;
      a.abgeschlossen = auswahl->fertig();
      a.gewaehlt = static_cast<std::size_t>(auswahl->ausgewaehlt());
      for (int32_t p : auswahl->ununterscheidbar()) a.ununterscheidbar.push_back(static_cast<std::size_t>(p));
      for (std::size_t p = 0; p < k; ++p) a.ausgeschiedenbei.push_back(auswahl->ausgeschiedenbei(static_cast<int32_t>(p)));
      a.runden = auswahl->runde();
      if (k > 1) {
        // The selected point won because its sample mean came out low, so
        // that mean is biased low; fresh replications are not.
        a.bestaetigungsstartwert = e.laufstartwert(r.hoechster() + 1);
        a.bestaetigung = r.frische(a.gewaehlt, std::max(n0, e.laufzahl(a.gewaehlt)));
      }
      e.auswahl = std::move(a);
    }
  }
  if (!v.einschwingenautomatisch) e.welchreihe = welchmitteln(e.ergebnisse, e.welchlaeufe);
  for (std::size_t p = 0; p < k; ++p) {
    std::vector<std::vector<double>> reihen;
    for (int32_t i = 1; i <= std::min(e.welchlaeufe, e.laufzahl(p)); ++i) reihen.push_back(e.lauf(p, i).mess.tagesschlange[0]);
    e.waechst.push_back(schlangewaechst(reihen));
  }
  return e;
}

} // namespace vellmark
