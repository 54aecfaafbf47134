#pragma once
// Setting a file's attributes (chattr +a, +i) for a test; root on a file
// system that keeps them can, others get false, for a skip.
#include <string>

namespace vellmark::test {

extern const int nuranhaengenmerkmal;    // chattr +a
extern const int unveraenderlichmerkmal; // chattr +i

// Sets the file's attributes to merkmale (0 lifts them); true when done.
bool dateimerkmalsetzen(const std::string& pfad, int merkmale);

} // namespace vellmark::test
