/*
 * Encodes orders and answers as bytes. Each message begins with a three-byte kind and a version
 * byte. schreiber appends fields as little-endian words, and leser reads them back in the same
 * order, checking the bounds and throwing fehler that names the kind. An answer first carries its
 * whole order's bytes, then a failure flag, then the message, a run's result with its queue
 * series, or a pilot's figures, chosen by the order's kind. Reading an answer encodes the expected
 * order again and compares the bytes.
 */
#include "laufbestellung.h"

#include <cstring>
#include <optional>

#include "fehler.h"

namespace vellmark {

namespace {

// The first bytes of each kind and the layout's version: a change of any
// field's meaning or order needs a new version.
constexpr char auftragskennung[] = {'V', 'M', 'A'};
constexpr char antwortkennung[] = {'V', 'M', 'R'};
// Written as the fourth byte; a reader refuses any other value.
constexpr uint8_t fassung = 1;

class schreiber {
public:
  explicit schreiber(const char (&kennung)[3]) {
    text_.append(kennung, 3);
    byte(fassung);
  }
  void byte(uint8_t b) { text_.push_back(static_cast<char>(b)); }
  void wahr(bool b) { byte(b ? 1 : 0); }
  void ganz(uint32_t w) {
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int s = 0; s < 32; s += 8) byte(static_cast<uint8_t>(w >> s));
  }
  // A negative value travels as its two's-complement bits and comes back unchanged through
  // vorzeichen.
  void ganz(int32_t w) { ganz(static_cast<uint32_t>(w)); }
  void zahl(double d) {
    // memcpy, not bit_cast: the WebAssembly build's library lacks it.
    uint64_t w = 0;
    // The 64-bit pattern goes as its low 32-bit half and then its high half, 8 bytes in all.
    std::memcpy(&w, &d, sizeof w);
    ganz(static_cast<uint32_t>(w));
    ganz(static_cast<uint32_t>(w >> 32));
  }
  void bytes(const std::string& b) {
    // A four-byte length, then the raw bytes.
    ganz(static_cast<uint32_t>(b.size()));
    text_ += b;
  }
  template <typename t>
  void zahlen(const std::vector<t>& werte) {
    ganz(static_cast<uint32_t>(werte.size()));
    for (const t& w : werte) wert(w);
  }
  template <typename t, std::size_t n>
  void feld(const std::array<t, n>& werte) {
    // The fixed length is written too, so the reader can check that it matches.
    ganz(static_cast<uint32_t>(n));
    for (const t& w : werte) wert(w);
  }
  std::string text() && { return std::move(text_); }

private:
  void wert(int32_t w) { ganz(w); }
  void wert(double d) { zahl(d); }
  // Always 5 bytes: a flag and then the value, or 0 when the value is empty.
  void wert(const std::optional<int32_t>& w) {
    wahr(w.has_value());
    ganz(w.value_or(0));
  }
  std::string text_;
};

// Reads what schreiber wrote; was names the kind in the messages ("Der
// Auftrag", "Die Antwort").
class leser {
public:
  leser(const std::string& bytes, const char (&kennung)[3], const std::string& was) : bytes_(bytes), was_(was) {
    // Fewer than 4 bytes or another kind means the bytes are not of this program at all.
    if (bytes.size() < 4 || bytes.compare(0, 3, kennung, 3) != 0)
      throw fehler(was + " eines Rechenarbeiters ist keine von Vellmark");
    const auto f = static_cast<uint8_t>(bytes[3]);
    if (f != fassung)
      throw fehler(was + " eines Rechenarbeiters hat die Fassung " + std::to_string(f) + ", erwartet wird " +
                   std::to_string(fassung));
    stelle_ = 4;
  }
  uint8_t byte() {
    if (stelle_ >= bytes_.size()) throw fehler(was_ + " eines Rechenarbeiters ist unvollständig");
    return static_cast<uint8_t>(bytes_[stelle_++]);
  }
  bool wahr() {
    const uint8_t b = byte();
    // A flag byte other than 0 or 1 counts as corrupt.
    if (b > 1) ungueltig();
    return b == 1;
  }
  uint32_t ganz() {
    uint32_t w = 0;
    for (int s = 0; s < 32; s += 8) w |= static_cast<uint32_t>(byte()) << s;
    return w;
  }
  int32_t vorzeichen() { return static_cast<int32_t>(ganz()); }
  double zahl() {
    const uint64_t unten = ganz();
    const uint64_t oben = ganz();
    const uint64_t w = unten | (oben << 32);
    double d = 0.0;
    std::memcpy(&d, &w, sizeof d);
    return d;
  }
  // A count of items of at least groesse bytes each that the rest can hold.
  std::size_t anzahl(std::size_t groesse) {
    const uint32_t n = ganz();
    // The count is checked against the remaining bytes before any resize, so a corrupt count
    // cannot cause a huge allocation. With 10 bytes left and items of 4 bytes, at most 2 items are
    // allowed.
    if (n > (bytes_.size() - stelle_) / groesse) throw fehler(was_ + " eines Rechenarbeiters ist unvollständig");
    return n;
  }
  std::string bytes() {
    const std::size_t n = anzahl(1);
    std::string b = bytes_.substr(stelle_, n);
    stelle_ += n;
    return b;
  }
  void zahlen(std::vector<int32_t>& werte) {
    werte.resize(anzahl(4));
    for (int32_t& w : werte) w = vorzeichen();
  }
  void zahlen(std::vector<double>& werte) {
    werte.resize(anzahl(8));
    for (double& w : werte) w = zahl();
  }
  template <typename t, std::size_t n>
  void feld(std::array<t, n>& werte) {
    // The stored length must equal the array's compile-time size.
    if (ganz() != n) ungueltig();
    for (t& w : werte) lesen(w);
  }
  void ende() const {
    // Trailing bytes also count as corrupt.
    if (stelle_ != bytes_.size()) ungueltig();
  }
  [[noreturn]] void ungueltig() const { throw fehler(was_ + " eines Rechenarbeiters ist verdorben"); }

private:
  void lesen(int32_t& w) { w = vorzeichen(); }
  void lesen(double& w) { w = zahl(); }
  void lesen(std::optional<int32_t>& w) {
    const bool da = wahr();
    const int32_t z = vorzeichen();
    w = da ? std::optional<int32_t>(z) : std::nullopt;
  }
  // Only a reference, so a leser must not outlive the string it reads.
  const std::string& bytes_;
  std::string was_;
  std::size_t stelle_ = 0;
};

const std::string auftragsname = "Der Auftrag";
const std::string antwortname = "Die Antwort";

// Must list the same fields in the same order and widths as ergebnislesen; any change there needs
// a new fassung.
void ergebnisschreiben(schreiber& s, const laufergebnis& l) {
  s.feld(l.werte);
  s.ganz(l.einschwingtage);
  s.ganz(l.angelegt);
  s.feld(l.mess.schleppanteil);
  s.feld(l.mess.stationsanteil);
  const wachstumsbefund& w = l.mess.wachstum;
  s.ganz(w.tage);
  s.zahl(w.ankuenfte);
  s.ganz(w.staustage);
  s.zahl(w.leistung);
  s.zahl(w.anstieg);
  s.feld(l.mess.quantile);
  // No count of the lists is written, so the reader walks its own lists and their number must
  // match on both sides; each list carries its own length.
  for (const std::vector<int32_t>& z : l.mess.einzelwartezeiten) s.zahlen(z);
}

laufergebnis ergebnislesen(leser& l) {
  laufergebnis e;
  l.feld(e.werte);
  e.einschwingtage = l.vorzeichen();
  e.angelegt = l.vorzeichen();
  l.feld(e.mess.schleppanteil);
  l.feld(e.mess.stationsanteil);
  wachstumsbefund& w = e.mess.wachstum;
  w.tage = l.vorzeichen();
  w.ankuenfte = l.zahl();
  w.staustage = l.vorzeichen();
  w.leistung = l.zahl();
  w.anstieg = l.zahl();
  l.feld(e.mess.quantile);
  for (std::vector<int32_t>& z : e.mess.einzelwartezeiten) l.zahlen(z);
  return e;
}

} // namespace

std::string bestellungschreiben(const bestellung& b) {
  schreiber s(auftragskennung);
  s.byte(static_cast<uint8_t>(b.was));
  s.byte(static_cast<uint8_t>(b.punkt.konf.strategie));
  s.wahr(b.punkt.konf.fleissig);
  s.ganz(b.punkt.schichtbeginn);
  s.wahr(b.punkt.synchron);
  s.ganz(b.punkt.verkehr);
  s.ganz(b.punkt.stationen);
  s.ganz(b.punkt.schlepper);
  s.ganz(b.stopp.tag);
  s.ganz(b.stopp.stunde);
  s.ganz(b.stopp.minute);
  s.ganz(b.startwert);
  s.ganz(b.laufnummer);
  s.ganz(b.einschwingtage);
  // The four flags follow in this fixed order, the same order bestellunglesen reads them.
  for (const bool w : {b.quantile, b.einzelwerte, b.befund, b.reihe}) s.wahr(w);
  return std::move(s).text();
}

bestellung bestellunglesen(const std::string& bytes) {
  leser l(bytes, auftragskennung, auftragsname);
  bestellung b;
  const uint8_t was = l.byte();
  // Only the values 1 and 2 are kinds of order.
  if (was != static_cast<uint8_t>(bestellung::art::lauf) && was != static_cast<uint8_t>(bestellung::art::pilot))
    l.ungueltig();
  b.was = static_cast<bestellung::art>(was);
  const uint8_t strategie = l.byte();
  // Strategy bytes above prioritaet321 are refused.
  if (strategie > static_cast<uint8_t>(strategieart::prioritaet321)) l.ungueltig();
  b.punkt.konf.strategie = static_cast<strategieart>(strategie);
  b.punkt.konf.fleissig = l.wahr();
  b.punkt.schichtbeginn = l.vorzeichen();
  b.punkt.synchron = l.wahr();
  b.punkt.verkehr = l.vorzeichen();
  b.punkt.stationen = l.vorzeichen();
  b.punkt.schlepper = l.vorzeichen();
  b.stopp.tag = l.vorzeichen();
  b.stopp.stunde = l.vorzeichen();
  b.stopp.minute = l.vorzeichen();
  b.startwert = l.ganz();
  b.laufnummer = l.vorzeichen();
  b.einschwingtage = l.vorzeichen();
  for (bool* w : {&b.quantile, &b.einzelwerte, &b.befund, &b.reihe}) *w = l.wahr();
  // The whole input must be used up.
  l.ende();
  return b;
}

std::string antwortschreiben(const bestellung& b, const antwort& a) {
  schreiber s(antwortkennung);
  // The order travels inside the answer, so the answer can be matched to its order.
  s.bytes(bestellungschreiben(b));
  // The reader decides from this flag and from the order's kind which block follows.
  s.wahr(!a.fehlertext.empty());
  if (!a.fehlertext.empty()) {
    s.bytes(a.fehlertext);
  } else if (b.was == bestellung::art::lauf) {
    ergebnisschreiben(s, a.ergebnis);
    s.zahlen(a.schlange);
  } else {
    s.ganz(a.pilot.tag);
    s.ganz(a.pilot.erste);
    s.ganz(a.pilot.zweite);
    s.zahlen(a.pilot.mittel);
  }
  return std::move(s).text();
}

std::string antwortauftrag(const std::string& bytes) {
  leser l(bytes, antwortkennung, antwortname);
  // Reads only the embedded order and does not check the rest of the answer.
  return l.bytes();
}

antwort antwortlesen(const std::string& bytes, const bestellung& b) {
  leser l(bytes, antwortkennung, antwortname);
  // The encoding is fixed, so equal orders give equal bytes, and any difference means another
  // order.
  if (l.bytes() != bestellungschreiben(b))
    throw fehler("Die Antwort eines Rechenarbeiters gehört zu einem anderen Auftrag");
  antwort a;
  if (l.wahr()) {
    a.fehlertext = l.bytes();
    // An empty message would read as success, so it counts as corrupt.
    if (a.fehlertext.empty()) l.ungueltig();
  } else if (b.was == bestellung::art::lauf) {
    a.ergebnis = ergebnislesen(l);
    l.zahlen(a.schlange);
  } else {
    a.pilot.tag = l.vorzeichen();
    a.pilot.erste = l.vorzeichen();
    a.pilot.zweite = l.vorzeichen();
    l.zahlen(a.pilot.mittel);
  }
  l.ende();
  return a;
}

} // namespace vellmark
