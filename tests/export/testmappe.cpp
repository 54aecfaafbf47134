#include "testmappe.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace vellmark::test {

std::string vorlage(const testordner& ordner, const std::string& name) {
  return ordner.kopie(name.find('/') == std::string::npos ? std::filesystem::path(VORLAGEN) / name
                                                          : std::filesystem::path(name));
}

bytefolge dateiinhalt(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return bytefolge(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void dateischreiben(const std::string& pfad, const bytefolge& inhalt) {
  std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
}

int imkindprozess(const std::function<int()>& teil) {
  const pid_t kind = fork();
  if (kind == 0) _exit(teil());
  int status = 0;
  waitpid(kind, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace vellmark::test
