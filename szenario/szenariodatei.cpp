/*
 * Turns scenario text into checked key and value entries, and values back into text.
 * szenariozeilen splits a file into lines, checks the first line against szenariokopf and each
 * other line's form, and collects szenariowert entries whose key is in the caller's list and not
 * yet seen. szenariolinkwerte does the same for a query, decoded by linkdekodiert. szenariotext
 * builds a file from the header, the introduction as comments and the entries, and linkkodiert
 * encodes a link's values. Refusals are thrown as fehler, prefixed with "Zeile N" or the link's
 * name where one is known.
 */
#include "szenariodatei.h"

#include <algorithm>
#include <cstdint>
#include <sys/stat.h>

#include "atomaredatei.h"

namespace vellmark {

namespace {

constexpr std::string_view kopfanfang = "Vellmark-Szenario ";

// Only space, tab, CR and LF count as blank; any other byte stays part of the text.
std::string_view getrimmt(std::string_view t) {
  const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && leer(t.front())) t.remove_prefix(1);
  while (!t.empty() && leer(t.back())) t.remove_suffix(1);
  return t;
}

// A piece of the user's text in a message: quoted, cut after 40 bytes.
std::string zitat(std::string_view t) {
  const bool lang = t.size() > 40;
  return "„" + std::string(lang ? t.substr(0, 40) : t) + (lang ? "…" : "") + "“";
}

// Joins the allowed keys with ", " for the unknown-key message, e.g. {a, b} gives "a, b"; an empty
// list gives an empty string.
std::string bekannt(const std::vector<std::string_view>& schluessel) {
  std::string s;
  for (std::string_view k : schluessel) {
    if (!s.empty()) s += ", ";
    s += k;
  }
  return s;
}

std::string zeile(std::size_t nr) { return "Zeile " + std::to_string(nr); }

// Throws on every first line but the exact expected one; the checks below only choose the message:
// wrong start, no version, another kind, and otherwise a different version.
void kopfpruefen(std::string_view z, std::string_view art) {
  const std::string erwartet = szenariokopf(art);
  if (z == erwartet) return;
  const auto fehlt = [&](const std::string& warum) { throw fehler(zeile(1) + ": " + warum); };
  if (!z.starts_with(kopfanfang)) {
    fehlt("Die Datei ist kein Vellmark-Szenario; ihre erste Zeile muss „" + erwartet + "“ lauten");
  }
  const std::string_view rest = z.substr(kopfanfang.size());
  const std::size_t komma = rest.find(", Version ");
  if (komma == std::string_view::npos) fehlt("Die erste Zeile " + zitat(z) + " nennt keine Version");
  const std::string_view andereart = rest.substr(0, komma);
  if (andereart != art) {
    fehlt("Die Datei ist ein Szenario der Art " + zitat(andereart) + ", hier wird eines der Art „" + std::string(art) +
          "“ geöffnet");
  }
  // 10 is the length of ", Version ", so the quote shows what follows it.
  fehlt("Die Datei hat die Version " + zitat(rest.substr(komma + 10)) + "; dieses Programm liest Version " +
        std::to_string(szenarioversion));
}

void schluesselpruefen(const std::vector<szenariowert>& bisher, const szenariowert& neu,
                       const std::vector<std::string_view>& schluessel, const std::string& wasunbekannt) {
  // Keys compare byte for byte, so case and spelling must match the list exactly.
  if (std::find(schluessel.begin(), schluessel.end(), neu.schluessel) == schluessel.end()) {
    throw fehler(neu.ort + ": " + wasunbekannt + " " + zitat(neu.schluessel) + " (bekannt: " + bekannt(schluessel) +
                 ")");
  }
  // A key given twice is refused with the earlier place named, so a later line never overrides an
  // earlier one.
  for (const szenariowert& b : bisher) {
    if (b.schluessel == neu.schluessel) {
      throw fehler(neu.ort + ": " + zitat(neu.schluessel) + " steht schon an anderer Stelle (" + b.ort + ")");
    }
  }
}

int hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string linkdekodiert(std::string_view t) {
  std::string d;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '+') {
      d += ' ';
    } else if (t[i] == '%') {
      // i + 2 < t.size() means t[i + 2] exists; a "%" with fewer than two bytes after it counts as
      // malformed.
      const int hoch = i + 2 < t.size() ? hexziffer(t[i + 1]) : -1;
      const int tief = i + 2 < t.size() ? hexziffer(t[i + 2]) : -1;
      if (hoch < 0 || tief < 0) throw fehler("Im Link steht ein „%“ ohne zwei Hexadezimalziffern: " + zitat(t));
      // E.g. "%C3" gives 12 * 16 + 3 = 195, one byte; a multi-byte character arrives as several
      // escapes and is rebuilt byte by byte.
      d += static_cast<char>(hoch * 16 + tief);
      i += 2;
    } else {
      d += t[i];
    }
  }
  return d;
}

} // namespace

std::string szenariokopf(std::string_view art) {
  return std::string(kopfanfang) + std::string(art) + ", Version " + std::to_string(szenarioversion);
}

std::vector<szenariowert> szenariozeilen(std::string_view inhalt, std::string_view art,
                                         const std::vector<std::string_view>& schluessel) {
  // The size is checked before the byte order mark is dropped; 64 KiB is 65536 bytes.
  if (inhalt.size() > szenariohoechstgroesse) {
    throw fehler("Die Datei ist größer als " + std::to_string(szenariohoechstgroesse / 1024) +
                 " KiB und damit kein Szenario");
  }
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3); // a byte order mark some editors write
  if (getrimmt(inhalt).empty()) {
    throw fehler(zeile(1) + ": Die Datei ist leer; ein Szenario beginnt mit „" + szenariokopf(art) + "“");
  }
  std::vector<szenariowert> werte;
  std::size_t nr = 0;
  while (!inhalt.empty()) {
    ++nr;
    const std::size_t ende = inhalt.find('\n');
    std::string_view z = inhalt.substr(0, ende);
    // Without a final '\n' the last line takes the rest, which ends the loop.
    inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
    // Only a CR right at the line's end is dropped; a CR elsewhere is refused below as a control
    // character.
    if (z.ends_with('\r')) z.remove_suffix(1);
    if (z.size() > szenariohoechstzeile) {
      throw fehler(zeile(nr) + " ist länger als " + std::to_string(szenariohoechstzeile) +
                   " Zeichen; so lange Werte hat kein Szenario");
    }
    // Tab is the only control byte allowed; bytes from 0x80 up pass, so UTF-8 text is accepted.
    if (std::any_of(z.begin(), z.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; })) {
      throw fehler(zeile(nr) + " enthält ein Steuerzeichen; ein Szenario ist reiner Text");
    }
    z = getrimmt(z);
    // The first line is compared after trimming, and it is never treated as a comment or empty
    // line.
    if (nr == 1) {
      kopfpruefen(z, art);
      continue;
    }
    // Only whole lines starting with '#' are comments; a '#' after a value stays part of the
    // value.
    if (z.empty() || z.front() == '#') continue;
    const std::size_t gleich = z.find('=');
    if (gleich == std::string_view::npos) {
      throw fehler(zeile(nr) + ": " + zitat(z) + " ist keine Zeile der Form „Schlüssel = Wert“");
    }
    // The first '=' splits, so "a = b = c" gives key "a" and value "b = c"; both sides are
    // trimmed.
    szenariowert w{zeile(nr), std::string(getrimmt(z.substr(0, gleich))), std::string(getrimmt(z.substr(gleich + 1)))};
    schluesselpruefen(werte, w, schluessel, "Unbekannter Schlüssel");
    werte.push_back(std::move(w));
  }
  return werte;
}

std::vector<szenariowert> szenariolinkwerte(std::string_view abfrage, const std::vector<std::string_view>& schluessel) {
  if (abfrage.starts_with('?')) abfrage.remove_prefix(1);
  std::vector<szenariowert> werte;
  while (!abfrage.empty()) {
    const std::size_t ende = abfrage.find('&');
    const std::string_view teil = abfrage.substr(0, ende);
    abfrage.remove_prefix(ende == std::string_view::npos ? abfrage.size() : ende + 1);
    // Empty pieces from "&&" or a trailing '&' are skipped.
    if (teil.empty()) continue;
    const std::size_t gleich = teil.find('=');
    // The name is decoded before the key check; a piece without '=' gives an empty value.
    const std::string name = linkdekodiert(teil.substr(0, gleich));
    szenariowert w{"Im Link, " + zitat(name), name,
                   gleich == std::string_view::npos ? std::string() : linkdekodiert(teil.substr(gleich + 1))};
    schluesselpruefen(werte, w, schluessel, "Unbekannter Name");
    werte.push_back(std::move(w));
  }
  return werte;
}

std::string linkkodiert(std::string_view text) {
  static constexpr char ziffern[] = "0123456789ABCDEF";
  std::string k;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // '+' is not among the free bytes, so it is written as "%2B" and linkdekodiert never reads it
    // as a space; e.g. a space becomes "%20".
    const bool frei = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                      std::string_view("-._~:,").find(c) != std::string_view::npos;
    if (frei) {
      k += c;
    } else {
      k += '%';
      k += ziffern[b >> 4];
      k += ziffern[b & 15];
    }
  }
  return k;
}

// Keeps the inner message and puts the place in front, e.g. "Zeile 4: Der Wert muss ja oder nein
// sein ...".
void szenariowertfehler(const szenariowert& w, const fehler& f) { throw fehler(w.ort + ": " + f.what()); }

std::string szenariodateilesen(const std::string& pfad) {
  const auto scheitern = [&](const std::string& grund) {
    throw fehler("Das Szenario '" + pfad + "' kann nicht gelesen werden: " + grund);
  };
  // A regular file that is too large is refused from its metadata without reading it; if stat
  // fails or the path is no regular file, dateilesen decides.
  struct stat st {};
  if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<uintmax_t>(st.st_size) > szenariohoechstgroesse) {
    scheitern("sie ist größer als " + std::to_string(szenariohoechstgroesse / 1024) + " KiB und damit kein Szenario");
  }
  try {
    const std::vector<uint8_t> inhalt = dateilesen(pfad);
    return {inhalt.begin(), inhalt.end()};
  } catch (const fehler& f) {
    scheitern(f.what());
  }
  return {};
}

void szenariodateischreiben(const std::string& pfad, std::string_view inhalt) {
  vorbereitetedatei datei(pfad, inhalt);
  datei.uebernehmen();
}

std::string szenariotext(std::string_view art, const std::vector<std::string>& einleitung,
                         const std::vector<szenarioeintrag>& eintraege) {
  std::string t = szenariokopf(art) + '\n';
  // Introduction lines become '#' comments, which szenariozeilen skips when the file is read back.
  for (const std::string& z : einleitung) t += "# " + z + '\n';
  for (const szenarioeintrag& e : eintraege) {
    // The reader splits at '\n' and refuses a CR inside a line, so a value with a break could not
    // be read back as one value.
    if (e.wert.find_first_of("\r\n") != std::string::npos) {
      throw fehler("Der Wert von „" + std::string(e.schluessel) + "“ enthält einen Zeilenumbruch");
    }
    // A blank line, the explanation as a comment, then "key = value"; the reader trims the blanks
    // around '='.
    t += std::string("\n# ") + e.erklaerung + '\n' + e.schluessel + " = " + e.wert + '\n';
  }
  return t;
}

} // namespace vellmark
