/*
 * A one-pass checker for the well-formedness of XML text: it walks a string_view with a single
 * position, keeps a stack of the indices of open elements and throws std::runtime_error with the
 * position at the first breach. Text is added to the innermost open element, and attributes are
 * read in the start tag's own loop. Comments and processing instructions are skipped unread. The
 * result lists elements in the order their start tags appear, so a parent's index is always lower
 * than its children's. A reader holds its position after lesen, so each reader serves one call,
 * and the viewed text must outlive it.
 */
#pragma once
// A small, strict XML reader for the tests of generated SVG: it refuses
// what a browser's XML parser refuses (unbalanced or crossed tags, bare '&',
// unknown entities, unquoted or repeated attributes, text outside the root)
// and gives the elements in document order for checks on their content.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellmark::test {

struct xmlelement {
  std::string name;
  std::map<std::string, std::string> attribute;
  std::string text; // direct text content, entities resolved
  int eltern = -1;  // index of the parent, -1 for the root
};

class xmlleser {
public:
  explicit xmlleser(std::string_view xml) : xml_(xml) {}

  // The stack offen tracks nesting; wurzel records whether a top-level element has been seen, so a
  // second one can be refused.
  std::vector<xmlelement> lesen() {
    std::vector<int> offen;
    bool wurzel = false;
    while (pos_ < xml_.size()) {
      if (xml_[pos_] != '<') {
        const std::size_t ende = xml_.find('<', pos_);
        const std::string t =
            entitaeten(xml_.substr(pos_, ende == std::string_view::npos ? std::string_view::npos : ende - pos_));
        // Outside any element only whitespace may stand, before or after the root.
        if (offen.empty()) {
          if (t.find_first_not_of(" \t\r\n") != std::string::npos) fehler("Text außerhalb der Wurzel");
        } else {
          elemente_[static_cast<std::size_t>(offen.back())].text += t;
        }
        pos_ = ende == std::string_view::npos ? xml_.size() : ende;
        continue;
      }
      // Comments and processing instructions are skipped up to their first closing mark; their
      // content is not checked.
      if (xml_.substr(pos_, 4) == "<!--") {
        ueberspringen("-->");
      } else if (xml_.substr(pos_, 2) == "<?") {
        ueberspringen("?>");
      } else if (xml_.substr(pos_, 2) == "</") {
        pos_ += 2;
        const std::string n = name();
        leerraum();
        erwarten('>');
        // A closing tag must name the innermost open element, which refuses both crossed and
        // unbalanced tags.
        if (offen.empty() || elemente_[static_cast<std::size_t>(offen.back())].name != n)
          fehler("unpassendes </" + n + ">");
        offen.pop_back();
      } else {
        ++pos_;
        xmlelement e;
        e.name = name();
        e.eltern = offen.empty() ? -1 : offen.back();
        if (offen.empty()) {
          if (wurzel) fehler("zweite Wurzel");
          wurzel = true;
        }
        bool leer = false;
        for (;;) {
          leerraum();
          if (pos_ >= xml_.size()) fehler("Tag nicht geschlossen");
          if (xml_[pos_] == '>') {
            ++pos_;
            break;
          }
          if (xml_.substr(pos_, 2) == "/>") {
            pos_ += 2;
            leer = true;
            break;
          }
          const std::string a = name();
          leerraum();
          erwarten('=');
          leerraum();
          if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\''))
            fehler("Attribut ohne Anführungszeichen");
          const char q = xml_[pos_++];
          // The value ends at the next quote of the same kind, so a value opened with '"' may
          // contain '\'', and the other way round.
          const std::size_t ende = xml_.find(q, pos_);
          if (ende == std::string_view::npos) fehler("Attribut nicht geschlossen");
          const std::string_view roh = xml_.substr(pos_, ende - pos_);
          if (roh.find('<') != std::string_view::npos) fehler("'<' im Attribut");
          // emplace keeps the first value and reports false when the name is already there.
          if (!e.attribute.emplace(a, entitaeten(roh)).second) fehler("Attribut doppelt: " + a);
          pos_ = ende + 1;
        }
        elemente_.push_back(std::move(e));
        // A self-closing element is listed but never opened, so it takes neither text nor
        // children.
        if (!leer) offen.push_back(static_cast<int>(elemente_.size() - 1));
      }
    }
    if (!offen.empty()) fehler("<" + elemente_[static_cast<std::size_t>(offen.back())].name + "> nicht geschlossen");
    if (!wurzel) fehler("kein Element");
    return elemente_;
  }

private:
  // The message carries the byte offset where reading stopped.
  [[noreturn]] void fehler(const std::string& was) const {
    throw std::runtime_error("XML-Fehler bei " + std::to_string(pos_) + ": " + was);
  }

  void ueberspringen(std::string_view bis) {
    const std::size_t ende = xml_.find(bis, pos_);
    if (ende == std::string_view::npos) fehler("nicht geschlossen");
    pos_ = ende + bis.size();
  }

  void leerraum() {
    while (pos_ < xml_.size() && (xml_[pos_] == ' ' || xml_[pos_] == '\n' || xml_[pos_] == '\t' || xml_[pos_] == '\r'))
      ++pos_;
  }

  void erwarten(char c) {
    if (pos_ >= xml_.size() || xml_[pos_] != c) fehler(std::string("erwartet ") + c);
    ++pos_;
  }

  std::string name() {
    const std::size_t anfang = pos_;
    while (pos_ < xml_.size()) {
      const char c = xml_[pos_];
      const bool erlaubt = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == ':' || c == '.';
      if (!erlaubt) break;
      ++pos_;
    }
    // Names are ASCII letters, digits and '-', '_', ':', '.'. An empty name, such as after "</>"
    // or at a stray character in a tag, is refused.
    if (pos_ == anfang) fehler("Name erwartet");
    return std::string(xml_.substr(anfang, pos_ - anfang));
  }

  std::string entitaeten(std::string_view roh) const {
    static const std::map<std::string, std::string, std::less<>> bekannt = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string aus;
    for (std::size_t i = 0; i < roh.size(); ++i) {
      if (roh[i] != '&') {
        aus += roh[i];
        continue;
      }
      const std::size_t ende = roh.find(';', i);
      if (ende == std::string_view::npos) fehler("'&' ohne ';'");
      const std::string_view n = roh.substr(i + 1, ende - i - 1);
      const auto it = bekannt.find(n);
      if (it != bekannt.end()) aus += it->second;
      else if (n.size() > 1 && n[0] == '#') aus += '?';
      else fehler("unbekannte Entität &" + std::string(n) + ";");
      i = ende;
    }
    return aus;
  }

  std::string_view xml_;
  std::size_t pos_ = 0;
  std::vector<xmlelement> elemente_;
};

// Builds a fresh reader for each call, as one reader serves only one lesen.
inline std::vector<xmlelement> xmllesen(std::string_view xml) { return xmlleser(xml).lesen(); }

} // namespace vellmark::test
