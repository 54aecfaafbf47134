#pragma once
// What the engine shows, in the window. Every operation only notes what has
// changed; the labels, the list box and the picture are written at display
// rate and whenever a handler ends a run or a step, so a fast run is not
// slowed by repainting after each event. Writing happens only between two
// evaluated events, so what is shown is the state after one of them.
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "anzeige.h"

class QLabel;
class QObject;
class QTimer;

namespace vellmark {

class ereignislistenansicht;
class hafenbild;
class statistikpanel;

class fensteranzeige : public anzeige {
public:
  // At least this many pictures a second while a run changes the views.
  static constexpr int64_t bildabstandms = 20;

  fensteranzeige(QObject* eltern, QLabel* simtaglabel, QLabel* simzeitlabel, ereignislistenansicht& liste,
                 statistikpanel& panel, hafenbild& bild, std::function<void()> gestoppt);

  void uhranzeigen(int32_t tag, std::string_view stunde, std::string_view minute) override;
  void ereignislisteanzeigen(const simulation& sim) override;
  void statistikausgeben(const simulation& sim) override;
  void simulationgestoppt() override;
  void meldungzeigen(std::string_view text) override;

  void bildzuruecksetzen(int32_t stationen, int32_t schlepper) override;
  void bildlaufbeginn() override;
  void warteschlangezeigen(int32_t typ, int32_t anzahl) override;
  void schlepperladungzeigen(int32_t schlepper, const tankerelement* tanker) override;
  void stationzeigen(int32_t station, const tankerelement* tanker) override;
  void stationfertigzeigen(int32_t station) override;
  void schlepperortzeigen(int32_t schlepper, schlepperort ort) override;
  void schlepperdienstzeigen(int32_t schlepper, bool imdienst) override;
  void fahrtanimieren(int32_t schlepper, schleppertaetigkeit taetigkeit) override;
  void fahrtbeenden(int32_t schlepper) override;

  // Writes everything noted so far, now.
  void auffrischen();
  // Writes now if a frame has passed since the last writing or the run has
  // stopped, else once the frame is over. Call only between two evaluated
  // events.
  void anfordern();

private:
  QLabel* simtaglabel_;
  QLabel* simzeitlabel_;
  ereignislistenansicht& liste_;
  statistikpanel& panel_;
  hafenbild& bild_;
  std::function<void()> gestoppt_;

  int32_t tag_ = 1;
  std::string stunde_ = "00";
  std::string minute_ = "00";
  bool uhrneu_ = false;
  bool listeneu_ = false;
  bool panelneu_ = false;
  // The run has stopped: its last state is written at the next request, not
  // a frame later, since a box about the stop may open right after it.
  bool sofort_ = false;

  QTimer* nachzuegler_; // writes what a frame left behind
  QElapsedTimer seitauffrischung_;
};

} // namespace vellmark
