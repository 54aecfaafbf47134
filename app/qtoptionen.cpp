#include "qtoptionen.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vellmark {

namespace {

// Qt's documented options for every application, and those of its X11
// platform; a name left out here would make a valid start fail.
constexpr std::array<std::string_view, 5> schalter = {"widgetcount", "reverse", "sync", "nograb", "dograb"};
constexpr std::array<std::string_view, 19> mitwert = {"style",
                                                      "stylesheet",
                                                      "platform",
                                                      "platformpluginpath",
                                                      "platformtheme",
                                                      "plugin",
                                                      "qwindowgeometry",
                                                      "qwindowicon",
                                                      "qwindowtitle",
                                                      "session",
                                                      "display",
                                                      "geometry",
                                                      "title",
                                                      "icon",
                                                      "name",
                                                      "visual",
                                                      "ncols",
                                                      "cmap",
                                                      "im"};
// Written as -NAME=VALUE.
constexpr std::array<std::string_view, 3> mitgleich = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool eines(const std::array<std::string_view, N>& namen, std::string_view name) {
  return std::find(namen.begin(), namen.end(), name) != namen.end();
}

} // namespace

zerlegtebefehlszeile befehlszeilezerlegen(int argc, char** argv) {
  zerlegtebefehlszeile z;
  bool nurnocheigene = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (nurnocheigene || arg.size() < 2 || arg[0] != '-') {
      z.eigene.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      nurnocheigene = true;
      z.eigene.emplace_back(arg);
      continue;
    }
    const std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const auto gleich = name.find('=');
    if (gleich != std::string_view::npos && eines(mitgleich, name.substr(0, gleich))) continue;
    if (eines(schalter, name)) continue;
    if (!eines(mitwert, name)) {
      z.eigene.emplace_back(arg);
      continue;
    }
    if (i + 1 >= argc) {
      z.ohnewert = std::string(arg);
      continue;
    }
    const std::string wert = argv[++i];
    if (name == "platform") z.plattform = wert;
    if (name == "display") z.anzeige = wert;
  }
  return z;
}

} // namespace vellmark
