#pragma once
// Spreads independent tasks over threads.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vellmark {

// Runs aufgabe(0) .. aufgabe(anzahl - 1) on up to threads threads (at
// least one). fortschritt(erledigt) is called on the calling thread about
// ten times a second while tasks run, and once more at the end. After a
// failed task no task with a higher index is begun; when all threads have
// ended, the failure of the lowest failing index is passed on, the same
// whatever the number of threads.
// The threads to run on: as many as asked for, or with 0 one per core (at
// least one).
unsigned threadzahl(int32_t gewuenscht);

void parallelausfuehren(std::size_t anzahl, unsigned threads, const std::function<void(std::size_t)>& aufgabe,
                        const std::function<void(std::size_t)>& fortschritt);

} // namespace vellmark
