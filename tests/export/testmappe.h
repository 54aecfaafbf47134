#pragma once
// Helpers of the workbook writer's tests: template copies in a throwaway
// folder, file contents and a child process; the folder and the FreeXL reader are shared by
// all tests (tests/gemeinsam).
#include <functional>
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

// Runs teil in a child process; its exit code, or 128 + signal.
int imkindprozess(const std::function<int()>& teil);

} // namespace vellmark::test
