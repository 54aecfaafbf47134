#pragma once
// The harbour picture: sea with queue counts, the tugs and their towed
// tankers, the tankers at the stations, and the harbour below. Labels for
// the most stations and tugs a run can have are made once; a run begin shows
// as many as it has. The engine's picture operations change a kept state;
// zeigen() puts it on the labels. A state shows in colour and shape: a tug
// on duty and a tanker loaded are green and framed, a tug off duty and a
// tanker loading red without a frame; a legend in the sea says so.
#include <QString>
#include <array>
#include <cstdint>

#include "anzeige.h"
#include "fahrtbild.h"
#include "modellkonstanten.h"
#include "tanker.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace vellmark {

class hafenbild {
public:
  static constexpr int seeposition = fahrtbild::seeposition;
  static constexpr int hafenposition = fahrtbild::hafenposition;

  // Makes the two panels and their labels inside the group box.
  explicit hafenbild(QGroupBox* grafikgroupbox);

  // Also lays the picture out for a harbour of that many stations and tugs.
  void bildzuruecksetzen(int32_t stationen, int32_t schlepper);
  void bildlaufbeginn();
  void warteschlangezeigen(int32_t typ, int32_t anzahl);
  void schlepperladungzeigen(int32_t schlepper, const tankerelement* tanker);
  void stationzeigen(int32_t station, const tankerelement* tanker);
  void stationfertigzeigen(int32_t station);
  void schlepperortzeigen(int32_t schlepper, schlepperort ort);
  void schlepperdienstzeigen(int32_t schlepper, bool imdienst);
  void fahrtanimieren(int32_t schlepper, schleppertaetigkeit taetigkeit);
  void fahrtbeenden(int32_t schlepper);

  // Number of the next animation step of tug 1's running trip, 0 for none.
  int32_t fahrtschritt(int32_t schlepper = 1) const;

  // How many stations and tugs the picture shows.
  int32_t stationen() const { return stationen_; }
  int32_t schlepper() const { return schlepperzahl_; }

  void zeigen();

  // Draws the picture prozent / 100 as large (the main window's size); the
  // positions above stay those of the picture at 100 %.
  void massstabsetzen(int prozent);
  int massstab() const { return prozent_; }
  void legendezeigen(bool an);
  // The legend's lines, as the picture shows them.
  static QString legendentext();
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

  struct schlepperbild {
    int schleppertop = hafenposition;
    int tankertop = hafenposition;
    farbe schlepperfarbe = farbe::fenstertext;
    beschriftet ladung;
    bool operator==(const schlepperbild&) const = default;
  };
  struct zustand {
    std::array<int32_t, 3> anzahl{};
    std::array<schlepperbild, schlepperhoechst> schlepper{};
    std::array<beschriftet, stationenhoechst> station;
    std::array<farbe, stationenhoechst> stationfarbe{};
    bool operator==(const zustand&) const = default;
  };
  zustand z_;
  zustand gezeigt_; // what the labels show now

  schlepperbild& bildvon(int32_t schlepper) { return z_.schlepper[static_cast<std::size_t>(schlepper - 1)]; }
  // The tug's and its tanker's tops from its trip.
  void folgen(int32_t schlepper);
  void anordnen();
  // A length of the picture at 100 %, at the picture's size.
  int mal(int laenge) const;
  // The colour, and for green with a text its frame.
  void farbezeigen(QLabel* label, farbe f, bool mittext) const;
  static QString text(const beschriftet& b);

  int32_t stationen_ = stationenueblich;
  int32_t schlepperzahl_ = schlepperueblich;
  std::array<fahrtbild, schlepperhoechst> fahrten_{};
  int prozent_ = 100;
  QFrame* meer_ = nullptr;
  QFrame* hafen_ = nullptr;
  QLabel* legende_ = nullptr;
  std::array<QLabel*, 3> typlabels_{};
  std::array<QLabel*, 3> anzahllabels_{};
  std::array<QLabel*, stationenhoechst> stationlabels_{};
  std::array<QLabel*, stationenhoechst> bslabels_{};
  std::array<QLabel*, schlepperhoechst> schlepperlabels_{};
  std::array<QLabel*, schlepperhoechst> tankerlabels_{};
};

} // namespace vellmark
