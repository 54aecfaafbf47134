// The threaded batch driver.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "parallellauf.h"

using namespace vellmark;

TEST(Parallellauf, JedeAufgabeGenauEinmal) {
  struct fall {
    std::size_t anzahl;
    unsigned threads;
  };
  for (const fall f : {fall{0, 2}, fall{1, 8}, fall{100, 1}, fall{100, 2}, fall{37, 8}, fall{5, 0}}) {
    std::vector<std::atomic<int>> gezaehlt(f.anzahl);
    std::size_t zuletzt = 12345;
    parallelausfuehren(
        f.anzahl, f.threads, [&](std::size_t i) { ++gezaehlt[i]; }, [&](std::size_t erledigt) { zuletzt = erledigt; });
    for (std::size_t i = 0; i < f.anzahl; ++i) EXPECT_EQ(gezaehlt[i].load(), 1) << i << " of " << f.anzahl;
    EXPECT_EQ(zuletzt, f.anzahl) << "the last report counts every task";
  }
}

TEST(Parallellauf, FehlerDesKleinstenIndexKommtDurch) {
  for (unsigned threads : {1u, 2u, 4u}) {
    std::atomic<int> begonnen{0};
    try {
      parallelausfuehren(1000, threads,
                         [&](std::size_t i) {
                           ++begonnen;
                           // Slow enough that no thread races through all tasks while another fails.
                           std::this_thread::sleep_for(std::chrono::microseconds(200));
                           if (i == 3 || i == 5) throw std::runtime_error("Aufgabe " + std::to_string(i));
                         },
                         {});
      FAIL() << "the failure was swallowed";
    } catch (const std::runtime_error& f) {
      // With several threads task 5 may fail first; 3 still runs, and its
      // failure is the one passed on.
      EXPECT_STREQ(f.what(), "Aufgabe 3");
    }
    EXPECT_LT(begonnen.load(), 1000) << "tasks after a failure are not begun";
  }
}
