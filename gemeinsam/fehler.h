#pragma once
// The one error type of the program: engine, workbook writer, window and
// runner throw it for whatever the user has to be told.
#include <stdexcept>

namespace vellmark {

// A failure that ends the step it arises in; its message is shown to the
// user as it stands (German, without the closing full stop, which mitpunkt
// adds where it is shown).
class fehler : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace vellmark
