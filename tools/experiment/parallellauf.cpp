/*
 * Runs indexed tasks on worker threads that take indexes from a shared atomic counter. A failure
 * lowers a shared limit so that higher indexes are not begun, and it is recorded under a mutex if
 * its index is the lowest so far. The calling thread waits on a condition variable in 100 ms steps
 * to report progress with the mutex released. Leaving the block joins the threads, and then the
 * chosen failure is rethrown.
 */
#include "parallellauf.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vellmark {

unsigned threadzahl(int32_t gewuenscht) {
  // hardware_concurrency may return 0, hence the floor of 1.
  return gewuenscht > 0 ? static_cast<unsigned>(gewuenscht) : std::max(1u, std::thread::hardware_concurrency());
}

void parallelausfuehren(std::size_t anzahl, unsigned threads, const std::function<void(std::size_t)>& aufgabe,
                        const std::function<void(std::size_t)>& fortschritt) {
  std::atomic<std::size_t> naechste{0};
  // Lowest failed index so far: tasks below it still run, so the failure
  // passed on does not depend on the threads' timing.
  std::atomic<std::size_t> grenze{anzahl};
  std::mutex sperre;
  std::condition_variable fertigsignal;
  std::size_t erledigt = 0;
  std::size_t laufend = 0;
  std::size_t fehlerindex = anzahl;
  std::exception_ptr fehler;

  auto arbeiter = [&] {
    for (;;) {
      const std::size_t i = naechste.fetch_add(1);
      // Once task k has failed, indexes above k are not begun, but lower ones still run and may
      // fail with a lower index.
      if (i >= anzahl || i > grenze.load()) break;
      std::exception_ptr eigenerfehler;
      try {
        aufgabe(i);
      } catch (...) {
        eigenerfehler = std::current_exception();
        std::size_t bisher = grenze.load();
        // Lowers the limit only if i is smaller; a failed exchange reloads bisher and retries.
        while (i < bisher && !grenze.compare_exchange_weak(bisher, i)) {
        }
      }
      std::lock_guard<std::mutex> lock(sperre);
      if (eigenerfehler && i < fehlerindex) {
        fehlerindex = i;
        fehler = eigenerfehler;
      }
      ++erledigt;
    }
    std::lock_guard<std::mutex> lock(sperre);
    --laufend;
    fertigsignal.notify_all();
  };

  // At most one thread per task, but at least one even with no tasks.
  const std::size_t zahl = std::max<std::size_t>(1, std::min<std::size_t>(threads, anzahl));
  {
    std::vector<std::jthread> faeden;
    laufend = zahl;
    faeden.reserve(zahl);
    for (std::size_t t = 0; t < zahl; ++t) faeden.emplace_back(arbeiter);

    std::unique_lock<std::mutex> lock(sperre);
    while (laufend > 0) {
      // The timeout gives about ten reports a second even without a signal.
      fertigsignal.wait_for(lock, std::chrono::milliseconds(100));
      const std::size_t stand = erledigt;
      const bool nochlaufend = laufend > 0;
      // The report may write to a slow terminal; the workers must not wait for it.
      lock.unlock();
      if (fortschritt && nochlaufend) fortschritt(stand);
      lock.lock();
    }
  }
  // After a failure there is no final progress report.
  if (fehler) std::rethrow_exception(fehler);
  if (fortschritt) fortschritt(erledigt);
}

} // namespace vellmark
