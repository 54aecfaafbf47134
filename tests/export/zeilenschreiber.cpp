// Writes rows from the command line, for the checks with outside readers:
//   zeilenschreiber DATEI (BLATT ZEILE W1 ... W13)...
// Exit 0 when written, 1 with the German message when refused, 2 on bad use.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "fehler.h"

namespace {

struct falscheingabe {};

int32_t zahl(const char* text) {
  int32_t wert = 0;
  const char* ende = text + std::strlen(text);
  const auto [stelle, fehlercode] = std::from_chars(text, ende, wert);
  if (fehlercode != std::errc() || stelle != ende) throw falscheingabe{};
  return wert;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc - 2) % 15 != 0) {
    std::fprintf(stderr, "Aufruf: zeilenschreiber DATEI (BLATT ZEILE W1 ... W13)...\n");
    return 2;
  }
  try {
    std::vector<vellmark::zeilenauftrag> zeilen;
    for (int i = 2; i < argc; i += 15) {
      vellmark::zeilenauftrag z;
      z.blatt = argv[i];
      z.zeile = zahl(argv[i + 1]);
      for (int c = 0; c < 13; ++c) z.werte[static_cast<std::size_t>(c)] = zahl(argv[i + 2 + c]);
      zeilen.push_back(z);
    }
    vellmark::zeilenschreiben(argv[1], zeilen);
  } catch (const vellmark::fehler& f) {
    std::fprintf(stderr, "%s\n", f.what());
    return 1;
  } catch (const falscheingabe&) {
    std::fprintf(stderr, "Zeile und Werte müssen ganze Zahlen sein\n");
    return 2;
  }
  return 0;
}
