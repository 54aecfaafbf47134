#pragma once
// Where the harbour picture shows a tug and the tanker it tows: tops
// between the sea (seeposition) and the harbour (hafenposition), stepped
// once a minute during a trip. The window's picture and the page's take
// them from here, so that both move alike.
#include <cstdint>

#include "anzeige.h"

namespace vellmark {

class fahrtbild {
public:
  static constexpr int seeposition = 34;
  static constexpr int hafenposition = 184;
  static constexpr int schritt = 5;

  // A run begins: both in the harbour, no trip.
  void laufbeginn();
  // Both at the sea or in the harbour.
  void ort(schlepperort o);
  // A tanker taken on is shown where the tug is.
  void ladung(bool mittanker);
  // One minute of the tug's activity (a trip moves it on, anything else
  // ends the trip's steps).
  void animieren(schleppertaetigkeit taetigkeit);
  void beenden() { schrittnr_ = 0; }

  int schleppertop() const { return schleppertop_; }
  int tankertop() const { return tankertop_; }
  // Number of the trip's next step, 0 for none.
  int32_t fahrtschritt() const { return schrittnr_; }

private:
  void hin(int top) { schleppertop_ = tankertop_ = top; }
  int schleppertop_ = hafenposition;
  int tankertop_ = hafenposition;
  int32_t schrittnr_ = 0;
};

} // namespace vellmark
