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

  // The figures to show at the next zeigen().
  void merken(const kennwerte& s) { stat_ = &s; }
  // Writes the values: counts as decimals, durations as h:mm. Called
  // between two evaluated events only.
  void zeigen();

private:
  const kennwerte* stat_ = nullptr;
  std::array<QLabel*, 32> wertlabels_{}; // in the order of statistikwerte
};

} // namespace vellmark
