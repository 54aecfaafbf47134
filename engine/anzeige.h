#pragma once
// What the engine shows. The window implements these; the default does
// nothing, so the engine runs the same without a window.
#include <cstdint>
#include <string_view>

#include "tanker.h"

namespace vellmark {

class simulation;
enum class schleppertaetigkeit : uint8_t;

enum class schlepperort : uint8_t { see, hafen };

class anzeige {
public:
  virtual ~anzeige() = default;

  // Clock display: the day, and the hour and minute texts that the time
  // text joins with ":" (two digits, or the event's texts unchanged in the
  // discrete mode). Called for every event: nothing is built for a display
  // that shows nothing.
  virtual void uhranzeigen(int32_t /*tag*/, std::string_view /*stunde*/, std::string_view /*minute*/) {}

  // The two views, refreshed at run begin and after every evaluated event.
  virtual void ereignislisteanzeigen(const simulation& /*sim*/) {}
  virtual void statistikausgeben(const simulation& /*sim*/) {}

  // The run has stopped (stop button, automatic stop or a failure): the
  // window switches its timer off and its controls to idle.
  virtual void simulationgestoppt() {}

  // A note to the user, said once, e.g. why a run ended by itself (German,
  // a whole sentence).
  virtual void meldungzeigen(std::string_view /*text*/) {}

  // The harbour picture. Stations and tugs are numbered from 1; a run
  // begin says how many the run has.
  virtual void bildzuruecksetzen(int32_t /*stationen*/, int32_t /*schlepper*/) {}
  virtual void bildlaufbeginn() {}
  virtual void warteschlangezeigen(int32_t /*typ*/, int32_t /*anzahl*/) {}
  virtual void schlepperladungzeigen(int32_t /*schlepper*/, const tankerelement* /*tanker*/) {}
  virtual void stationzeigen(int32_t /*station*/, const tankerelement* /*tanker*/) {}
  virtual void stationfertigzeigen(int32_t /*station*/) {}
  virtual void schlepperortzeigen(int32_t /*schlepper*/, schlepperort /*ort*/) {}
  virtual void schlepperdienstzeigen(int32_t /*schlepper*/, bool /*imdienst*/) {}
  virtual void fahrtanimieren(int32_t /*schlepper*/, schleppertaetigkeit /*taetigkeit*/) {}
  virtual void fahrtbeenden(int32_t /*schlepper*/) {}
};

} // namespace vellmark
