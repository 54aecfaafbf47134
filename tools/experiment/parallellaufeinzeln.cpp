#include "parallellauf.h"

// For a build without threads (the WebAssembly one, which runs in a page
// or a Web Worker without shared memory): the tasks run in order on the
// calling thread. The first failure is the one of the lowest index and ends
// the tasks, as with threads; the progress is reported after every task.
namespace vellmark {

// One thread is all there is; a number asked for changes nothing of the figures.
unsigned threadzahl(int32_t) { return 1; }

void parallelausfuehren(std::size_t anzahl, unsigned, const std::function<void(std::size_t)>& aufgabe,
                        const std::function<void(std::size_t)>& fortschritt) {
  for (std::size_t i = 0; i < anzahl; ++i) {
    aufgabe(i);
    if (fortschritt && i + 1 < anzahl) fortschritt(i + 1);
  }
  if (fortschritt) fortschritt(anzahl);
}

} // namespace vellmark
