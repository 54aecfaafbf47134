#pragma once
// Helpers of the workbook writer's tests: template copies in a throwaway
// folder, and file contents; the folder and the FreeXL reader are shared by
// all tests (tests/gemeinsam).
#include <string>

#include "bytefolge.h"
#include "freexllesen.h"
#include "testordner.h"

namespace vellmark::test {

// A copy of a template (name in tests/export/vorlagen, or a full path) in
// the folder; its path.
std::string vorlage(const testordner& ordner, const std::string& name);

bytefolge dateiinhalt(const std::string& pfad);
void dateischreiben(const std::string& pfad, const bytefolge& inhalt);

} // namespace vellmark::test
