#pragma once
// An experiment on a thread of its own, so the window keeps painting. What
// the thread learns reaches the window as queued calls on the window's
// thread: progress, then exactly one of fertig, abgebrochen, gescheitert.
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

#include "versuchsablauf.h"

namespace vellmark {

class versuchsarbeit : public QObject {
  Q_OBJECT

public:
  explicit versuchsarbeit(QObject* eltern = nullptr) : QObject(eltern) {}
  // Cancels a running experiment and waits for its thread.
  ~versuchsarbeit() override;

  void beginnen(versuchsvorgabe v, unsigned threads);
  // No run begins after this; the runs under way end first (well within a
  // second), then abgebrochen comes.
  void abbrechen() { abbruch_ = true; }
  bool laeuft() const { return laeuft_; }

signals:
  void fortschritt(qulonglong erledigt, qulonglong geplant);
  void fertig(std::shared_ptr<const vergleichsergebnis> ergebnis);
  void abgebrochen();
  void gescheitert(QString meldung);

private:
  void melden(std::function<void()> aufruf);

  std::atomic<bool> abbruch_{false};
  bool laeuft_ = false; // the window's thread only
  std::jthread faden_;
};

} // namespace vellmark
