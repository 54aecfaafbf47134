#include "versuchsablauf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>

#include "auftragsrechnung.h"
#include "auswahl.h"
#include "einschwingen.h"
#include "genauigkeit.h"
#include "kennzahlen.h"
#include "konvertierung.h"
#include "parallellauf.h"
#include "punktlauf.h"
#include "wachstum.h"
#include "zeittexte.h"

namespace vellmark {

namespace {

// Without --einschwingen auto the Welch plot averages this many first
// replications of every point at most; more add little to the picture of the warm-up.
constexpr int32_t welchhoechstens = 10;

// The first runs' daily queue (all types), summed day by day over the
// runs of every point and of each point, for the Welch plot and the
// warm-up. The threads finish runs in any order; the sums take them in the
// order of (point, run), so that they round as one pass in that order
// would, and keep a run's series only until the runs before it are in.
class welchsammler {
public:
  welchsammler(std::size_t punkte, int32_t laeufe, bool jepunkt) : laeufe_(laeufe), jepunkt_(jepunkt ? punkte : 0) {}

  void abgeben(std::size_t k, int32_t i, std::vector<double> reihe) {
    const std::lock_guard<std::mutex> lock(sperre_);
    wartend_.emplace(k * static_cast<std::size_t>(laeufe_) + static_cast<std::size_t>(i - 1), std::move(reihe));
    for (auto n = wartend_.find(naechste_); n != wartend_.end(); n = wartend_.find(naechste_)) {
      dazu(alle_, n->second);
      if (!jepunkt_.empty()) dazu(jepunkt_[naechste_ / static_cast<std::size_t>(laeufe_)], n->second);
      wartend_.erase(n);
      ++naechste_;
    }
  }

  // Day by day, the mean over the runs of every point, or of point k.
  std::vector<double> mittel() const { return alle_.mittel(); }
  std::vector<double> mittel(std::size_t k) const { return jepunkt_[k].mittel(); }

private:
  struct summe {
    std::vector<double> tage;
    std::size_t anzahl = 0;
    std::vector<double> mittel() const {
      std::vector<double> m = tage;
      for (double& w : m) w /= static_cast<double>(std::max<std::size_t>(anzahl, 1));
      return m;
    }
  };
  static void dazu(summe& s, const std::vector<double>& reihe) {
    s.tage.resize(std::max(s.tage.size(), reihe.size()), 0.0);
    for (std::size_t d = 0; d < reihe.size(); ++d) s.tage[d] += reihe[d];
    ++s.anzahl;
  }

  int32_t laeufe_;
  std::mutex sperre_;
  std::size_t naechste_ = 0;
  std::map<std::size_t, std::vector<double>> wartend_;
  summe alle_;
  std::vector<summe> jepunkt_;
};

// The growth judgement on the replications point p has so far.
wachstumsschaetzung punktwachstum(const vergleichsergebnis& e, std::size_t p) {
  std::vector<wachstumsbefund> befunde;
  befunde.reserve(e.ergebnisse[p].size());
  for (const laufergebnis& l : e.ergebnisse[p]) befunde.push_back(l.mess.wachstum);
  return wachstumbeurteilen(befunde);
}

bool punktwaechst(const vergleichsergebnis& e, std::size_t p) {
  return punktwachstum(e, p).urteil == wachstumsurteil::waechst;
}

// Where the runs are computed: here on threads, or by quelle.
struct rechenweg {
  unsigned threads = 1;
  const versuchsfortschritt* fortschritt = nullptr;
  const std::atomic<bool>* abbruch = nullptr;
  laufquelle* quelle = nullptr;
};

class rechner {
public:
  // Replications 1..welchlaeufe hand their daily queue to the Welch sums
  // (and keep their single waiting times when asked for).
  rechner(const versuchsvorgabe& v, vergleichsergebnis& e, const rechenweg& w, int32_t welchlaeufe)
      : v_(v), e_(e), weg_(w), welchlaeufe_(welchlaeufe), geplant_(e.gerechnet) {}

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
    rechnen(
        auftraege, e_.einschwingtage,
        [this](std::size_t k, int32_t i) -> laufergebnis& { return e_.ergebnisse[k][static_cast<std::size_t>(i - 1)]; },
        welch_, true);
  }

  // Where the first replications of the rounds put their days (none: only
  // their growth is judged).
  void welchsetzen(welchsammler* s) { welch_ = s; }

  // n replications of point k numbered past every replication computed so
  // far, so their seeds are new to the whole experiment.
  std::vector<laufergebnis> frische(std::size_t k, int32_t n) {
    const int32_t ab = hoechster_;
    std::vector<laufergebnis> ergebnisse(static_cast<std::size_t>(n));
    std::vector<std::pair<std::size_t, int32_t>> auftraege;
    for (int32_t j = 1; j <= n; ++j) auftraege.emplace_back(k, ab + j);
    rechnen(
        auftraege, e_.einschwingtage,
        [&](std::size_t, int32_t i) -> laufergebnis& { return ergebnisse[static_cast<std::size_t>(i - ab - 1)]; },
        nullptr, false);
    return ergebnisse;
  }
  int32_t hoechster() const { return hoechster_; }

private:
  template <typename ziel>
  void rechnen(const std::vector<std::pair<std::size_t, int32_t>>& auftraege, const std::vector<int32_t>& tage,
               ziel platz, welchsammler* sammler, bool fuerreihen) {
    for (const auto& [k, i] : auftraege) hoechster_ = std::max(hoechster_, i);
    const std::size_t vorher = e_.gerechnet;
    geplant_ += auftraege.size();
    std::vector<bestellung> stapel;
    stapel.reserve(auftraege.size());
    for (const auto& [k, i] : auftraege) {
      bestellung b;
      b.punkt = v_.punkte[k];
      b.startwert = e_.laufstartwert(i);
      b.laufnummer = i;
      b.stopp = v_.stopp;
      b.einschwingtage = tage[k];
      b.quantile = v_.quantile;
      b.einzelwerte = v_.einzelwerte && i <= welchlaeufe_;
      // The replications that follow their days for the Welch plot anyway
      // are judged for growth too: the verdict pools them, and the runs
      // past them keep the engine's run without an observer.
      b.reihe = sammler != nullptr && i <= welchlaeufe_;
      b.befund = fuerreihen && i <= welchlaeufe_;
      stapel.push_back(b);
    }
    const auto lauffehler = [&](std::size_t n, const std::string& text) {
      const auto [k, i] = auftraege[n];
      return fehler("Lauf " + zahlzutext(i) + " von " + e_.name(k) + " (Startwert " +
                    std::to_string(stapel[n].startwert) + "): " + text);
    };
    // Each run writes only its own slot.
    const auto uebernehmen = [&](std::size_t n, antwort a) {
      if (!a.fehlertext.empty()) throw lauffehler(n, a.fehlertext);
      const auto [k, i] = auftraege[n];
      platz(k, i) = std::move(a.ergebnis);
      if (stapel[n].reihe) sammler->abgeben(k, i, std::move(a.schlange));
    };
    if (weg_.quelle != nullptr) {
      std::vector<antwort> antworten = weg_.quelle->beantworten(stapel);
      for (std::size_t n = 0; n < stapel.size(); ++n) uebernehmen(n, std::move(antworten[n]));
    } else {
      parallelausfuehren(
          stapel.size(), weg_.threads,
          [&](std::size_t n) {
            if (weg_.abbruch != nullptr && weg_.abbruch->load(std::memory_order_relaxed)) throw versuchabgebrochen{};
            const auto [k, i] = auftraege[n];
            const std::unique_ptr<tagesempfaenger> weiter =
                fuerreihen && e_.reihen ? e_.reihen->fuerlauf(k, i) : std::unique_ptr<tagesempfaenger>();
            rechenumstand u;
            u.weiter = weiter.get();
            antwort a;
            try {
              a = auftragrechnen(stapel[n], u);
            } catch (const fehler& f) {
              throw lauffehler(n, f.what());
            }
            uebernehmen(n, std::move(a));
          },
          [&](std::size_t erledigt) {
            if (*weg_.fortschritt) (*weg_.fortschritt)(vorher + erledigt, geplant_);
          });
    }
    e_.gerechnet += auftraege.size();
  }

  const versuchsvorgabe& v_;
  vergleichsergebnis& e_;
  const rechenweg& weg_;
  int32_t welchlaeufe_;
  welchsammler* welch_ = nullptr;
  std::size_t geplant_ = 0;
  int32_t hoechster_ = 0; // the highest replication number computed
};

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
    const std::vector<double> werte = v.ziel.werte(laeufe);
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

// The result before any run: the plan, the rules and the warm-up as given.
vergleichsergebnis leeresergebnis(const versuchsvorgabe& v) {
  vergleichsergebnis e;
  static_cast<versuchsvorgabe&>(e) = v;
  e.ergebnisse.resize(v.punkte.size());
  if (v.allereihen) e.reihen = std::make_shared<tagesablage>();
  e.gekappt.assign(v.punkte.size(), false);
  e.welchlaeufe = std::min(ersterunde(v), welchhoechstens);
  e.einschwingtage.assign(v.punkte.size(), v.festeeinschwingtage());
  e.einschwinggrenze.assign(v.punkte.size(), false);
  return e;
}

// The warm-up must be known before a run begins its statistics anew, so a
// pilot of many replications from the empty harbour, longer than the runs,
// gives each point's mean queue day by day and the day it settles
// (einschwingtag). The day from one half of the pilot against the other
// shows how sure it is; only where every point's day is that sure do the
// points keep their own. Otherwise every point cuts the first half of its
// runs: the model's mean queue is heavy-tailed and creeps for years, so a
// day the pilot cannot place wanders by months from seed to seed, while
// half the run is the same for every seed and, where the run is at least
// twice the day the pilot found, later than it.
constexpr int32_t pilotlaeufe = 1000;
// Three years at least, three times the run where that is longer, but no
// more than ten years (the pilot keeps every day of every run).
constexpr int32_t pilotmindesttage = 1096;
constexpr int32_t pilothoechsttage = 3653;

void einschwingenbestimmen(vergleichsergebnis& e, const rechenweg& weg) {
  const std::size_t k = e.punkte.size();
  // Whole days from day 1, 00:00 to the stop.
  const int32_t laufzeit = (minutenzahl(e.stopp) - tagesminuten) / tagesminuten;
  e.einschwingpilotlaeufe = pilotlaeufe;
  e.einschwingpilottage = std::clamp(3 * laufzeit, pilotmindesttage, pilothoechsttage);
  // Each point's pilot is one order; here its runs spread over the
  // threads, one point at a time, so the pilot keeps the days of one
  // point's runs.
  std::vector<bestellung> stapel(k);
  for (std::size_t p = 0; p < k; ++p) {
    stapel[p].was = bestellung::art::pilot;
    stapel[p].punkt = e.punkte[p];
    stapel[p].startwert = e.laufstartwert(1);
    stapel[p].laufnummer = pilotlaeufe;
    stapel[p].stopp = {e.einschwingpilottage + 1, 0, 0};
  }
  std::vector<antwort> antworten;
  if (weg.quelle != nullptr) antworten = weg.quelle->beantworten(stapel);
  e.einschwingbedarf.assign(k, -1);
  e.welchlaeufe = pilotlaeufe;
  e.welchreihe.clear();
  std::vector<einschwingbefund> befunde(k);
  for (std::size_t p = 0; p < k; ++p) {
    antwort a;
    if (weg.quelle != nullptr) {
      a = std::move(antworten[p]);
    } else {
      rechenumstand u;
      u.threads = weg.threads;
      u.abbruch = weg.abbruch;
      u.fortschritt = [&](std::size_t erledigt) {
        if (*weg.fortschritt) (*weg.fortschritt)(e.gerechnet + erledigt, k * static_cast<std::size_t>(pilotlaeufe));
      };
      a = auftragrechnen(stapel[p], u);
    }
    if (!a.fehlertext.empty()) throw fehler(a.fehlertext);
    e.gerechnet += static_cast<std::size_t>(pilotlaeufe);
    const std::vector<double>& mittel = a.pilot.mittel;
    e.welchreihe.resize(std::max(e.welchreihe.size(), mittel.size()), 0.0);
    for (std::size_t t = 0; t < mittel.size(); ++t) e.welchreihe[t] += mittel[t] / static_cast<double>(k);
    befunde[p] = {a.pilot.tag, a.pilot.erste, a.pilot.zweite};
    e.einschwingbedarf[p] = a.pilot.tag;
  }
  const einschwingwahl wahl = einschwingenwaehlen(befunde, laufzeit);
  e.einschwinggemeinsam = wahl.gemeinsam;
  e.einschwingtage = wahl.tage;
  e.einschwinggrenze = wahl.zukurz;
}

// The decisions of the sequential mode, taken as if the replications came
// one at a time: each point's precision and the selection, and from them
// how many replications each point gets next and keeps in the end.
class entscheidungen {
public:
  entscheidungen(const versuchsvorgabe& v, vergleichsergebnis& e)
      : v_(v), e_(e), k_(v.punkte.size()), n0_(ersterunde(v)), genauab_(k_, 0), geprueft_(k_, 0), ziel_(k_, n0_) {
    if (v.bester) auswahl_.emplace(static_cast<int32_t>(k_), *v.bester, 0.05, auswahlerststufe);
  }

  // Replications each point is to have after the next round.
  const std::vector<int32_t>& ziele() const { return ziel_; }

  // After a round: the decisions its replications allow, and whether a
  // point needs more.
  bool weiter() {
    genauigkeitpruefen();
    auswahlfortsetzen();
    return naechsteziele();
  }

  // What each point keeps: what its own decisions needed.
  void kuerzen() {
    for (std::size_t p = 0; p < k_; ++p) {
      int32_t behalten = n0_;
      if (v_.genauigkeit) {
        e_.gekappt[p] = genauab_[p] == 0;
        behalten = std::max(behalten, e_.gekappt[p] ? v_.hoechstens : genauab_[p]);
      }
      if (auswahl_) behalten = std::max(behalten, auswahl_->laeufe(static_cast<int32_t>(p)));
      e_.ergebnisse[p].resize(static_cast<std::size_t>(std::min(behalten, e_.laufzahl(p))));
    }
  }

  // The selection's outcome, confirmed by fresh replications of the
  // selected point; none without a selection.
  std::optional<auswahlergebnis> auswahlbestaetigen(rechner& r) const {
    if (!auswahl_) return std::nullopt;
    auswahlergebnis a;
    a.abstand = *v_.bester;
    a.abgeschlossen = auswahl_->fertig();
    a.gewaehlt = static_cast<std::size_t>(auswahl_->ausgewaehlt());
    for (int32_t p : auswahl_->ununterscheidbar()) a.ununterscheidbar.push_back(static_cast<std::size_t>(p));
    for (int32_t p : auswahl_->gruppe()) a.gruppe.push_back(static_cast<std::size_t>(p));
    for (std::size_t p = 0; p < k_; ++p)
      a.ausgeschiedenbei.push_back(auswahl_->ausgeschiedenbei(static_cast<int32_t>(p)));
    a.runden = auswahl_->runde();
    if (k_ > 1) {
      // The selected point won because its sample mean came out low, so
      // that mean is biased low; fresh replications are not.
      a.bestaetigungsstartwert = e_.laufstartwert(r.hoechster() + 1);
      a.bestaetigung = r.frische(a.gewaehlt, std::max(n0_, e_.laufzahl(a.gewaehlt)));
    }
    return a;
  }

private:
  // The first count at which each point's precision holds, among those
  // not yet looked at.
  void genauigkeitpruefen() {
    if (!v_.genauigkeit) return;
    for (std::size_t p = 0; p < k_; ++p) {
      const std::vector<double> werte = v_.ziel.werte(e_.ergebnisse[p]);
      for (int32_t m = std::max(geprueft_[p] + 1, n0_); genauab_[p] == 0 && m <= e_.laufzahl(p); ++m) {
        if (genauigkeiterreicht(std::span<const double>(werte).first(static_cast<std::size_t>(m)),
                                *v_.genauigkeit / 100.0, genauigkeitvorausschau)) {
          genauab_[p] = m;
        }
      }
      geprueft_[p] = e_.laufzahl(p);
    }
  }

  // The selection takes replication after replication while every point
  // in the race has it. A point whose queue grows has no mean to select by:
  // it leaves the race before the first replication (its first runs, which
  // the judgement reads, are in after the first round).
  void auswahlfortsetzen() {
    if (auswahl_ && auswahl_->runde() == 0) {
      for (std::size_t p = 0; p < k_; ++p) {
        if (auswahl_->aktiven() > 1 && punktwaechst(e_, p)) auswahl_->ausschliessen(static_cast<int32_t>(p));
      }
    }
    while (auswahl_ && !auswahl_->fertig() && auswahl_->runde() < v_.hoechstens) {
      const int32_t naechste = auswahl_->runde() + 1;
      std::vector<double> werte(k_, std::numeric_limits<double>::quiet_NaN());
      for (int32_t p : auswahl_->aktive()) {
        const auto q = static_cast<std::size_t>(p);
        if (e_.laufzahl(q) < naechste) return;
        werte[q] = v_.ziel.wert(e_.lauf(q, naechste));
      }
      auswahl_->hinzufuegen(werte);
    }
  }

  // Sets the next round's counts; false when no point needs more.
  bool naechsteziele() {
    bool weiter = false;
    for (std::size_t p = 0; p < k_; ++p) {
      // A point the selection screened out needs no precision: it is not
      // the answer, and its runs were the bulk of the work.
      const bool ausgesiebt = auswahl_ && auswahl_->ausgeschiedenbei(static_cast<int32_t>(p)) != 0;
      const bool fuergenauigkeit = v_.genauigkeit && genauab_[p] == 0 && e_.laufzahl(p) < v_.hoechstens && !ausgesiebt;
      const bool fuerauswahl = auswahl_ && !auswahl_->fertig() && auswahl_->runde() < v_.hoechstens &&
                               auswahl_->aktiv(static_cast<int32_t>(p));
      ziel_[p] = fuergenauigkeit ? naechstesziel(e_.ergebnisse[p], v_) : 0;
      // The selection waits for its slowest point, so a point ahead of it
      // (for the precision) gets nothing more for the selection.
      if (fuerauswahl)
        ziel_[p] = std::max(ziel_[p], std::min(v_.hoechstens, auswahl_->runde() + schritt(auswahl_->runde())));
      weiter = weiter || ziel_[p] > e_.laufzahl(p);
    }
    return weiter;
  }

  const versuchsvorgabe& v_;
  vergleichsergebnis& e_;
  std::size_t k_;
  int32_t n0_;
  std::optional<kimnelson> auswahl_;
  std::vector<int32_t> genauab_; // the count at which the precision holds; 0 not yet
  std::vector<int32_t> geprueft_;
  std::vector<int32_t> ziel_;
};

// Rounds until every point is precise enough and the selection has ended.
void bisentschieden(const versuchsvorgabe& v, vergleichsergebnis& e, rechner& r) {
  entscheidungen d(v, e);
  do {
    r.runde(d.ziele());
  } while (d.weiter());
  d.kuerzen();
  if (std::optional<auswahlergebnis> a = d.auswahlbestaetigen(r)) e.auswahl = std::move(*a);
}

// Whether each point's harbour keeps up, from all the replications it kept.
void wachstumpruefen(vergleichsergebnis& e) {
  for (std::size_t p = 0; p < e.punkte.size(); ++p) {
    const wachstumsschaetzung s = punktwachstum(e, p);
    e.waechst.push_back(s.urteil == wachstumsurteil::waechst);
    e.wachstumunklar.push_back(s.urteil == wachstumsurteil::unklar);
  }
}

// No point whose queue grows is the answer of the selection, also when the
// judgement at the end sees more than the one the race began with.
void auswahlohnewachsende(vergleichsergebnis& e) {
  if (!e.auswahl) return;
  auswahlergebnis& a = *e.auswahl;
  const auto waechst = [&e](std::size_t k) { return e.waechst[k]; };
  std::erase_if(a.gruppe, waechst);
  std::erase_if(a.ununterscheidbar, waechst);
  if (a.gruppe.size() == 1) {
    a.gewaehlt = a.gruppe.front();
    a.gruppe.clear();
  }
  if (!waechst(a.gewaehlt)) return;
  if (a.gruppe.empty()) {
    a.abgeschlossen = false;
    return;
  }
  const auto mittel = [&e](std::size_t k) { return mittelwert(e.ziel.werte(e.ergebnisse[k])); };
  a.gewaehlt = *std::min_element(a.gruppe.begin(), a.gruppe.end(),
                                 [&](std::size_t x, std::size_t y) { return mittel(x) < mittel(y); });
}

// Replication 1 of point k once more, for its days alone.
std::function<tagesreihen(std::size_t)> ersterlaufvon(const versuchsvorgabe& v, const vergleichsergebnis& e) {
  return [punkte = v.punkte, stopp = v.stopp, startwert = e.laufstartwert(1),
          einschwingtage = e.einschwingtage](std::size_t k) {
    tagesreihen reihen;
    laufauftrag a;
    a.punkt = punkte[k];
    a.startwert = startwert;
    a.laufnummer = 1;
    a.stopp = stopp;
    a.einschwingtage = einschwingtage[k];
    a.tage = &reihen;
    punktlaufen(a);
    return reihen;
  };
}

} // namespace

int32_t ersterunde(const versuchsvorgabe& v) {
  if (v.laeufe) return *v.laeufe;
  // The precision rule cannot hold before its interval stops warning and
  // the look-ahead has passed; the selection needs its whole first stage.
  const int32_t genau = std::max(genauigkeitmindestlaeufe, intervallmindestlaeufe + genauigkeitvorausschau);
  return std::min(v.hoechstens, v.bester ? std::max(genau, auswahlerststufe) : genau);
}

namespace {

vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, const rechenweg& weg) {
  vergleichsergebnis e = leeresergebnis(v);
  if (v.einschwingenautomatisch()) einschwingenbestimmen(e, weg);
  rechner r(v, e, weg, e.welchlaeufe);
  // Without a pilot the rounds' first replications give the Welch plot.
  std::optional<welchsammler> welch;
  if (!v.einschwingenautomatisch()) r.welchsetzen(&welch.emplace(v.punkte.size(), e.welchlaeufe, false));
  if (v.laeufe) {
    r.runde(std::vector<int32_t>(v.punkte.size(), *v.laeufe));
  } else {
    bisentschieden(v, e, r);
  }
  if (welch) e.welchreihe = welch->mittel();
  wachstumpruefen(e);
  // A growing point has no steady state to warm up to; its own note says so.
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    if (e.waechst[k]) e.einschwinggrenze[k] = false;
  }
  auswahlohnewachsende(e);
  e.ersterlauf = ersterlaufvon(v, e);
  return e;
}

} // namespace

vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, unsigned threads, const versuchsfortschritt& fortschritt,
                                  const std::atomic<bool>* abbruch) {
  return versuchrechnen(v, rechenweg{threads, &fortschritt, abbruch, nullptr});
}

vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, laufquelle& quelle) {
  // Every day of every run stays with the worker that computed it.
  if (v.allereihen) throw fehler("Die Tagesreihen aller Läufe (--reihen) gibt es hier nicht");
  const versuchsfortschritt ohne;
  return versuchrechnen(v, rechenweg{1, &ohne, nullptr, &quelle});
}

} // namespace vellmark
