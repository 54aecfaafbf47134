// Minute counts and the texts of times and durations, at their edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "uhr.h"
#include "zeittexte.h"

using namespace vellmark;

// Minutes wrap modulo a day into 00:00–23:59, except that exactly 1440 shows as 24:00. 2147483647
// leaves 127 after whole days, giving 02:07. The minimum, -2147483648, leaves -128, which wraps to
// 1312, giving 21:52.
TEST(Zeittexte, UhrzeitAusMinutenSeitMitternacht) {
  struct fall {
    int32_t minuten;
    const char* text;
  };
  const fall faelle[] = {
      {0, "00:00"},
      {59, "00:59"},
      {60, "01:00"},
      {1439, "23:59"},
      {1440, "24:00"}, // the end of a whole day, as an axis shows it
      {1441, "00:01"},
      {2880, "00:00"},
      {-1, "23:59"},
      {-1440, "00:00"},
      {std::numeric_limits<int32_t>::max(), "02:07"},
      {std::numeric_limits<int32_t>::min(), "21:52"},
  };
  for (const fall& f : faelle) EXPECT_EQ(uhrzeittext(f.minuten), f.text) << f.minuten;
}

// Hour and minute are each padded to two characters with no range check, so -1 pads to "0-1".
TEST(Zeittexte, UhrzeitAusStundeUndMinute) {
  struct fall {
    int32_t stunde, minute;
    const char* text;
  };
  const fall faelle[] = {
      {0, 0, "00:00"},
      {6, 0, "06:00"},
      {9, 59, "09:59"},
      {10, 5, "10:05"},
      {23, 59, "23:59"},
      // Fields out of the usual range are shown as they are.
      {100, 60, "100:60"},
      {-1, -5, "0-1:0-5"},
  };
  for (const fall& f : faelle) EXPECT_EQ(uhrzeittext(f.stunde, f.minute), f.text) << f.stunde << ":" << f.minute;
  uhr u;
  // An uhr set to day 3 07:04 shows only the time of day.
  u.stellen({3, 7, 4});
  EXPECT_EQ(u.zeittext(), "07:04");
}

TEST(Zeittexte, StundenUndMinutenMitUndOhneVorzeichen) {
  struct fall {
    int64_t minuten;
    const char* ohne;
    const char* mit;
  };
  // Hours are not padded and minutes always have two digits. The plus sign appears only for
  // positive values, never for zero. The int64 extremes must print without overflow: the minimum
  // is 153722867280912930 hours and 8 minutes.
  const fall faelle[] = {
      {0, "0:00", "0:00"},
      {1, "0:01", "+0:01"},
      {59, "0:59", "+0:59"},
      {60, "1:00", "+1:00"},
      {1440, "24:00", "+24:00"},
      {-1, "-0:01", "-0:01"},
      {-60, "-1:00", "-1:00"},
      {-61, "-1:01", "-1:01"},
      {std::numeric_limits<int64_t>::max(), "153722867280912930:07", "+153722867280912930:07"},
      {std::numeric_limits<int64_t>::min(), "-153722867280912930:08", "-153722867280912930:08"},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(stundenminutentext(f.minuten), f.ohne) << f.minuten;
    EXPECT_EQ(stundenminutentext(f.minuten, true), f.mit) << f.minuten;
    // dauertext is the unsigned form followed by " h".
    EXPECT_EQ(dauertext(f.minuten), std::string(f.ohne) + " h") << f.minuten;
  }
}

TEST(Zeittexte, RestzeitInSekundenMinutenOderStunden) {
  struct fall {
    double sekunden;
    const char* text;
  };
  // Anything below 59.5 seconds shows as whole seconds, at least 1 s. 59.5 already counts as one
  // minute, and from 3600 seconds on the text switches to hours and minutes.
  const fall faelle[] = {
      {-5, "1 s"},           {0, "1 s"},
      {0.2, "1 s"},          {59, "59 s"},
      {59.5, "1 min 00 s"},  {60, "1 min 00 s"},
      {3599, "59 min 59 s"}, {3600, "1 h 00 min"},
      {3601, "1 h 01 min"},  {86400, "24 h 00 min"},
  };
  for (const fall& f : faelle) EXPECT_EQ(restzeittext(f.sekunden), f.text) << f.sekunden;
}

TEST(Zeittexte, MinutenzahlAusZeitOderZeitindex) {
  struct fall {
    zeitpunkt z;
    int32_t minuten;
  };
  // A day has 1440 minutes, so day 3 06:00 is 3 * 1440 + 360 = 4680.
  const fall faelle[] = {
      {{0, 0, 0}, 0},
      {{0, 0, 59}, 59},
      {{0, 1, 0}, 60},
      {{1, 0, 0}, 1440},
      {{3, 6, 0}, 4680},
      {{2, 23, 59}, 4319},
      {{letztertag, 23, 59}, 309238559},
  };
  // Five routes must agree: minutenzahl, the round trip through the time index, the uhr's minute
  // count, its reading, and the conversion back with zeitpunktaus.
  for (const fall& f : faelle) {
    EXPECT_EQ(minutenzahl(f.z), f.minuten) << f.z.tag;
    EXPECT_EQ(berechneminuten(berechnezeitindex(f.z.tag, f.z.stunde, f.z.minute)), f.minuten) << f.z.tag;
    uhr u;
    u.stellen(f.z);
    EXPECT_EQ(u.jetztminuten(), f.minuten) << f.z.tag;
    EXPECT_EQ(u.stand(), f.z);
    EXPECT_EQ(zeitpunktaus(f.minuten), f.z);
  }
}
