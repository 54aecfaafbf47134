#include "hintergrundarbeit.h"

#include <stdexcept>
#include <utility>

namespace vellmark {

hintergrundarbeit::~hintergrundarbeit() {
  if (faden_.joinable()) faden_.join();
}

void hintergrundarbeit::starten(std::function<void()> arbeit, std::function<void(std::exception_ptr)> fertig) {
  if (laeuft()) throw std::logic_error("hintergrundarbeit: es läuft schon eine Arbeit");
  faden_ = std::thread([this, arbeit = std::move(arbeit), fertig = std::move(fertig)] {
    std::exception_ptr fehler;
    try {
      arbeit();
    } catch (...) {
      fehler = std::current_exception();
    }
    // Queued to the receiver: runs in its thread's event loop, after this
    // thread has handed over everything it had.
    QMetaObject::invokeMethod(
        empfaenger_,
        [this, fertig, fehler] {
          faden_.join();
          fertig(fehler);
        },
        Qt::QueuedConnection);
  });
}

} // namespace vellmark
