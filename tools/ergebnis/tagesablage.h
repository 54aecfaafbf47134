#pragma once
// Every day of every run of a comparison, for --reihen: kept in a
// temporary file rather than in memory, so that long runs and many of them
// cost disk, not memory. Runs hand their days in from their threads; the
// writer reads them back run by run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "laufergebnis.h"

namespace vellmark {

class tagesablage {
public:
  // Throws fehler when no temporary file can be made.
  tagesablage();

  // A receiver for run i of point k; its days go into the file when it is
  // destroyed at the run's end. A run stored again replaces the old days.
  std::unique_ptr<tagesempfaenger> fuerlauf(std::size_t k, int32_t i);

  // Each stored day of run i of point k in order; nothing for a run not
  // stored. Throws fehler when the file cannot be read.
  void lesen(std::size_t k, int32_t i, const std::function<void(const tageswerte&)>& tun) const;

private:
  friend class laufablage;
  void ablegen(std::size_t k, int32_t i, const std::vector<tageswerte>& tage);

  struct schliessen {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  mutable std::mutex sperre_;
  std::unique_ptr<std::FILE, schliessen> datei_;
  long ende_ = 0;
  bool fehlgeschlagen_ = false; // a run's days could not be written
  // Where each run's days lie: first record and count.
  std::map<std::pair<std::size_t, int32_t>, std::pair<long, std::size_t>> laeufe_;
};

} // namespace vellmark
