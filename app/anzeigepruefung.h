#pragma once
// Whether a window program can reach a graphical display, decided before its
// application object exists: without one, Qt would end the program with
// abort() and an English message. Every window program calls ohneanzeige()
// in its main after answering its own options (--help works without a
// display) and before making its application.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qtoptionen.h"

namespace vellmark {

// Reads an environment variable; nullptr when unset.
using umgebungslesen = std::function<const char*(const char*)>;

// Why no display can be reached ("DISPLAY ist leer"), or nothing when the
// window can open. The platform is the one -platform names, else
// QT_QPA_PLATFORM, else Qt's default (X11 or Wayland); it may be a list
// ("wayland;xcb") of which one must work. X11 needs DISPLAY or -display,
// Wayland needs WAYLAND_DISPLAY; other platforms (offscreen, minimal, vnc,
// ...) need no display server.
std::optional<std::string> anzeigefehlt(const zerlegtebefehlszeile& befehlszeile, const umgebungslesen& umgebung);

// The German message on stderr: the window cannot open, why (a clause:
// "es ist keine grafische Anzeige da (DISPLAY ist leer)"), and the two ways out,
// a virtual display (xvfb-run -a PROGRAM ARGUMENTS) and vellmark-lauf,
// which lies beside the program. aufruf is the command line as given, the
// program first, so that the suggestion can be copied as it stands.
void ohneanzeigemelden(const std::vector<std::string>& aufruf, const std::string& grund);

// For main: without a display, the message and exit code 1; nothing when
// the application may be made.
std::optional<int> ohneanzeige(int argc, char** argv);

} // namespace vellmark
