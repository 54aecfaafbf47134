#pragma once
// Selecting the point with the smallest mean by the fully sequential
// indifference-zone procedure of Kim and Nelson (2001), valid under common
// random numbers: every point sees the same seed in replication j, and the
// procedure works with the variances of the pairwise differences, which CRN
// makes small.
//
// With k points, indifference zone delta > 0, confidence 1 - alpha and a
// first stage of n0 observations (batch means, see auswahlcharge; r counts
// them too):
//   eta  = 1/2 * [ (2 alpha / (k - 1))^(-2 / (n0 - 1)) - 1 ]
//   h^2  = 2 eta (n0 - 1)
//   S^2_il = 1 / (n0 - 1) * sum_{j=1..n0} (X_ij - X_lj - [Xbar_i(n0) - Xbar_l(n0)])^2
//            (first stage only, fixed from then on)
//   W_il(r) = max{ 0, delta / (2 r) * (h^2 S^2_il / delta^2 - r) }
//   (here with max{S^2_il, the variance over all r batches}, see below)
// From r = n0 on, after each replication r (all active points have r
// values), with I_old the points active before this screening, point i in
// I_old is eliminated when for some l in I_old, l != i,
//   Xbar_i(r) > Xbar_l(r) + W_il(r),
// (the smallest mean is wanted; for the largest the sign turns). The
// procedure ends when one point is left (or with a subset, below). With probability at least
// 1 - alpha it is the best or within delta of the best, for normal outputs
// with any variances and correlations between the points.
//
// Screening and ending with a subset. The triangle's intercept grows with
// 1 / delta, so with a small delta even clearly worse points stay long, and
// the triangles of points within delta of each other close only at
// h^2 S^2_il / delta^2 batches, often past any cap. So at a few fixed looks
// (auswahlblick: n0, 1.5 n0, 2 n0, 3 n0, ... batches, L = auswahlblicke of
// them) every active pair (i, l) also gets a bound: with d_il the mean of
// their batch differences over all r batches, s_il their standard
// deviation and t the (1 - alpha / ((k - 1) L)) quantile of Student's t
// with r - 1 degrees of freedom,
//   point i leaves when  d_il - t s_il / sqrt(r) > 0  for an active l
//   (shown worse than l, however small delta is), and then
//   the race ends with the subset of the active points when
//   |d_il| + t s_il / sqrt(r) < delta  for every pair of them.
// These are the one-sided bounds of multiple comparisons with the best
// (Hsu 1984) made sequential by Bonferroni over the L fixed looks (a
// repeated significance test, Jennison and Turnbull 2000, ch. 2). For the
// best b and any other point x both rules fail only in one event, the
// one-sided bound of the difference d_bx - (mu_b - mu_x) exceeding
// t s / sqrt(r) at some look, which for normal batch means has probability
// at most alpha / (k - 1) over the L looks; so with probability at least
// 1 - alpha the bounds never drop the best, and every point of a subset
// that holds it is less than delta worse than it. The best leaves the race
// otherwise only by the triangle, which the guarantee of Kim and Nelson
// lets happen only in favour of a point less than delta worse than it.
// The bounds spend their own alpha beside the triangle's (the two
// guarantees are stated separately, each at 1 - alpha).

// Ties: when W_il(r) = 0 and Xbar_i(r) = Xbar_l(r) exactly (two points that
// give identical outputs under CRN, so S^2_il = 0), the later point (i > l)
// is eliminated; otherwise such twins would run to the cap, and either of
// them is an equally right choice.
#include <cstdint>
#include <span>
#include <vector>

namespace vellmark {

// The procedure runs on batch means: the mean of auswahlcharge consecutive
// replications counts as one observation, with n0 = auswahlerststufe /
// auswahlcharge = 10 batches in the first stage (Kim and Nelson's own
// experiments use ten), and each pair's variance is the larger of its
// first-stage S^2 and that of all batches so far.
// Why: one-year waiting times are skewed (skewness about 2, excess
// kurtosis about 8), so a first-stage variance from ten single
// replications is often far too small. In the least favourable case built
// from real output (bench/sicherheit, 1000 resamplings) the classic
// procedure selected right with probability 0.90 for six configurations
// 600 minutes apart (0.93 with synchronous draws). Batch means of five fix
// the short races (0.97 to 1.00); in long races (thousands of replications
// without a cap, D = 60) a first-stage S^2 that came out too small still
// ended 5 to 6 % of them wrongly, which the variance carried along fixes:
// 0.97 to 1.00 in every case, 2, 6 and 24 points, either draw order. The
// variance update alone, on single replications, left six points 600
// minutes apart at 0.93 with synchronous draws. Taking the larger variance
// never narrows the race below the classic procedure's, so its guarantee
// for normal output stays.
constexpr int32_t auswahlcharge = 5;
constexpr int32_t auswahlerststufe = 10 * auswahlcharge;

// The looks at which points are screened by their bounds and the race may
// end with a subset: after n0, 1.5 n0, 2 n0, 3 n0, 4 n0, 6 n0, ... batches
// (auswahlblick), fifteen of them (50 to 6400 replications with the default
// first stage, past the largest cap). Fewer looks would leave long gaps;
// each look costs the bound a larger t quantile.
constexpr int32_t auswahlblicke = 15;

// Look j (0-based) in batches for a first stage of n0 batches.
int32_t auswahlblick(int32_t n0, int32_t j);

// What the guarantee of the selection assumes, to print beside it.
extern const char* const auswahlannahme;

// h^2 as above; k >= 2, 0 < alpha < 1, n0 >= 2, else std::invalid_argument.
double knhquadrat(int32_t k, double alpha, int32_t n0);

// W_il(r) as above from h^2, S^2_il, delta > 0 and r >= 1.
double knw(double delta, double hquadrat, double differenzvarianz, int32_t r);

class kimnelson {
public:
  // k >= 1 points (0..k-1), delta > 0 and finite (same unit as the values),
  // 0 < alpha < 1, n0 replications in the first stage, charge >= 1
  // replications per batch with n0 / charge >= 2 batches (a remainder is
  // not part of the first stage); otherwise std::invalid_argument with a
  // German message. k = 1 is finished at once with point 0 selected.
  kimnelson(int32_t k, double delta, double alpha = 0.05, int32_t n0 = auswahlerststufe,
            int32_t charge = auswahlcharge);

  // One replication: werte[i] is point i's value; werte.size() must be k.
  // Only the active points' entries are read (eliminated ones may hold
  // anything, NaN included). Screens at the end of every batch from the
  // end of the first stage on, so points fall only at multiples of the
  // batch size. Throws
  // std::invalid_argument on a wrong size or a non-finite active value, and
  // std::logic_error when already finished; the state is unchanged then.
  void hinzufuegen(std::span<const double> werte);

  int32_t punkte() const;  // k
  int32_t runde() const;   // replications fed so far
  int32_t aktiven() const; // points still in the race
  bool fertig() const;     // one point left, or ended with a subset (gruppe)
  bool aktiv(int32_t punkt) const;
  std::vector<int32_t> aktive() const; // ascending

  // The selected point: the one left when finished; before that (stopped
  // by a cap) the active point with the smallest sample mean, the lower
  // index on a tie. Throws std::logic_error when k > 1 and nothing was fed.
  int32_t ausgewaehlt() const;

  // The subset the race ended with (ascending): every active point, each
  // pair shown within delta at a look. Empty while running and when one
  // point was left.
  std::vector<int32_t> gruppe() const;

  // Takes a point out of the race before it was fed anything, as if it had
  // never been a candidate (a queue that grows has no mean to select by).
  // Its ausgeschiedenbei is -1. Throws std::logic_error once a replication
  // was fed, and when it would leave no point; the state is unchanged then.
  void ausschliessen(int32_t punkt);

  // The replication count at whose screening the point was eliminated;
  // 0 while it is active, -1 when it was taken out by ausschliessen.
  int32_t ausgeschiedenbei(int32_t punkt) const;

  // Replications the point received (r while active, its elimination count
  // afterwards), its sample mean over them (NaN with none).
  int32_t laeufe(int32_t punkt) const;
  double mittel(int32_t punkt) const;

  // The points (ascending, not the selected one b) that cannot be told
  // apart from b within delta: those still active whose 95% interval of the
  // paired difference X_i - X_b over their common replications
  // (differenzschaetzen) reaches below +delta, so the data do not show them
  // worse by delta or more. Never an eliminated point: the procedure told
  // it apart. Empty once finished (a subset says more than this list);
  // with one replication every other active
  // point.
  std::vector<int32_t> ununterscheidbar() const;

  // S^2_il of the batch means from the first stage (0 before its end) and
  // h^2.
  double differenzvarianz(int32_t i, int32_t l) const;
  double hquadrat() const;

private:
  void pruefen(int32_t punkt) const;
  double chargenmittel(std::size_t punkt, std::size_t charge) const;
  void ersterstufeabschliessen();
  void aussieben();
  void varianzennachfuehren(const std::vector<int32_t>& aktiv, int32_t chargen);
  void blicken(int32_t chargen);
  std::size_t paarindex(std::size_t i, std::size_t l) const;

  int32_t k_;
  double delta_;
  double alpha_;
  bool gruppe_ = false; // ended with a subset at a look
  int32_t charge_;      // replications per batch
  int32_t n0_;          // first-stage batches
  double hquadrat_ = 0.0;
  int32_t r_ = 0;
  std::vector<std::vector<double>> werte_; // per point, in replication order
  std::vector<double> summen_;             // per point
  std::vector<int32_t> ausgeschieden_;     // per point, 0 = active
  // Per pair i < l (packed upper triangle, paarindex): S^2_il of the first
  // stage, and the mean and sum of squared deviations of the batch
  // differences X_i - X_l over all batches so far.
  struct paar {
    double erststufe = 0.0;
    double mittel = 0.0;
    double quadrate = 0.0;
  };
  std::vector<paar> paare_;
  int32_t aktivzahl_;
};

} // namespace vellmark
