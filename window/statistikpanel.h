#pragma once
// The statistics panel: eight blocks of four rows, 32 value labels.
#include <array>

#include "statistik.h"

class QGroupBox;
class QLabel;

namespace vellmark {

class statistikpanel {
public:
  // Makes the headers, row captions and value labels inside the group box.
  explicit statistikpanel(QGroupBox* statistikgroupbox);

  void merken(const statistik& s) { abbild_ = s; }
  // Writes the kept values: counts as decimals, durations as h:mm.
  void zeigen();

private:
  statistik abbild_;
  std::array<QLabel*, 32> wertlabels_{}; // in the order of statistikwerte
};

} // namespace vellmark
