#include "versuchsarbeit.h"

#include <exception>
#include <utility>

namespace vellmark {

versuchsarbeit::~versuchsarbeit() {
  abbruch_ = true;
  // The thread's last calls are posted to this object; Qt drops them with it.
  if (faden_.joinable()) faden_.join();
}

void versuchsarbeit::melden(std::function<void()> aufruf) {
  QMetaObject::invokeMethod(this, std::move(aufruf), Qt::QueuedConnection);
}

void versuchsarbeit::beginnen(versuchsvorgabe v, unsigned threads) {
  // A finished thread has posted its last call; joining it costs nothing.
  if (faden_.joinable()) faden_.join();
  abbruch_ = false;
  laeuft_ = true;
  faden_ = std::jthread([this, v = std::move(v), threads] {
    try {
      auto e = std::make_shared<const vergleichsergebnis>(versuchrechnen(
          v, threads,
          [this](std::size_t erledigt, std::size_t geplant) {
            melden([this, erledigt, geplant] { emit fortschritt(erledigt, geplant); });
          },
          &abbruch_));
      melden([this, e] {
        laeuft_ = false;
        emit fertig(e);
      });
    } catch (const versuchabgebrochen&) {
      melden([this] {
        laeuft_ = false;
        emit abgebrochen();
      });
    } catch (const std::exception& f) {
      QString meldung = QString::fromUtf8(f.what());
      melden([this, meldung] {
        laeuft_ = false;
        emit gescheitert(meldung);
      });
    } catch (...) {
      melden([this] {
        laeuft_ = false;
        emit gescheitert(QStringLiteral("Unbekannter Fehler"));
      });
    }
  });
}

} // namespace vellmark
