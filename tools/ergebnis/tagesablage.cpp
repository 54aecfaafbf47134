/*
 * Collects each run's days in memory through a receiver. When the receiver is destroyed, it
 * appends them as raw records to one temporary file, noting where the run's records start and how
 * many there are. Writes and reads share one mutex, so runs may end on different threads. lesen
 * streams a run back in chunks and locks only around each seek and read, so the callback runs
 * unlocked. A failed write is remembered and reported by the next lesen rather than thrown from a
 * destructor.
 */
#include "tagesablage.h"

#include <array>
#include <type_traits>
#include <vector>

#include "fehler.h"

namespace vellmark {

// The days are written and read as raw bytes, which needs a trivially copyable record.
static_assert(std::is_trivially_copyable_v<tageswerte>);

// One run's days while it runs: a few kilobytes a year, written at its end.
class laufablage final : public tagesempfaenger {
public:
  laufablage(tagesablage& ablage, std::size_t k, int32_t i) : ablage_(ablage), k_(k), i_(i) {}
  ~laufablage() override {
    // Destructors are noexcept, so an exception escaping here would call std::terminate.
    try {
      ablage_.ablegen(k_, i_, tage_);
    } catch (...) {
      // Said by lesen, which finds the run missing.
    }
  }
  laufablage(const laufablage&) = delete;
  laufablage& operator=(const laufablage&) = delete;
  void tag(const tageswerte& w) override { tage_.push_back(w); }

private:
  tagesablage& ablage_;
  std::size_t k_;
  int32_t i_;
  std::vector<tageswerte> tage_;
};

tagesablage::tagesablage() : datei_(std::tmpfile()) {
  if (!datei_) throw fehler("Für die Tagesreihen lässt sich keine vorläufige Datei anlegen");
}

std::unique_ptr<tagesempfaenger> tagesablage::fuerlauf(std::size_t k, int32_t i) {
  return std::make_unique<laufablage>(*this, k, i);
}

void tagesablage::ablegen(std::size_t k, int32_t i, const std::vector<tageswerte>& tage) {
  const std::lock_guard<std::mutex> lock(sperre_);
  // Seeks to the end before every append, since lesen moves the shared file position.
  if (std::fseek(datei_.get(), ende_, SEEK_SET) != 0 ||
      std::fwrite(tage.data(), sizeof(tageswerte), tage.size(), datei_.get()) != tage.size()) {
    fehlgeschlagen_ = true;
    return;
  }
  // A run stored again points at its new records; the old ones stay in the file but are no longer
  // found.
  laeufe_[{k, i}] = {ende_, tage.size()};
  ende_ += static_cast<long>(tage.size() * sizeof(tageswerte));
}

void tagesablage::lesen(std::size_t k, int32_t i, const std::function<void(const tageswerte&)>& tun) const {
  std::pair<long, std::size_t> ort;
  {
    const std::lock_guard<std::mutex> lock(sperre_);
    if (fehlgeschlagen_) throw fehler("Die Tagesreihen ließen sich nicht in ihre vorläufige Datei schreiben");
    const auto lauf = laeufe_.find({k, i});
    if (lauf == laeufe_.end()) return;
    ort = lauf->second;
  }
  // Reads at most 1024 records per lock: 2500 days come in chunks of 1024, 1024 and 452.
  std::array<tageswerte, 1024> puffer{};
  for (std::size_t gelesen = 0; gelesen < ort.second;) {
    const std::size_t stueck = std::min(puffer.size(), ort.second - gelesen);
    {
      const std::lock_guard<std::mutex> lock(sperre_);
      const long stelle = ort.first + static_cast<long>(gelesen * sizeof(tageswerte));
      if (std::fseek(datei_.get(), stelle, SEEK_SET) != 0 ||
          std::fread(puffer.data(), sizeof(tageswerte), stueck, datei_.get()) != stueck) {
        throw fehler("Die Tagesreihen lassen sich nicht aus ihrer vorläufigen Datei lesen");
      }
    }
    for (std::size_t n = 0; n < stueck; ++n) tun(puffer[n]);
    gelesen += stueck;
  }
}

} // namespace vellmark
