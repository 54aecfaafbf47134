#pragma once
// One piece of work off the window's thread, e.g. a workbook write that may
// wait seconds for another export's lock: the window goes on painting and
// answering meanwhile, and the work's end comes back to the window's thread
// through its event loop. The work must not touch widgets or the engine:
// it gets copies of what it needs.
#include <QObject>
#include <exception>
#include <functional>
#include <thread>

namespace vellmark {

class hintergrundarbeit {
public:
  // The end is handed to empfaenger's thread; it is dropped if empfaenger
  // is gone by then. Made as a member of empfaenger, so that neither
  // outlives the other.
  explicit hintergrundarbeit(QObject* empfaenger) : empfaenger_(empfaenger) {}
  // Waits for work still running, so what it writes is not lost when the
  // window closes meanwhile.
  ~hintergrundarbeit();
  hintergrundarbeit(const hintergrundarbeit&) = delete;
  hintergrundarbeit& operator=(const hintergrundarbeit&) = delete;

  // From the window's thread only.
  bool laeuft() const { return faden_.joinable(); }

  // Runs arbeit on a thread of its own, then fertig on the receiver's thread
  // with what arbeit threw (null when it succeeded). One at a time: throws
  // std::logic_error while work runs.
  void starten(std::function<void()> arbeit, std::function<void(std::exception_ptr)> fertig);

private:
  QObject* empfaenger_;
  std::thread faden_;
};

} // namespace vellmark
