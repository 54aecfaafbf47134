#include "quantilberechnung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <limits>
#include <span>
#include <vector>

namespace vellmark {

namespace {

// A group's times lie in up to six places (three types, finished and still
// running); nothing is pooled or copied.
struct gruppe {
  std::array<std::span<const int32_t>, 6> teile{};
  std::size_t anzahl = 0;
  std::size_t zahl = 0;
  void dazu(std::span<const int32_t> t) {
    teile[anzahl++] = t;
    zahl += t.size();
  }
};

// Counts per bucket of (value - tiefst) >> schieben: few buckets, so that
// finding the bucket of the k-th smallest costs little, and the exact value
// is then selected among the few in that bucket alone.
constexpr std::size_t eimerzahl = 256;

struct eimer {
  int32_t tiefst = 0;
  int schieben = 0;
  std::size_t von(int32_t w) const {
    return static_cast<std::size_t>(static_cast<uint32_t>(w - tiefst) >> static_cast<unsigned>(schieben));
  }
};

// The smallest time and how far the others reach beyond it.
struct umfang {
  int32_t tiefst = 0;
  uint32_t spanne = 0;
};

umfang umfangvon(const gruppe& g) {
  int32_t tief = std::numeric_limits<int32_t>::max();
  int32_t hoch = std::numeric_limits<int32_t>::min();
  for (std::size_t i = 0; i < g.anzahl; ++i) {
    for (int32_t w : g.teile[i]) {
      tief = std::min(tief, w);
      hoch = std::max(hoch, w);
    }
  }
  return {tief, static_cast<uint32_t>(hoch) - static_cast<uint32_t>(tief)};
}

eimer eimerfuer(const umfang& u) {
  eimer e{u.tiefst, 0};
  while ((u.spanne >> static_cast<unsigned>(e.schieben)) >= eimerzahl) ++e.schieben;
  return e;
}

// Times below this many minutes are counted minute by minute (the usual
// case: a run's times lie within a few days), which needs no selection at
// all; larger ones go to the buckets.
constexpr uint32_t minutengrenze = 1u << 16;
// Minutes per block: the k-th is found by scanning blocks, then minutes.
constexpr unsigned blockbits = 6;
constexpr std::size_t blockbreite = std::size_t{1} << blockbits;

// Counts that begin at zero, in memory the system hands out zeroed.
class nullen {
public:
  explicit nullen(std::size_t n) : zahlen_(static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t)))) {
    if (!zahlen_) throw std::bad_alloc();
  }
  uint32_t* daten() const { return zahlen_.get(); }

private:
  struct freigeben {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint32_t, freigeben> zahlen_;
};

// All times bitwise or-ed: at least the largest, below minutengrenze only
// when every time is (a negative one sets the sign bit).
uint32_t oderaller(const gruppe& g) {
  uint32_t oder = 0;
  for (std::size_t i = 0; i < g.anzahl; ++i) {
    for (int32_t w : g.teile[i]) oder |= static_cast<uint32_t>(w);
  }
  return oder;
}

// The twelve values from counts per block of minutes (per type and for
// all), then, in the blocks the quantiles lie in alone, per minute. The
// counts stay zero between calls: each call clears the blocks it counted
// up to its largest time and the minutes of its target blocks, so nothing
// is cleared that was not used.
void minutenquantile(const std::array<gruppe, 4>& gruppen, uint32_t oder, std::optional<int32_t>* ziel) {
  constexpr std::size_t breite = minutengrenze;
  constexpr std::size_t bloecke = breite >> blockbits;
  thread_local const nullen fein(4 * breite);
  thread_local const nullen grob(4 * bloecke);
  // Per block, the groups (bit g) one of whose quantiles lies in it.
  thread_local std::array<uint8_t, bloecke> maske{};
  uint32_t* const f = fein.daten();
  uint32_t* const g0 = grob.daten();
  for (std::size_t t = 1; t <= 3; ++t) {
    uint32_t* const gt = g0 + t * bloecke;
    for (std::size_t i = 0; i < gruppen[t].anzahl; ++i) {
      for (int32_t w : gruppen[t].teile[i]) {
        const std::size_t b = static_cast<uint32_t>(w) >> blockbits;
        ++gt[b];
        ++g0[b];
      }
    }
  }
  std::array<std::size_t, 12> zielblock{};
  std::array<uint64_t, 12> rang{}; // 1-based within the block
  for (std::size_t g = 0; g < 4; ++g) {
    if (gruppen[g].zahl == 0) continue;
    const auto n = static_cast<int64_t>(gruppen[g].zahl);
    const uint32_t* blockzahl = g0 + g * bloecke;
    std::size_t b = 0;
    uint64_t darunter = 0; // times in blocks below b
    for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
      const auto k = static_cast<uint64_t>(std::max<int64_t>((int64_t{quantilstufen[stufe]} * n + 99) / 100, 1));
      while (darunter + blockzahl[b] < k) darunter += blockzahl[b++];
      zielblock[g * 3 + stufe] = b;
      rang[g * 3 + stufe] = k - darunter;
      maske[b] = static_cast<uint8_t>(maske[b] | (1u << g));
    }
  }
  // Minute counts only where a quantile lies: mostly one test per time.
  for (std::size_t t = 1; t <= 3; ++t) {
    const auto eigene = static_cast<uint8_t>(1u | (1u << t));
    uint32_t* const ft = f + t * breite;
    for (std::size_t i = 0; i < gruppen[t].anzahl; ++i) {
      for (int32_t w : gruppen[t].teile[i]) {
        const auto d = static_cast<uint32_t>(w);
        const unsigned m = maske[d >> blockbits] & eigene;
        if (m == 0) continue;
        if ((m & 1u) != 0) ++f[d];
        if (m > 1u) ++ft[d];
      }
    }
  }
  for (std::size_t g = 0; g < 4; ++g) {
    if (gruppen[g].zahl == 0) continue;
    const uint32_t* minute = f + g * breite;
    for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
      std::size_t m = zielblock[g * 3 + stufe] << blockbits;
      for (uint64_t davor = 0; davor + minute[m] < rang[g * 3 + stufe]; ++m) davor += minute[m];
      ziel[g * 3 + stufe] = static_cast<int32_t>(m);
    }
  }
  for (std::size_t i = 0; i < zielblock.size(); ++i) {
    const std::size_t g = i / 3;
    if (gruppen[g].zahl == 0) continue;
    const std::size_t b = zielblock[i];
    maske[b] = 0;
    std::fill_n(f + g * breite + (b << blockbits), blockbreite, 0u);
  }
  const std::size_t benutzt = (oder >> blockbits) + 1;
  for (std::size_t g = 0; g < 4; ++g) std::fill_n(g0 + g * bloecke, benutzt, 0u);
}

using zaehlung = std::array<uint32_t, eimerzahl>;

void zaehlen(const gruppe& g, const eimer& e, zaehlung& z) {
  z.fill(0);
  for (std::size_t i = 0; i < g.anzahl; ++i) {
    for (int32_t w : g.teile[i]) ++z[e.von(w)];
  }
}

// The values of one group that lie in its quantiles' buckets: twelve
// targets (four groups, three levels), a level sharing its bucket with
// the level before it shares that one's values.
struct ziele {
  std::array<std::size_t, 12> eimer{};
  std::array<uint64_t, 12> rang{};      // 1-based within the bucket
  std::array<std::size_t, 12> quelle{}; // the target whose values it selects from
  std::array<uint16_t, eimerzahl> maske{};
};

// The k-th smallest of each level (k = ceil(prozent * n / 100), at least
// 1, as quantil() defines it): the bucket it lies in and its rank there.
void zielesetzen(std::size_t g, std::size_t n, const zaehlung& z, ziele& zl) {
  std::size_t b = 0;
  uint64_t darunter = 0; // values in buckets below b
  for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
    const std::size_t i = g * 3 + stufe;
    const auto k = static_cast<uint64_t>(
        std::max<int64_t>((int64_t{quantilstufen[stufe]} * static_cast<int64_t>(n) + 99) / 100, 1));
    while (darunter + z[b] < k) darunter += z[b++];
    zl.eimer[i] = b;
    zl.rang[i] = k - darunter;
    const bool wiedavor = stufe > 0 && zl.eimer[i - 1] == b;
    zl.quelle[i] = wiedavor ? zl.quelle[i - 1] : i;
    if (!wiedavor) zl.maske[b] = static_cast<uint16_t>(zl.maske[b] | (1u << i));
  }
}

} // namespace

quantilreihe quantileberechnen(const einzelzeiten& fertig, const einzelzeiten& laufend) {
  quantilreihe q;
  thread_local std::array<std::vector<int32_t>, 12> puffer;
  for (std::size_t groesse = 0; groesse < 2; ++groesse) {
    const auto& f = groesse == 0 ? fertig.warte : fertig.liege;
    const auto& l = groesse == 0 ? laufend.warte : laufend.liege;
    std::array<gruppe, 4> gruppen; // all types, then type 1..3
    for (std::size_t t = 0; t < 3; ++t) {
      for (const auto* teil : {&f[t], &l[t]}) {
        gruppen[0].dazu(*teil);
        gruppen[t + 1].dazu(*teil);
      }
    }
    if (gruppen[0].zahl == 0) continue;
    const uint32_t oder = oderaller(gruppen[0]);
    if (oder < minutengrenze) {
      minutenquantile(gruppen, oder, &q[groesse * 12]);
      continue;
    }
    const umfang u = umfangvon(gruppen[0]);
    // One bucket scale for all groups of the measure: the types' counts
    // then add up to the count of all.
    const eimer e = eimerfuer(u);
    std::array<zaehlung, 4> z;
    z[0].fill(0);
    for (std::size_t t = 1; t <= 3; ++t) {
      zaehlen(gruppen[t], e, z[t]);
      for (std::size_t b = 0; b < eimerzahl; ++b) z[0][b] += z[t][b];
    }
    ziele zl;
    for (std::size_t g = 0; g < 4; ++g) {
      if (gruppen[g].zahl > 0) zielesetzen(g, gruppen[g].zahl, z[g], zl);
    }
    // One pass over all times: each goes to the targets of all types and
    // of its own type whose bucket it lies in (mostly none).
    for (auto& p : puffer) p.clear();
    for (std::size_t t = 1; t <= 3; ++t) {
      const auto eigene = static_cast<uint16_t>(0b111u | (0b111u << (3 * t)));
      for (std::size_t i = 0; i < gruppen[t].anzahl; ++i) {
        for (int32_t w : gruppen[t].teile[i]) {
          unsigned m = zl.maske[e.von(w)] & eigene;
          while (m != 0) {
            puffer[static_cast<std::size_t>(std::countr_zero(m))].push_back(w);
            m &= m - 1;
          }
        }
      }
    }
    for (std::size_t g = 0; g < 4; ++g) {
      if (gruppen[g].zahl == 0) continue;
      for (std::size_t stufe = 0; stufe < 3; ++stufe) {
        const std::size_t i = g * 3 + stufe;
        std::vector<int32_t>& werte = puffer[zl.quelle[i]];
        const auto stelle = werte.begin() + static_cast<std::ptrdiff_t>(zl.rang[i] - 1);
        std::nth_element(werte.begin(), stelle, werte.end());
        q[groesse * 12 + i] = *stelle;
      }
    }
  }
  return q;
}

} // namespace vellmark
