#pragma once
// Told of the few changes that measures taken beside the engine's follow,
// as they happen, so that nobody needs a call after every event. The clock
// shows the change's minute.
#include <cstdint>

namespace vellmark {

class laufhorcher {
public:
  // A tanker of type typ (1..3) joined the sea queue.
  virtual void ankunft(int32_t typ) = 0;
  // A tanker of type typ left the sea queue for the tug.
  virtual void warteende(int32_t typ) = 0;
  // A loaded tanker of type typ has been towed out to sea and left.
  virtual void abgefertigt(int32_t typ) = 0;

protected:
  laufhorcher() = default;
  laufhorcher(const laufhorcher&) = default;
  laufhorcher& operator=(const laufhorcher&) = default;
  ~laufhorcher() = default;
};

} // namespace vellmark
