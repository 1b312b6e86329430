/*
 * Checks how DateTime is written, parsed, compared and moved through the calendar, and how
 * CultureInfo writes decimals and picks the current culture. The table of known texts and the
 * random round trip sit in helper functions, so the same checks run once under the ordinary locale
 * and again under CommaLocale. Parts and texts that form no valid date are expected to give
 * nullopt. The current culture is shared by the whole process, so the test that changes it puts it
 * back.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "engine/platform/CommaLocale.h"
#include "engine/platform/Log.h"

using namespace engine;
using engine::testing::CommaLocale;

namespace {

// Builds a time from parts that are meant to be valid. Invalid ones record a failure naming the
// parts, and a default DateTime is returned so that the test can go on without reading an empty
// optional.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  auto t = DateTime::FromParts(y, mo, d, h, mi, s);
  EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d << " " << h << ":" << mi << ":" << s;
  return t.value_or(DateTime());
}

// Dereferences the lookup directly, so the name must be one that CultureInfo knows.
const CultureInfo& Culture(const char* name) { return *CultureInfo::Find(name); }

struct TextCase {
  const char* culture;
  DateTime time;
  const char* text;
};

const std::vector<TextCase>& GeneralForms() {
  // Built on the first call rather than at program start, so a failure inside At is recorded
  // within a running test. The en-US rows cover both ends of the 12-hour clock: 0:05 is written as
  // 12:05 AM and 12:00 as 12:00 PM.
  static const std::vector<TextCase> cases{
      {"invariant", At(2026, 5, 3, 14, 7, 9), "05/03/2026 14:07:09"},
      {"invariant", At(1999, 12, 31, 0, 0, 0), "12/31/1999 00:00:00"},
      {"en-US", At(2026, 5, 3, 14, 7, 9), "5/3/2026 2:07:09 PM"},
      {"en-US", At(2026, 11, 23, 0, 5, 0), "11/23/2026 12:05:00 AM"},
      {"en-US", At(2026, 1, 1, 12, 0, 0), "1/1/2026 12:00:00 PM"},
      {"en-US", At(2026, 1, 1, 9, 30, 59), "1/1/2026 9:30:59 AM"},
      {"de-DE", At(2026, 5, 3, 14, 7, 9), "03.05.2026 14:07:09"},
      {"de-DE", At(2024, 2, 29, 23, 59, 59), "29.02.2024 23:59:59"},
      {"fr-FR", At(2026, 5, 3, 14, 7, 9), "03/05/2026 14:07:09"},
      {"fr-FR", At(2026, 10, 1, 8, 0, 0), "01/10/2026 08:00:00"},
  };
  return cases;
}

void ExpectFormsFormatAndParse() {
  for (const auto& c : GeneralForms()) {
    EXPECT_EQ(c.time.ToString(Culture(c.culture)), c.text) << c.culture;
    EXPECT_EQ(DateTime::Parse(c.text, Culture(c.culture)), c.time) << c.culture << " " << c.text;
  }
}

void ExpectRoundTrips() {
  // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
  std::mt19937 draws(2026);
  for (const CultureInfo* culture : CultureInfo::All()) {
    for (int i = 0; i < 300; ++i) {
      // 3.1e11 seconds are about 9,823 years, so the draws spread over nearly the whole calendar
      // and stay below the year 9999.
      const DateTime t = DateTime::MinValue().AddSeconds(std::uniform_real_distribution<double>(0, 3.1e11)(draws));
      // The text carries no fraction of a second, so parsing can only give back the whole second.
      // With 250000 microseconds, 0.25 s is taken off before comparing.
      const DateTime whole = t.AddSeconds(-t.microsecond() / 1e6);
      const std::string text = t.ToString(*culture);
      // ASSERT leaves this helper at the first mismatch instead of reporting hundreds of them; the
      // calling test still counts as failed.
      ASSERT_EQ(DateTime::Parse(text, *culture), whole) << culture->name() << " " << text;
    }
  }
}

}  // namespace

TEST(DateTimeTest, GeneralFormOfEachCultureFormatsAndParses) { ExpectFormsFormatAndParse(); }

TEST(DateTimeTest, TextRoundTripsInEveryCulture) { ExpectRoundTrips(); }

TEST(DateTimeTest, UnderACommaLocaleTextsAreTheSame) {
  CommaLocale comma;
  // Without a real decimal comma in force the checks below would pass and show nothing.
  ASSERT_TRUE(comma.active()) << CommaLocale::kMissing;
  ExpectFormsFormatAndParse();
  ExpectRoundTrips();
  EXPECT_EQ(Culture("invariant").FormatFixed(39.5, 2), "39.50");
}

TEST(DateTimeTest, ParseAcceptsWhatAPersonWouldWrite) {
  const DateTime pm = At(2026, 5, 3, 14, 7, 9);
  const CultureInfo& en = Culture("en-US");
  EXPECT_EQ(DateTime::Parse("  5/3/2026 2:07:09 pm ", en), pm);
  EXPECT_EQ(DateTime::Parse("05/03/2026 02:07:09 PM", en), pm);
  // Extra spaces between date and time are accepted, and so is a PM that follows the seconds
  // directly.
  EXPECT_EQ(DateTime::Parse("5/3/2026   2:07:09PM", en), pm);
  EXPECT_EQ(DateTime::Parse("5/3/2026 14:07:09", en), pm);  // no AM/PM: a 24-hour clock
  // A date on its own means midnight.
  EXPECT_EQ(DateTime::Parse("5/3/2026", en), At(2026, 5, 3));
  // Day and month may be a single digit, although the German form is written with two.
  EXPECT_EQ(DateTime::Parse("3.5.2026 14:07:09", Culture("de-DE")), pm);
}

TEST(DateTimeTest, ParseRejectsWhatIsNoDateOfTheCulture) {
  // With AM or PM the hour runs from 1 to 12, so both 13 and 0 are refused; on the 24-hour clock
  // 24:00:00 is refused. Seconds may not be left out once a time is given, and separators must be
  // those of the culture.
  const std::vector<std::pair<const char*, const char*>> bad{
      {"en-US", ""},
      {"en-US", "   "},
      {"en-US", "tomorrow"},
      {"en-US", "13/1/2026 1:00:00 PM"},   // month 13
      {"en-US", "2/29/2026 1:00:00 PM"},   // not a leap year
      {"en-US", "4/31/2026 1:00:00 PM"},
      {"en-US", "5/3/2026 13:07:09 PM"},   // 13 o'clock PM
      {"en-US", "5/3/2026 0:07:09 AM"},
      {"en-US", "5/3/2026 2:60:09 PM"},
      {"en-US", "5/3/2026 2:07:09 PM x"},  // trailing text
      {"en-US", "5/3/26 2:07:09 PM"},      // two-digit year
      {"en-US", "5/3/20262:07:09 PM"},     // no space between date and time
      {"en-US", "5/3/2026 2:07"},
      {"en-US", "0/3/2026"},
      {"en-US", "5/3/0000"},
      {"de-DE", "03.05.2026 24:00:00"},
      {"de-DE", "03/05/2026 14:07:09"},    // French separators
      {"de-DE", "03.05.2026 2:07:09 PM"},  // no AM/PM in German
      {"fr-FR", "03.05.2026 14:07:09"},
      {"invariant", "5/3/2026 2:07:09 PM"},
  };
  for (const auto& [culture, text] : bad)
    EXPECT_EQ(DateTime::Parse(text, Culture(culture)), std::nullopt) << culture << " \"" << text << "\"";
}

TEST(DateTimeTest, AddSecondsCrossesMidnightMonthAndYearEnds) {
  struct Case {
    DateTime from;
    double seconds;
    DateTime to;
  };
  // The leap year rows cover each branch of the Gregorian rule: 2024 and 2000 have a 29 February,
  // 1900 and 2026 do not. A day and a half from 30 April at noon passes 1 May at noon and ends at
  // midnight on 2 May.
  const std::vector<Case> cases{
      {At(2026, 5, 3, 23, 59, 30), 45, At(2026, 5, 4, 0, 0, 15)},
      {At(2026, 1, 31, 23, 59, 30), 45, At(2026, 2, 1, 0, 0, 15)},
      {At(2026, 2, 28, 23, 0, 0), 3600, At(2026, 3, 1, 0, 0, 0)},
      {At(2024, 2, 28, 23, 0, 0), 3600, At(2024, 2, 29, 0, 0, 0)},
      {At(2026, 4, 30, 12, 0, 0), 86400 * 1.5, At(2026, 5, 2, 0, 0, 0)},
      {At(2026, 12, 31, 23, 59, 59), 1, At(2027, 1, 1, 0, 0, 0)},
      {At(2024, 3, 1, 0, 0, 0), -1, At(2024, 2, 29, 23, 59, 59)},
      {At(2000, 3, 1, 0, 0, 0), -86400, At(2000, 2, 29, 0, 0, 0)},
      {At(1900, 3, 1, 0, 0, 0), -86400, At(1900, 2, 28, 0, 0, 0)},
      {At(2026, 5, 3, 10, 0, 0), 365 * 86400.0, At(2027, 5, 3, 10, 0, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to) << c.from.ToString(CultureInfo::Invariant()) << " + " << c.seconds;
    // Checks the inverse as well: the difference between the two times must give back the seconds
    // added, sign included.
    EXPECT_DOUBLE_EQ(c.to.SecondsSince(c.from), c.seconds);
  }
}

TEST(DateTimeTest, CountsDaysLikeTheCalendar) {
  // 719162 days from 0001-01-01 to 1970-01-01, 10957 more to 2000-01-01.
  EXPECT_DOUBLE_EQ(At(1970, 1, 1).SecondsSince(DateTime::MinValue()), 719162.0 * 86400);
  // 30 years of 365 days are 10950, plus the 7 leap days from 1972 to 1996.
  EXPECT_DOUBLE_EQ(At(2000, 1, 1).SecondsSince(At(1970, 1, 1)), 10957.0 * 86400);
  const DateTime t = At(2026, 7, 19, 6, 5, 4);
  EXPECT_EQ(t.year(), 2026);
  EXPECT_EQ(t.month(), 7);
  EXPECT_EQ(t.day(), 19);
  EXPECT_EQ(t.hour(), 6);
  EXPECT_EQ(t.minute(), 5);
  EXPECT_EQ(t.second(), 4);
}

TEST(DateTimeTest, FractionsCompareAndAccumulateExactly) {
  const DateTime start = At(2026, 5, 3, 14, 7, 9);
  DateTime t = start;
  // 0.1 has no exact binary form, and ten of them summed as doubles fall just short of 1. The
  // equality below holds only if each step lands on a whole microsecond.
  for (int i = 0; i < 10; ++i) t = t.AddSeconds(0.1);
  EXPECT_EQ(t, start.AddSeconds(1));
  // One microsecond is enough to order two times.
  EXPECT_LT(start, start.AddSeconds(0.000001));
  EXPECT_GT(start, start.AddSeconds(-0.5));
  EXPECT_DOUBLE_EQ(start.SecondsSince(start.AddSeconds(20)), -20.0);
  EXPECT_EQ(start.AddSeconds(0.25).microsecond(), 250000);
  EXPECT_EQ(start.AddSeconds(0.25).ToString(CultureInfo::Invariant()), "05/03/2026 14:07:09");
}

TEST(DateTimeTest, AddSecondsStaysInsideTheCalendar) {
  const DateTime t = At(2026, 5, 3);
  // Results beyond either end stop at the calendar's limit, and a NaN leaves the time unchanged.
  EXPECT_EQ(t.AddSeconds(1e20), DateTime::MaxValue());
  EXPECT_EQ(t.AddSeconds(-1e20), DateTime::MinValue());
  EXPECT_EQ(t.AddSeconds(std::nan("")), t);
  EXPECT_EQ(DateTime::MaxValue().ToString(CultureInfo::Invariant()), "12/31/9999 23:59:59");
  EXPECT_EQ(DateTime::MinValue().ToString(CultureInfo::Invariant()), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::FromParts(2026, 2, 29), std::nullopt);
  EXPECT_EQ(DateTime::FromParts(10000, 1, 1), std::nullopt);
  // Microseconds run from 0 to 999999, so a full million is refused rather than carried into the
  // next second.
  EXPECT_EQ(DateTime::FromParts(2026, 5, 3, 0, 0, 0, 1000000), std::nullopt);
}

TEST(DateTimeTest, NowIsTheLocalWallClock) {
  const time_t seconds = std::time(nullptr);
  tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0. Its seconds may reach 60 in a leap second, which
  // is held at 59 here so that At accepts it.
  const DateTime expected = At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               std::min(local.tm_sec, 59));
  const double apart = DateTime::Now().SecondsSince(expected);
  // The reference was taken first and cut to whole seconds, so Now cannot lie before it unless the
  // clock is set back; the upper bound leaves room for a slow machine.
  EXPECT_GE(apart, 0.0);
  EXPECT_LT(apart, 5.0);
}

TEST(CultureInfoTest, CurrentIsEnglishUntilChosenAndUnknownNamesAreIgnored) {
  EXPECT_EQ(CultureInfo::Current().name(), "en-US");
  Log::Clear();
  EXPECT_FALSE(CultureInfo::SetCurrent("xx-YY"));
  EXPECT_TRUE(Log::Contains("xx-YY"));
  // A refused name leaves the earlier choice in force.
  EXPECT_EQ(CultureInfo::Current().name(), "en-US");
  // The name is matched without regard to case, and the culture then reports its own spelling.
  ASSERT_TRUE(CultureInfo::SetCurrent("de-de"));
  EXPECT_EQ(CultureInfo::Current().name(), "de-DE");
  // Without a culture argument, both ToString and Parse follow the current one.
  EXPECT_EQ(At(2026, 5, 3, 14, 7, 9).ToString(), "03.05.2026 14:07:09");
  EXPECT_EQ(DateTime::Parse("03.05.2026 14:07:09"), At(2026, 5, 3, 14, 7, 9));
  // Other tests may rely on the default, so it is restored.
  CultureInfo::SetCurrent("en-US");
  EXPECT_EQ(CultureInfo::Find("")->name(), CultureInfo::Invariant().name());
}

TEST(CultureInfoTest, FixedDecimalsUseTheCulturesSeparator) {
  struct Case {
    const char* culture;
    double value;
    int decimals;
    const char* text;
  };
  // A value that rounds to zero loses its minus sign, so -0.001 gives "0,00", and large numbers
  // get no thousands separators.
  const std::vector<Case> cases{
      {"invariant", 39.5, 2, "39.50"},   {"en-US", -10, 2, "-10.00"},    {"de-DE", 39.5, 2, "39,50"},
      {"fr-FR", -10.25, 2, "-10,25"},    {"de-DE", -0.001, 2, "0,00"},   {"en-US", 1234567.891, 2, "1234567.89"},
      {"invariant", 0.125, 0, "0"},      {"de-DE", 2.5, 1, "2,5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Culture(c.culture).FormatFixed(c.value, c.decimals), c.text) << c.value;
  // Created between the two loops, so the same table is checked before and after the locale
  // changes.
  CommaLocale comma;
  ASSERT_TRUE(comma.active()) << CommaLocale::kMissing;
  for (const auto& c : cases) EXPECT_EQ(Culture(c.culture).FormatFixed(c.value, c.decimals), c.text) << c.value;
}
