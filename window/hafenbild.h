#pragma once
// The harbour picture: sea with queue counts, tug and towed tanker, the
// tankers at the three stations, and the harbour below. The engine's ten
// picture operations change a kept state; zeigen() puts it on the labels.
#include <QString>
#include <array>
#include <cstdint>

#include "anzeige.h"
#include "tanker.h"

class QGroupBox;
class QLabel;

namespace vellmark {

class hafenbild {
public:
  static constexpr int seeposition = 34;
  static constexpr int hafenposition = 184;
  static constexpr int schritt = 5;

  // Makes the two panels and their labels inside the group box.
  explicit hafenbild(QGroupBox* grafikgroupbox);

  void bildzuruecksetzen();
  void bildlaufbeginn();
  void warteschlangezeigen(int32_t typ, int32_t anzahl);
  void schlepperladungzeigen(const tankerelement* tanker);
  void stationzeigen(int32_t station, const tankerelement* tanker);
  void stationfertigzeigen(int32_t station);
  void schlepperortzeigen(schlepperort ort);
  void schlepperdienstzeigen(bool imdienst);
  void fahrtanimieren(schleppertaetigkeit taetigkeit);
  void fahrtbeenden() { fahrtschritt = 0; }

  // Number of the next animation step of the running trip, 0 for none.
  int32_t fahrtschritt = 0;

  void zeigen();
  // The kept state differs from what the labels show.
  bool geaendert() const { return !(z_ == gezeigt_); }

private:
  enum class farbe : uint8_t { fenstertext, rot, gruen };
  // A tanker's caption: its number and type, or nothing.
  struct beschriftet {
    bool leer = true;
    int32_t nummer = 0;
    int32_t typ = 0;
    bool operator==(const beschriftet&) const = default;
  };
  static beschriftet tankerbeschriftung(const tankerelement* tanker);

  struct zustand {
    std::array<int32_t, 3> anzahl{};
    int schleppertop = hafenposition;
    int tankertop = hafenposition;
    farbe schlepperfarbe = farbe::fenstertext;
    beschriftet ladung;
    std::array<beschriftet, 3> station;
    std::array<farbe, 3> stationfarbe{farbe::fenstertext, farbe::fenstertext, farbe::fenstertext};
    bool operator==(const zustand&) const = default;
  };
  zustand z_;
  zustand gezeigt_; // what the labels show now

  void schlepperhin(int top);
  static void farbezeigen(QLabel* label, farbe f);
  static QString text(const beschriftet& b);

  std::array<QLabel*, 3> anzahllabels_{};
  std::array<QLabel*, 3> stationlabels_{};
  QLabel* schlepperlabel_ = nullptr;
  QLabel* tankerlabel_ = nullptr;
};

} // namespace vellmark
