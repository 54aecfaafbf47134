#include "quantilberechnung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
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
// The k-th is found by scanning counts per range of 64 blocks, then per
// block of 64 minutes in that range, then per eight minutes and per minute
// in that block: a few hundred counts, however wide the times spread.
constexpr unsigned stufenbits = 6;
constexpr std::size_t stufenbreite = std::size_t{1} << stufenbits;
constexpr std::size_t blockzahl = minutengrenze >> stufenbits;
constexpr std::size_t bereichzahl = blockzahl >> stufenbits;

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

// The twelve values from counts per type: per range and per block of
// minutes for every time, per minute (and eight minutes) only in the
// blocks a quantile lies in, in a second pass; times that all lie in the
// first range are counted per minute in the first pass already. A group's
// count (all types or one) is the sum of its types'. The counts stay zero
// between calls: each call clears only what it counted (the blocks of its
// ranges, the minutes of its target blocks or of its counted blocks).
// The types group g sums: group 0 all three, group 1..3 type g alone.
struct typenbereich {
  std::size_t von;
  std::size_t bis;
};
constexpr typenbereich typenvon(std::size_t g) { return g == 0 ? typenbereich{0, 3} : typenbereich{g - 1, g}; }

// Entry i of counts that hold breite entries per type, over the group's types.
uint64_t gruppensumme(const uint32_t* zahlen, std::size_t breite, typenbereich typen, std::size_t i) {
  uint64_t n = 0;
  for (std::size_t t = typen.von; t < typen.bis; ++t) n += zahlen[t * breite + i];
  return n;
}

void minutenquantile(const std::array<gruppe, 4>& gruppen, uint32_t oder, std::optional<int32_t>* ziel) {
  thread_local const nullen fein(3 * std::size_t{minutengrenze});
  // Per eight minutes, beside the minutes of the target blocks.
  thread_local const nullen acht(3 * std::size_t{minutengrenze / 8});
  thread_local const nullen grob(3 * blockzahl);
  thread_local std::array<std::array<uint32_t, bereichzahl>, 3> bereiche{};
  // Per type and block: whether a quantile the type's times count for lies in it.
  thread_local std::array<std::array<uint8_t, blockzahl>, 3> maske{};
  // Times within one range (the lying times mostly) are counted per
  // minute at once: no second pass.
  const bool eng = oder < (1u << (2 * stufenbits));
  for (std::size_t t = 0; t < 3; ++t) {
    uint32_t* const ft = fein.daten() + t * std::size_t{minutengrenze};
    uint32_t* const gt = grob.daten() + t * blockzahl;
    uint32_t* const rt = bereiche[t].data();
    for (std::size_t i = 0; i < gruppen[t + 1].anzahl; ++i) {
      if (eng) {
#pragma GCC unroll 4
        for (int32_t w : gruppen[t + 1].teile[i]) {
          const auto d = static_cast<uint32_t>(w);
          ++ft[d];
          ++gt[d >> stufenbits];
        }
        rt[0] += static_cast<uint32_t>(gruppen[t + 1].teile[i].size());
        continue;
      }
#pragma GCC unroll 4
      for (int32_t w : gruppen[t + 1].teile[i]) {
        const auto d = static_cast<uint32_t>(w);
        ++gt[d >> stufenbits];
        ++rt[d >> (2 * stufenbits)];
      }
    }
  }
  struct zielort {
    std::size_t block;
    uint64_t rang; // 1-based within the block
  };
  std::array<zielort, 12> orte{};
  for (std::size_t g = 0; g < 4; ++g) {
    if (gruppen[g].zahl == 0) continue;
    const typenbereich typen = typenvon(g);
    const auto summe = [typen](const uint32_t* zahlen, std::size_t breite, std::size_t i) {
      return gruppensumme(zahlen, breite, typen, i);
    };
    const auto n = static_cast<int64_t>(gruppen[g].zahl);
    std::size_t r = 0;
    uint64_t vorbereich = 0; // times in ranges below r
    for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
      const auto k = static_cast<uint64_t>(std::max<int64_t>((int64_t{quantilstufen[stufe]} * n + 99) / 100, 1));
      for (uint64_t hier = summe(bereiche.data()->data(), bereichzahl, r); vorbereich + hier < k;
           hier = summe(bereiche.data()->data(), bereichzahl, ++r))
        vorbereich += hier;
      std::size_t b = r << stufenbits;
      uint64_t darunter = vorbereich;
      for (uint64_t hier = summe(grob.daten(), blockzahl, b); darunter + hier < k;
           hier = summe(grob.daten(), blockzahl, ++b))
        darunter += hier;
      orte[g * 3 + stufe] = {b, k - darunter};
      for (std::size_t t = typen.von; t < typen.bis; ++t) maske[t][b] = 1;
    }
  }
  // Otherwise minute counts only where a quantile lies: one test per time.
  for (std::size_t t = 0; t < 3 && !eng; ++t) {
    uint32_t* const ft = fein.daten() + t * std::size_t{minutengrenze};
    uint32_t* const at = acht.daten() + t * std::size_t{minutengrenze / 8};
    const uint8_t* const mt = maske[t].data();
    for (std::size_t i = 0; i < gruppen[t + 1].anzahl; ++i) {
#pragma GCC unroll 4
      for (int32_t w : gruppen[t + 1].teile[i]) {
        const auto d = static_cast<uint32_t>(w);
        if (mt[d >> stufenbits] != 0) {
          ++ft[d];
          ++at[d >> 3];
        }
      }
    }
  }
  for (std::size_t g = 0; g < 4; ++g) {
    if (gruppen[g].zahl == 0) continue;
    const typenbereich typen = typenvon(g);
    const auto summe = [typen](const uint32_t* zahlen, std::size_t breite, std::size_t i) {
      return gruppensumme(zahlen, breite, typen, i);
    };
    for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
      const zielort& o = orte[g * 3 + stufe];
      // Eight minutes at a time (counted where the minutes were counted
      // for the targets alone), then the minutes.
      std::size_t a = o.block << (stufenbits - 3);
      uint64_t davor = 0;
      for (uint64_t hier = summe(acht.daten(), minutengrenze / 8, a); !eng && davor + hier < o.rang;
           hier = summe(acht.daten(), minutengrenze / 8, ++a))
        davor += hier;
      std::size_t m = a << 3;
      for (uint64_t hier = summe(fein.daten(), minutengrenze, m); davor + hier < o.rang;
           hier = summe(fein.daten(), minutengrenze, ++m))
        davor += hier;
      ziel[g * 3 + stufe] = static_cast<int32_t>(m);
    }
  }
  // The minutes of every block counted in (of the target blocks only,
  // unless all were counted), then the blocks of every range counted in.
  const auto minutenleeren = [eng](std::size_t t, std::size_t b) {
    std::memset(fein.daten() + t * std::size_t{minutengrenze} + (b << stufenbits), 0, stufenbreite * sizeof(uint32_t));
    if (!eng)
      std::memset(acht.daten() + t * std::size_t{minutengrenze / 8} + (b << (stufenbits - 3)), 0, 8 * sizeof(uint32_t));
  };
  for (std::size_t i = 0; i < orte.size(); ++i) {
    if (gruppen[i / 3].zahl == 0) continue;
    for (std::size_t t = 0; t < 3; ++t) {
      // Only what was counted, once.
      if (maske[t][orte[i].block] == 0) continue;
      maske[t][orte[i].block] = 0;
      if (!eng) minutenleeren(t, orte[i].block);
    }
  }
  for (std::size_t t = 0; t < 3; ++t) {
    for (std::size_t r = 0; r < bereichzahl; ++r) {
      if (bereiche[t][r] == 0) continue;
      bereiche[t][r] = 0;
      uint32_t* const gr = grob.daten() + t * blockzahl + (r << stufenbits);
      // Narrow times: their minutes in pieces of four blocks.
      for (std::size_t b = 0; eng && b < stufenbreite; b += 4) {
        if ((gr[b] | gr[b + 1] | gr[b + 2] | gr[b + 3]) != 0)
          std::memset(fein.daten() + t * std::size_t{minutengrenze} + (((r << stufenbits) + b) << stufenbits), 0,
                      4 * stufenbreite * sizeof(uint32_t));
      }
      std::memset(gr, 0, stufenbreite * sizeof(uint32_t));
    }
  }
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
