#pragma once
// Selecting the point with the smallest mean by the fully sequential
// indifference-zone procedure of Kim and Nelson (2001), valid under common
// random numbers: every point sees the same seed in replication j, and the
// procedure works with the variances of the pairwise differences, which CRN
// makes small.
//
// With k points, indifference zone delta > 0, confidence 1 - alpha and a
// first stage of n0 replications:
//   eta  = 1/2 * [ (2 alpha / (k - 1))^(-2 / (n0 - 1)) - 1 ]
//   h^2  = 2 eta (n0 - 1)
//   S^2_il = 1 / (n0 - 1) * sum_{j=1..n0} (X_ij - X_lj - [Xbar_i(n0) - Xbar_l(n0)])^2
//            (first stage only, fixed from then on)
//   W_il(r) = max{ 0, delta / (2 r) * (h^2 S^2_il / delta^2 - r) }
// From r = n0 on, after each replication r (all active points have r
// values), with I_old the points active before this screening, point i in
// I_old is eliminated when for some l in I_old, l != i,
//   Xbar_i(r) > Xbar_l(r) + W_il(r),
// (the smallest mean is wanted; for the largest the sign turns). The
// procedure ends when one point is left. With probability at least
// 1 - alpha it is the best or within delta of the best, for normal outputs
// with any variances and correlations between the points.
//
// Ties: when W_il(r) = 0 and Xbar_i(r) = Xbar_l(r) exactly (two points that
// give identical outputs under CRN, so S^2_il = 0), the later point (i > l)
// is eliminated; otherwise such twins would run to the cap, and either of
// them is an equally right choice.
#include <cstdint>
#include <span>
#include <vector>

namespace vellmark {

// First-stage replications: Kim and Nelson's own experiments use ten. Fewer
// inflate h^2 and so the replications needed (k = 144, alpha = 0.05: h^2 is
// about 147 with n0 = 5, 36 with 10, 22 with 20); more are spent on every
// point, the clearly bad ones included, before any can go.
constexpr int32_t auswahlerststufe = 10;

// h^2 as above; k >= 2, 0 < alpha < 1, n0 >= 2, else std::invalid_argument.
double knhquadrat(int32_t k, double alpha, int32_t n0);

// W_il(r) as above from h^2, S^2_il, delta > 0 and r >= 1.
double knw(double delta, double hquadrat, double differenzvarianz, int32_t r);

class kimnelson {
public:
  // k >= 1 points (0..k-1), delta > 0 and finite (same unit as the values),
  // 0 < alpha < 1, n0 >= 2; otherwise std::invalid_argument with a German
  // message. k = 1 is finished at once with point 0 selected.
  kimnelson(int32_t k, double delta, double alpha = 0.05, int32_t n0 = auswahlerststufe);

  // One replication: werte[i] is point i's value; werte.size() must be k.
  // Only the active points' entries are read (eliminated ones may hold
  // anything, NaN included). Screens once r >= n0. Throws
  // std::invalid_argument on a wrong size or a non-finite active value, and
  // std::logic_error when already finished; the state is unchanged then.
  void hinzufuegen(std::span<const double> werte);

  int32_t punkte() const;   // k
  int32_t runde() const;    // r: replications fed so far
  bool fertig() const;      // one point left
  bool aktiv(int32_t punkt) const;
  std::vector<int32_t> aktive() const; // ascending

  // The selected point: the one left when finished; before that (stopped
  // by a cap) the active point with the smallest sample mean, the lower
  // index on a tie. Throws std::logic_error when k > 1 and nothing was fed.
  int32_t ausgewaehlt() const;

  // The replication count r at whose screening the point was eliminated;
  // 0 while it is active.
  int32_t ausgeschiedenbei(int32_t punkt) const;

  // Replications the point received (r while active, its elimination count
  // afterwards), its sample mean over them (NaN with none).
  int32_t laeufe(int32_t punkt) const;
  double mittel(int32_t punkt) const;

  // The points (ascending, not the selected one) that cannot be told apart
  // from the selected point b within delta: the paired difference of the
  // sample means over the replications both have,
  //   Xbar_i(n_i) - Xbar_b(n_i) with n_i = laeufe(i),
  // is below delta. They are, as far as the data say, not worse than the
  // selection by delta or more, so the guarantee does not rank them.
  std::vector<int32_t> ununterscheidbar() const;

  // S^2_il from the first stage (0 before r reaches n0) and h^2.
  double differenzvarianz(int32_t i, int32_t l) const;
  double hquadrat() const;

private:
  void pruefen(int32_t punkt) const;
  void ersterstufeabschliessen();
  void aussieben();

  int32_t k_;
  double delta_;
  int32_t n0_;
  double hquadrat_ = 0.0;
  int32_t r_ = 0;
  std::vector<std::vector<double>> werte_;  // per point, in replication order
  std::vector<double> summen_;              // per point
  std::vector<int32_t> ausgeschieden_;      // per point, 0 = active
  std::vector<double> s2_;                  // k x k, row-major
  int32_t aktivzahl_;
};

} // namespace vellmark
