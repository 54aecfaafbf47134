#include "auswahl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "kennzahlen.h"

namespace vellmark {

static_assert(auswahlcharge == 5, "auswahlannahme names the batch size");
const char* const auswahlannahme =
    "Die Garantie setzt voraus, dass Mittelwerte aus je 5 Läufen annähernd normalverteilt sind und alle Punkte im "
    "selben Lauf denselben Startwert haben; sie gilt nur, wenn die Auswahl vor der Höchstzahl der Läufe endet.";

double knhquadrat(int32_t k, double alpha, int32_t n0) {
  if (k < 2 || !(alpha > 0.0 && alpha < 1.0) || n0 < 2) throw std::invalid_argument("knhquadrat");
  const double eta = 0.5 * (std::pow(2.0 * alpha / (k - 1), -2.0 / (n0 - 1)) - 1.0);
  return 2.0 * eta * (n0 - 1);
}

double knw(double delta, double hquadrat, double differenzvarianz, int32_t r) {
  if (!(delta > 0.0) || r < 1) throw std::invalid_argument("knw");
  return std::max(0.0, delta / (2.0 * r) * (hquadrat * differenzvarianz / (delta * delta) - r));
}

kimnelson::kimnelson(int32_t k, double delta, double alpha, int32_t n0, int32_t charge)
    : k_(k), delta_(delta), alpha_(alpha), charge_(charge), n0_(charge > 0 ? n0 / charge : 0), aktivzahl_(k) {
  if (k < 1) throw std::invalid_argument("Auswahl: mindestens ein Punkt nötig");
  if (!std::isfinite(delta) || !(delta > 0.0))
    throw std::invalid_argument("Auswahl: die Indifferenzzone muss größer als 0 sein");
  if (!(alpha > 0.0 && alpha < 1.0))
    throw std::invalid_argument("Auswahl: die Irrtumswahrscheinlichkeit muss zwischen 0 und 1 liegen");
  if (charge < 1) throw std::invalid_argument("Auswahl: eine Charge braucht mindestens einen Lauf");
  if (n0_ < 2) throw std::invalid_argument("Auswahl: die erste Stufe braucht mindestens zwei Chargen");
  if (k > 1) hquadrat_ = knhquadrat(k, alpha, n0_);
  const auto n = static_cast<std::size_t>(k);
  werte_.resize(n);
  summen_.assign(n, 0.0);
  ausgeschieden_.assign(n, 0);
  paare_.assign(n * (n - 1) / 2, paar{});
}

std::size_t kimnelson::paarindex(std::size_t i, std::size_t l) const {
  if (i > l) std::swap(i, l);
  const auto n = static_cast<std::size_t>(k_);
  return i * (2 * n - i - 1) / 2 + (l - i - 1);
}

void kimnelson::pruefen(int32_t punkt) const {
  if (punkt < 0 || punkt >= k_) throw std::out_of_range("Auswahl: Punkt " + std::to_string(punkt) + " gibt es nicht");
}

void kimnelson::hinzufuegen(std::span<const double> werte) {
  if (fertig()) throw std::logic_error("Auswahl: schon entschieden");
  if (werte.size() != static_cast<std::size_t>(k_)) throw std::invalid_argument("Auswahl: falsche Zahl von Werten");
  for (int32_t i = 0; i < k_; ++i) {
    if (aktiv(i) && !std::isfinite(werte[static_cast<std::size_t>(i)]))
      throw std::invalid_argument("Auswahl: Wert ist keine endliche Zahl");
  }
  for (int32_t i = 0; i < k_; ++i) {
    if (!aktiv(i)) continue;
    const auto u = static_cast<std::size_t>(i);
    werte_[u].push_back(werte[u]);
    summen_[u] += werte[u];
  }
  ++r_;
  // Screening only at the end of a batch: the procedure sees batch means.
  if (r_ % charge_ != 0) return;
  if (r_ / charge_ == n0_) ersterstufeabschliessen();
  if (r_ / charge_ >= n0_) aussieben();
}

double kimnelson::chargenmittel(std::size_t punkt, std::size_t charge) const {
  const auto b = static_cast<std::size_t>(charge_);
  double summe = 0.0;
  for (std::size_t j = charge * b; j < (charge + 1) * b; ++j) summe += werte_[punkt][j];
  return summe / static_cast<double>(b);
}

void kimnelson::ersterstufeabschliessen() {
  // Nothing is eliminated before n0; only points taken out beforehand
  // (ausschliessen) have no values.
  const auto n = static_cast<std::size_t>(k_);
  const auto n0 = static_cast<std::size_t>(n0_);
  const std::vector<int32_t> aktiv = aktive();
  std::vector<double> mittel(n * n0);
  for (int32_t p : aktiv) {
    const auto i = static_cast<std::size_t>(p);
    for (std::size_t m = 0; m < n0; ++m) mittel[i * n0 + m] = chargenmittel(i, m);
  }
  for (int32_t pi : aktiv) {
    for (int32_t pl : aktiv) {
      const auto i = static_cast<std::size_t>(pi);
      const auto l = static_cast<std::size_t>(pl);
      if (l <= i) continue;
      double mitteldifferenz = 0.0;
      for (std::size_t m = 0; m < n0; ++m) mitteldifferenz += mittel[i * n0 + m] - mittel[l * n0 + m];
      mitteldifferenz /= static_cast<double>(n0);
      double quadrate = 0.0;
      for (std::size_t m = 0; m < n0; ++m) {
        const double abweichung = mittel[i * n0 + m] - mittel[l * n0 + m] - mitteldifferenz;
        quadrate += abweichung * abweichung;
      }
      paar& p = paare_[paarindex(i, l)];
      p.erststufe = quadrate / static_cast<double>(n0 - 1);
      p.mittel = mitteldifferenz;
      p.quadrate = quadrate;
    }
  }
}

void kimnelson::varianzennachfuehren(const std::vector<int32_t>& aktiv, int32_t chargen) {
  // Welford on the batch differences of every pair still in the race
  // (i < l), with the latest batch; a constant difference keeps exactly 0.
  const auto letzte = static_cast<std::size_t>(chargen - 1);
  std::vector<double> mittel;
  for (int32_t i : aktiv) mittel.push_back(chargenmittel(static_cast<std::size_t>(i), letzte));
  for (std::size_t a = 0; a < aktiv.size(); ++a) {
    for (std::size_t b = a + 1; b < aktiv.size(); ++b) {
      paar& p = paare_[paarindex(static_cast<std::size_t>(aktiv[a]), static_cast<std::size_t>(aktiv[b]))];
      const double d = mittel[a] - mittel[b];
      const double abweichung = d - p.mittel;
      p.mittel += abweichung / chargen;
      p.quadrate += abweichung * (d - p.mittel);
    }
  }
}

void kimnelson::aussieben() {
  // Every comparison uses the points active before this screening (I_old),
  // so the order in which points go within one screening does not matter.
  const std::vector<int32_t> alt = aktive();
  const int32_t chargen = r_ / charge_;
  if (chargen > n0_) varianzennachfuehren(alt, chargen);
  std::vector<int32_t> gehen;
  for (int32_t i : alt) {
    const auto ui = static_cast<std::size_t>(i);
    const double mi = summen_[ui] / r_;
    for (int32_t l : alt) {
      if (l == i) continue;
      const auto ul = static_cast<std::size_t>(l);
      const double ml = summen_[ul] / r_;
      const paar& p = paare_[paarindex(ui, ul)];
      const double varianz = std::max(p.erststufe, p.quadrate / (chargen - 1));
      const double w = knw(delta_, hquadrat_, varianz, chargen);
      if (mi > ml + w || (w == 0.0 && mi == ml && l < i)) {
        gehen.push_back(i);
        break;
      }
    }
  }
  for (int32_t i : gehen) ausgeschieden_[static_cast<std::size_t>(i)] = r_;
  aktivzahl_ -= static_cast<int32_t>(gehen.size());
  if (aktivzahl_ > 1) blicken(chargen);
}

int32_t auswahlblick(int32_t n0, int32_t j) {
  const int32_t zweierpotenz = n0 << (j / 2);
  return j % 2 == 0 ? zweierpotenz : zweierpotenz + zweierpotenz / 2;
}

void kimnelson::blicken(int32_t chargen) {
  bool blick = false;
  for (int32_t j = 0; j < auswahlblicke && !blick; ++j) blick = auswahlblick(n0_, j) == chargen;
  if (!blick) return;
  // Every active pair has been carried along over all batches (from the
  // first stage on), so its mean is that of all r batch differences.
  const double t = tquantil(chargen - 1, 1.0 - alpha_ / ((k_ - 1) * static_cast<double>(auswahlblicke)));
  const auto grenze = [&](int32_t i, int32_t l) {
    const paar& p = paare_[paarindex(static_cast<std::size_t>(i), static_cast<std::size_t>(l))];
    return t * std::sqrt(p.quadrate / (chargen - 1) / chargen);
  };
  // d_il = Xbar_i - Xbar_l; the pair's stored mean is that of the lower
  // index minus the higher.
  const auto differenz = [&](int32_t i, int32_t l) {
    const double d = paare_[paarindex(static_cast<std::size_t>(i), static_cast<std::size_t>(l))].mittel;
    return i < l ? d : -d;
  };
  const std::vector<int32_t> alt = aktive();
  std::vector<int32_t> gehen;
  for (int32_t i : alt) {
    for (int32_t l : alt) {
      if (l != i && differenz(i, l) - grenze(i, l) > 0.0) {
        gehen.push_back(i);
        break;
      }
    }
  }
  for (int32_t i : gehen) ausgeschieden_[static_cast<std::size_t>(i)] = r_;
  aktivzahl_ -= static_cast<int32_t>(gehen.size());
  if (aktivzahl_ < 2) return;
  const std::vector<int32_t> neu = aktive();
  for (std::size_t a = 0; a < neu.size(); ++a) {
    for (std::size_t b = a + 1; b < neu.size(); ++b) {
      if (!(std::fabs(differenz(neu[a], neu[b])) + grenze(neu[a], neu[b]) < delta_)) return;
    }
  }
  gruppe_ = true;
}

void kimnelson::ausschliessen(int32_t punkt) {
  pruefen(punkt);
  if (r_ > 0) throw std::logic_error("Auswahl: schon begonnen");
  const auto u = static_cast<std::size_t>(punkt);
  if (ausgeschieden_[u] != 0) return;
  if (aktivzahl_ == 1) throw std::logic_error("Auswahl: kein Punkt bliebe übrig");
  ausgeschieden_[u] = -1;
  --aktivzahl_;
}

std::vector<int32_t> kimnelson::gruppe() const { return gruppe_ ? aktive() : std::vector<int32_t>{}; }

int32_t kimnelson::punkte() const { return k_; }
int32_t kimnelson::runde() const { return r_; }
int32_t kimnelson::aktiven() const { return aktivzahl_; }
bool kimnelson::fertig() const { return aktivzahl_ == 1 || gruppe_; }

bool kimnelson::aktiv(int32_t punkt) const {
  pruefen(punkt);
  return ausgeschieden_[static_cast<std::size_t>(punkt)] == 0;
}

std::vector<int32_t> kimnelson::aktive() const {
  std::vector<int32_t> aus;
  for (int32_t i = 0; i < k_; ++i) {
    if (aktiv(i)) aus.push_back(i);
  }
  return aus;
}

int32_t kimnelson::ausgewaehlt() const {
  if (k_ == 1) return 0;
  if (r_ == 0) throw std::logic_error("Auswahl: noch kein Lauf");
  int32_t beste = -1;
  for (int32_t i : aktive()) {
    if (beste < 0 || mittel(i) < mittel(beste)) beste = i;
  }
  return beste;
}

int32_t kimnelson::ausgeschiedenbei(int32_t punkt) const {
  pruefen(punkt);
  return ausgeschieden_[static_cast<std::size_t>(punkt)];
}

int32_t kimnelson::laeufe(int32_t punkt) const {
  pruefen(punkt);
  return static_cast<int32_t>(werte_[static_cast<std::size_t>(punkt)].size());
}

double kimnelson::mittel(int32_t punkt) const {
  const int32_t n = laeufe(punkt);
  if (n == 0) return std::numeric_limits<double>::quiet_NaN();
  return summen_[static_cast<std::size_t>(punkt)] / n;
}

std::vector<int32_t> kimnelson::ununterscheidbar() const {
  std::vector<int32_t> aus;
  if (k_ == 1 || r_ == 0 || fertig()) return aus;
  const int32_t b = ausgewaehlt();
  const std::vector<double>& bester = werte_[static_cast<std::size_t>(b)];
  // Only points still in the race: an eliminated one was told apart by the
  // procedure itself. Every active point has all r_ replications.
  for (int32_t i : aktive()) {
    if (i == b) continue;
    const std::vector<double>& eigene = werte_[static_cast<std::size_t>(i)];
    if (r_ < 2 || differenzschaetzen(eigene, bester).unten < delta_) aus.push_back(i);
  }
  return aus;
}

double kimnelson::differenzvarianz(int32_t i, int32_t l) const {
  pruefen(i);
  pruefen(l);
  if (i == l) return 0.0;
  return paare_[paarindex(static_cast<std::size_t>(i), static_cast<std::size_t>(l))].erststufe;
}

double kimnelson::hquadrat() const { return hquadrat_; }

} // namespace vellmark
