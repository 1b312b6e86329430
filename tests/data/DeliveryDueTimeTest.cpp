/*
 * Checks how a delivery's due time is written to text and read back. Writing uses one fixed form
 * under any of the tested cultures, while reading also takes the form of the current culture. The
 * culture is a global setting, so each test sets the one it needs before the call.
 */
#include "data/DeliveryDueTime.h"

#include <gtest/gtest.h>

#include "engine/platform/CultureInfo.h"

using namespace game;
using engine::CultureInfo;
using engine::DateTime;

namespace {

class DeliveryDueTimeTest : public ::testing::Test {
 protected:
  // Puts the shared culture back, so that a test run later does not inherit German or French
  // dates.
  void TearDown() override { CultureInfo::SetCurrent("en-US"); }
  static DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }
};

}  // namespace

TEST_F(DeliveryDueTimeTest, IsWrittenInTheInvariantFormWhateverTheDeviceCulture) {
  for (const char* culture : {"en-US", "de-DE", "fr-FR"}) {
    ASSERT_TRUE(CultureInfo::SetCurrent(culture));
    EXPECT_EQ(DeliveryDueTime::Format(At(2026, 5, 3, 14, 7, 9)), "05/03/2026 14:07:09") << culture;
  }
}

TEST_F(DeliveryDueTimeTest, ReadsNewFilesUnderEveryCultureAndOldFilesUnderTheirOwn) {
  // Day 13 cannot be a month, so each text below has just one possible reading.
  const DateTime due = At(2026, 5, 13, 14, 7, 9);
  struct Case {
    const char* culture;
    const char* text;
  } cases[] = {
      {"en-US", "05/13/2026 14:07:09"}, {"de-DE", "05/13/2026 14:07:09"}, {"fr-FR", "05/13/2026 14:07:09"},
      {"en-US", "5/13/2026 2:07:09 PM"},  // written by earlier versions in the device culture
      {"de-DE", "13.05.2026 14:07:09"},
      {"fr-FR", "13/05/2026 14:07:09"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(CultureInfo::SetCurrent(c.culture));
    auto read = DeliveryDueTime::Parse(c.text);
    ASSERT_TRUE(read.has_value()) << c.culture << " " << c.text;
    EXPECT_EQ(*read, due) << c.culture << " " << c.text;
  }
}

TEST_F(DeliveryDueTimeTest, AnAmbiguousTextTakesTheEarlierReading) {
  ASSERT_TRUE(CultureInfo::SetCurrent("fr-FR"));
  // Day-first reads 3 May, the invariant form 5 March: the delivery never waits two months.
  EXPECT_EQ(*DeliveryDueTime::Parse("03/05/2026 10:00:00"), At(2026, 3, 5, 10, 0, 0));
  // Here it is the day-first reading, 5 March, that comes before the invariant 3 May, so neither
  // form has a fixed priority.
  EXPECT_EQ(*DeliveryDueTime::Parse("05/03/2026 10:00:00"), At(2026, 3, 5, 10, 0, 0));
}

TEST_F(DeliveryDueTimeTest, TextThatIsNoDateReadsAsNothing) {
  // 13/13 fails in either order, as there is no month 13.
  for (const char* text : {"", "tomorrow", "13/13/2026 10:00:00", "2026-05-03T10:00:00"})
    EXPECT_FALSE(DeliveryDueTime::Parse(text).has_value()) << text;
}
