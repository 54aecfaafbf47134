// Text to integer, the clock, the event list.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "ausgabetexte.h"
#include "ereignisliste.h"
#include "konvertierung.h"
#include "uhr.h"

using namespace vellmark;
using enum ereignisart;

// Valid texts and the value each must give. Leading spaces, a leading sign and leading zeros are
// accepted. Hex may be marked by "$", "x", "0x" or "0X", with the sign placed before the mark as
// in "-$10". Hex is read as 32 bits, so "$FFFFFFFF" gives -1 instead of failing. Decimal must fit
// int32 exactly.
TEST(Textzuzahl, GueltigeTexte) {
  struct fall {
    const char* text;
    int32_t wert;
  };
  const fall faelle[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"   12", 12},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$1F", 31},
      {"x1f", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$7FFFFFFF", INT32_MAX},
  };
  for (const fall& f : faelle) {
    // The input text is streamed so that a failing case names itself.
    EXPECT_EQ(textzuzahl(f.text), f.wert) << f.text;
  }
}

TEST(Textzuzahl, UngueltigeTexteMitMeldung) {
  // Each text must be rejected: a trailing space or sign, a tab before the digits, a bare sign or
  // hex mark, a doubled sign, a non-hex digit, and decimal or hex values beyond 32 bits.
  const char* faelle[] = {"",           " ",           "-",          "+",           "12 ", "1a",
                          "a1",         "1.5",         "2147483648", "-2147483649", "$",   "0x",
                          "$100000000", "99999999999", "\t5",        "5-",          "--5", "$G"};
  for (const char* text : faelle) {
    try {
      textzuzahl(text);
      // Reached only if no exception came. ADD_FAILURE records the case without leaving the loop,
      // so the remaining texts are still checked.
      ADD_FAILURE() << "'" << text << "' wurde angenommen";
    } catch (const fehler& f) {
      // The message is compared character for character, umlaut included, so any change to its
      // wording breaks this test.
      EXPECT_EQ(std::string(f.what()), std::string("'") + text + "' ist kein gültiger Integerwert");
    }
  }
}

TEST(Uhr, ZweistelligeTexteUndZeitindex) {
  EXPECT_EQ(fuehrendenull(0), "00");
  EXPECT_EQ(fuehrendenull(7), "07");
  EXPECT_EQ(fuehrendenull(10), "10");
  EXPECT_EQ(fuehrendenull(59), "59");
  // fuehrendenull only prepends "0" below 10, so -1 becomes "0-1". zweistellig is the guarded form
  // and returns an empty text outside 0..99.
  EXPECT_EQ(fuehrendenull(-1), "0-1");
  for (int32_t n = 0; n <= 99; ++n) EXPECT_EQ(zweistellig(n), fuehrendenull(n)) << n;
  EXPECT_TRUE(zweistellig(100).empty());
  EXPECT_TRUE(zweistellig(-1).empty());

  // The index is day*10000 + hour*100 + minute. For example, (1234, 5, 6) gives 12340506.
  EXPECT_EQ(berechnezeitindex(1, 0, 0), 10000);
  EXPECT_EQ(berechnezeitindex(1, 6, 0), 10600);
  EXPECT_EQ(berechnezeitindex(2, 0, 0), 20000);
  EXPECT_EQ(berechnezeitindex(1234, 5, 6), 12340506);
  // 2147482359 is the largest index of a whole day that still fits int32.
  EXPECT_EQ(berechnezeitindex(214748, 23, 59), 2147482359);
  // Values outside two digits join as texts, as event texts do.
  EXPECT_EQ(berechnezeitindex(1, 123, 4), 112304);
  // 214749*10000 = 2147490000 exceeds INT32_MAX, so the index cannot be formed and fehler is
  // thrown.
  EXPECT_THROW(berechnezeitindex(214749, 0, 0), fehler);
  // A negative hour joins to a text that is no number, so the index fails to parse.
  EXPECT_THROW(berechnezeitindex(1, -1, 0), fehler);

  // berechneminuten turns an index back into day*1440 + hour*60 + minute. For example, 10600 gives
  // 1440 + 360 = 1800.
  EXPECT_EQ(berechneminuten(10000), 1440);
  EXPECT_EQ(berechneminuten(10600), 1800);
  EXPECT_EQ(berechneminuten(21359), 2 * 1440 + 13 * 60 + 59);
}

// An event's day, hour and minute are worked out of its minute count for
// display, with every carry.
TEST(Uhr, EreigniszeitpunktMitUebertraegen) {
  // Each case holds a clock setting, the minutes added to it and the expected event time.
  struct fall {
    zeitpunkt uhrzeit;
    int32_t m;
    zeitpunkt ergebnis;
  };
  const fall faelle[] = {
      {{1, 6, 0}, 0, {1, 6, 0}},        {{1, 6, 0}, 480, {1, 14, 0}},      {{1, 6, 0}, 1080, {2, 0, 0}},
      {{1, 23, 30}, 30, {2, 0, 0}}, // minute carry into hour 24, then the day
      {{1, 23, 45}, 1455, {3, 0, 0}},   {{1, 22, 59}, 61, {2, 0, 0}},      {{5, 10, 0}, 3 * 1440 + 59, {8, 10, 59}},
      {{999, 23, 59}, 1, {1000, 0, 0}}, {{1000, 23, 59}, 1, {1001, 0, 0}},
  };
  for (const fall& f : faelle) {
    const uhr u{f.uhrzeit.tag, f.uhrzeit.stunde, f.uhrzeit.minute};
    // The sum is widened to int64 before zeitpunktaus. For example, {1,23,45} is 2865 minutes;
    // adding 1455 gives 4320 = 3*1440, which is {3,0,0}.
    EXPECT_EQ(zeitpunktaus(int64_t{u.jetztminuten()} + f.m), f.ergebnis)
        << f.uhrzeit.tag << " " << f.uhrzeit.stunde << ":" << f.uhrzeit.minute << " + " << f.m;
    // Working out an event time must leave the clock's own state unchanged.
    EXPECT_EQ(u.stand(), f.uhrzeit);
    // ereignisminuten must map the result back to the same absolute minute count.
    EXPECT_EQ(ereignisminuten(f.ergebnis), static_cast<uint32_t>(u.jetztminuten() + f.m));
  }
}

TEST(Uhr, FortschrittZaehltTageOhneGrenze) {
  struct fall {
    zeitpunkt vorher, nachher;
    const char* zeittext;
  };
  const fall faelle[] = {
      {{5, 0, 59}, {5, 1, 0}, "01:00"},        {{5, 23, 59}, {6, 0, 0}, "00:00"},
      {{5, 12, 30}, {5, 12, 31}, "12:31"},     {{999, 23, 59}, {1000, 0, 0}, "00:00"},
      {{1000, 23, 59}, {1001, 0, 0}, "00:00"}, // no wrap back to day 1
  };
  for (const fall& f : faelle) {
    uhr u{f.vorher.tag, f.vorher.stunde, f.vorher.minute};
    // One step of one minute, with carries into the hour and the day. The day count has no upper
    // bound.
    u.zeitfortschritt();
    EXPECT_EQ((zeitpunkt{u.simtag(), u.simstunde(), u.simminute()}), f.nachher);
    EXPECT_EQ(u.zeittext(), f.zeittext);
  }
}

TEST(Ereignisliste, GleicheZeitenBleibenInEinfuegereihenfolge) {
  ereignisliste l;
  tankerelement a, b, c, d;
  // Three arrivals at 6:00 are followed by an earlier one, a later day start and one more 6:00
  // event.
  l.ereigniserzeugen({1, 6, 0}, ankunft, &a, 0);
  l.ereigniserzeugen({1, 6, 0}, ankunft, &b, 0);
  l.ereigniserzeugen({1, 6, 0}, ankunft, &c, 0);
  l.ereigniserzeugen({1, 5, 59}, ankunft, &d, 0);
  l.ereigniserzeugen({2, 0, 0}, tagesbeginn, nullptr, 0);
  l.ereigniserzeugen({1, 6, 0}, schichtbeginn, nullptr, 0);
  ASSERT_EQ(l.groesse(), 6u);
  // d, at 5:59, goes in front. Among the 6:00 events, insertion order decides.
  EXPECT_EQ(l[0].tanker, &d);
  EXPECT_EQ(l[1].tanker, &a);
  EXPECT_EQ(l[2].tanker, &b);
  EXPECT_EQ(l[3].tanker, &c);
  // The 6:00 shift begin was inserted last, so it follows the three arrivals; the event kind plays
  // no part in the order.
  EXPECT_EQ(l[4].art, schichtbeginn);
  EXPECT_EQ(l[5].zeit(), (zeitpunkt{2, 0, 0}));

  // ereignisentfernen drops the front event, d, so a becomes the new front.
  l.ereignisentfernen();
  EXPECT_EQ(l.erstes()->tanker, &a);
  EXPECT_EQ(l.groesse(), 5u);
}

// Insertion takes either side of the list depending on where the time
// falls; mixed with taking events, with many equal times, the list must
// always equal the pending events stably sorted by time.
TEST(Ereignisliste, EinfuegenUndEntnehmenWieStabilSortiert) {
  ereignisliste l;
  std::vector<tankerelement> tanker(4000);
  std::vector<std::pair<int64_t, const tankerelement*>> erwartet; // kept in list order
  // The fixed seed makes every run of this test draw the same sequence.
  std::mt19937 zufall(7);
  // jetzt starts at day 1, 0:00 and only grows when an event is taken. New times therefore never
  // fall before the events already taken.
  int32_t jetzt = 1 * 1440;
  std::size_t naechster = 0;
  for (int schritt = 0; schritt < 4000; ++schritt) {
    if (zufall() % 3 != 0 || erwartet.empty()) {
      // The offsets are multiples of 30 within 0..210, so many events share a time.
      const int32_t m = jetzt + static_cast<int32_t>(zufall() % 8) * 30; // many equal times
      // The minute count is split into day, hour and minute. For example, 1470 gives {1,0,30}.
      const zeitpunkt z{m / 1440, (m / 60) % 24, m % 60};
      tankerelement* t = &tanker[naechster++];
      l.ereigniserzeugen(z, ankunft, t, 0);
      // upper_bound finds the slot behind every equal time, which is the place a stable sort gives
      // the newest of a tie.
      const auto stelle = std::upper_bound(erwartet.begin(), erwartet.end(), int64_t{m},
                                           [](int64_t i, const auto& e) { return i < e.first; });
      erwartet.insert(stelle, {m, t});
    } else {
      // The front must be the earliest pending event, and among equal times the one inserted
      // first.
      ASSERT_EQ(l.erstes()->tanker, erwartet.front().second);
      l.ereignisentfernen();
      erwartet.erase(erwartet.begin());
      jetzt += static_cast<int32_t>(zufall() % 40);
    }
    ASSERT_EQ(l.groesse(), erwartet.size());
    ASSERT_EQ(static_cast<std::size_t>(l.end() - l.begin()), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      ASSERT_EQ(l[i].tanker, erwartet[i].second) << "Schritt " << schritt << ", Stelle " << i;
      ASSERT_EQ(l[i].minuten, erwartet[i].first);
      // The iterator and the index operator must reach the same element object, not merely equal
      // values.
      ASSERT_EQ(&*(l.begin() + static_cast<std::ptrdiff_t>(i)), &l[i]);
    }
  }
  // Taken down to empty and filled again, the list starts afresh.
  while (!l.leer()) l.ereignisentfernen();
  // An empty list reports no front event and an empty iterator range.
  EXPECT_EQ(l.erstes(), nullptr);
  EXPECT_EQ(l.begin(), l.end());
  // The later time is inserted first, so the second insertion must go in front of it.
  l.ereigniserzeugen({3, 0, 0}, tagesbeginn, nullptr, 0);
  l.ereigniserzeugen({2, 0, 0}, tagesbeginn, nullptr, 0);
  ASSERT_EQ(l.groesse(), 2u);
  EXPECT_EQ(l[0].zeit(), (zeitpunkt{2, 0, 0}));
  EXPECT_EQ(l[1].zeit(), (zeitpunkt{3, 0, 0}));
}

TEST(Ereignisliste, ZeitenNachDemLetztenTagUndFehler) {
  ereignisliste l;
  // Day 214749 has no index within int32, yet the event is still accepted and ordered by its
  // minute count.
  l.ereigniserzeugen({214749, 0, 0}, tagesbeginn, nullptr, 0);
  l.ereigniserzeugen({214748, 23, 59}, schichtbeginn, nullptr, 0);
  l.ereigniserzeugen({214750, 5, 0}, ankunft, nullptr, 0);
  l.ereigniserzeugen({214748, 0, 0}, tagesbeginn, nullptr, 0);
  // Times the clock cannot show sort behind the last one it can, in order.
  ASSERT_EQ(l.groesse(), 4u);
  EXPECT_EQ(l[0].zeit(), (zeitpunkt{214748, 0, 0}));
  EXPECT_EQ(l[1].zeit(), (zeitpunkt{214748, 23, 59}));
  // 214748 23:59 is the last time the clock can show.
  EXPECT_FALSE(l[1].jenseitsderuhr());
  EXPECT_EQ(l[2].zeit(), (zeitpunkt{214749, 0, 0}));
  EXPECT_TRUE(l[2].jenseitsderuhr());
  EXPECT_EQ(l[3].art, ankunft);
  EXPECT_EQ(l[3].zeit(), (zeitpunkt{214750, 5, 0}));

  // Far beyond: held at the latest minute, still behind all of them.
  l.ereigniserzeugen({INT32_MAX, 23, 59}, schichtende, nullptr, 0);
  EXPECT_EQ(l[4].art, schichtende);
  EXPECT_TRUE(l[4].jenseitsderuhr());

  // A negative field joins to a text that is no number, a negative day to
  // a time before the clock's begin.
  EXPECT_THROW(l.ereigniserzeugen({1, -1, 0}, schichtbeginn, nullptr, 0), fehler);
  EXPECT_THROW(l.ereigniserzeugen({1, 0, -5}, schichtbeginn, nullptr, 0), fehler);
  EXPECT_THROW(l.ereigniserzeugen({-1, 6, 0}, schichtbeginn, nullptr, 0), fehler);
  EXPECT_EQ(l.groesse(), 5u); // a failed event is not linked in
}

// dauertext writes signed minutes as H:MM h with unbounded hours. For INT32_MIN, the magnitude
// 2147483648 is 35791394 h 8 min. For 2^40, int64 arithmetic gives 18325193796 h 16 min.
TEST(Dauertext, JedeGroesseUndJedesVorzeichen) {
  struct fall {
    int64_t minuten;
    const char* text;
  };
  const fall faelle[] = {
      {0, "0:00 h"},
      {5, "0:05 h"},
      {85, "1:25 h"},
      {600, "10:00 h"},
      {-5, "-0:05 h"},
      {-61, "-1:01 h"},
      {-3600, "-60:00 h"},
      {INT32_MAX, "35791394:07 h"},
      {INT32_MIN, "-35791394:08 h"},
      {int64_t{1} << 40, "18325193796:16 h"},
  };
  for (const fall& f : faelle) EXPECT_EQ(dauertext(f.minuten), f.text) << f.minuten;
}
