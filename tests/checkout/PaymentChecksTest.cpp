// The arithmetic of cash and card payments: change owed and handed over, the extra cents,
// the typed card amounts that pay a bill and those that do not.
#include <gtest/gtest.h>

#include <set>

#include "checkout/PaymentChecks.h"
#include "engine/platform/Random.h"

namespace game {
namespace {

// The amounts are whole cents, while difference is the same gap in dollars: 70 given for 65 owed
// is 5 cents and 0.05f. A negative difference means too little was handed over. The message is
// empty just for the exact rows.
struct CashCase {
  int32_t given, owed;
  bool accepted, exact;
  float difference;
  const char* message;
};

// The rows sit on both sides of each limit. 164 for 65 is 99 cents over and still accepted, 165 is
// a full dollar over and refused, and 64 is one cent short and refused. Owing nothing and giving
// nothing counts as exact.
TEST(PaymentChecksTest, CashChangeIsCheckedToTheCent) {
  const CashCase cases[] = {
      {65, 65, true, true, 0.0f, ""},
      // 70 cents for 65 owed: accepted, and the 5 cents given away are not lost in an
      // integer division.
      {70, 65, true, false, 0.05f, "You Gave Extra $0.05 Change"},
      {164, 65, true, false, 0.99f, "You Gave Extra $0.99 Change"},
      {165, 65, false, false, 1.0f, "AlertMsg.HighChange"},
      {5065, 65, false, false, 50.0f, "AlertMsg.HighChange"},
      {64, 65, false, false, -0.01f, "AlertMsg.ChangeLess"},
      {0, 65, false, false, -0.65f, "AlertMsg.ChangeLess"},
      {0, 0, true, true, 0.0f, ""},
  };
  for (const CashCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " for " << c.owed);
    const PaymentChecks::CashResult r = PaymentChecks::CheckCash(c.given, c.owed);
    EXPECT_EQ(r.accepted, c.accepted);
    EXPECT_EQ(r.exact, c.exact);
    // Cents are integers and must match exactly; the dollar value below is a float and is compared
    // with a tolerance.
    EXPECT_EQ(r.differenceCents, c.given - c.owed);
    EXPECT_FLOAT_EQ(r.cashDifference, c.difference);
    EXPECT_EQ(PaymentChecks::CashMessage(r), c.message);
  }
}

TEST(PaymentChecksTest, ChangeOwedComesFromTheCustomersListAndIsZeroForAnEmptyOne) {
  engine::Random random(7);
  // An empty list has nothing to draw from and must yield 0 rather than index into it.
  EXPECT_EQ(PaymentChecks::ChangeOwed({}, random), 0);
  const std::vector<int32_t> list{65, 120, 735};
  std::set<int32_t> seen;
  // The set has to equal the list, so the 200 draws must reach each of the three amounts and bring
  // up no other.
  for (int i = 0; i < 200; ++i) seen.insert(PaymentChecks::ChangeOwed(list, random));
  EXPECT_EQ(seen, (std::set<int32_t>{65, 120, 735}));
  // A bill of 7.35 with 65 cents owed: the customer hands over 8.00.
  EXPECT_FLOAT_EQ(PaymentChecks::ReceivedAmount(65, 7.35f), 8.0f);
}

struct CardCase {
  const char* typed;
  float bill;
  bool accepted;
};

// The value decides, not the digits: 12.05 and 1250 both fail against 12.5, and a second point
// makes the text no number at all. That is why ".." is refused even for a bill of 0, while an
// empty input pays that bill.
TEST(PaymentChecksTest, CardAmountsPayInTheirWrittenFormsAndNothingElse) {
  const CardCase cases[] = {
      {"12.5", 12.5f, true},  {"12.50", 12.5f, true}, {"12.500", 12.5f, true}, {"12", 12.0f, true},
      {"12.00", 12.0f, true}, {"012", 12.0f, true},   {".5", 0.5f, true},      {"7.35", 7.35f, true},
      {"12.05", 12.5f, false}, {"1250", 12.5f, false}, {"", 12.5f, false},     {".", 12.5f, false},
      {"1.2.5", 12.5f, false}, {"..", 0.0f, false},    {"12.5.", 12.5f, false},
      // An empty input is checked as 0.
      {"", 0.0f, true},
  };
  for (const CardCase& c : cases) {
    // The quotes keep an empty input visible in a failure message.
    SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" for " << c.bill);
    EXPECT_EQ(PaymentChecks::CheckCard(c.typed, c.bill).accepted(), c.accepted);
  }
}

TEST(PaymentChecksTest, CardCheckWritesWhatMatched) {
  // The bill is written as 12.5, so the text 12.50 differs from it and the comparison as numbers
  // is what accepts the payment.
  PaymentChecks::CardResult r = PaymentChecks::CheckCard("12.50", 12.5f);
  EXPECT_FALSE(r.textMatched);
  EXPECT_TRUE(r.floatMatched);
  EXPECT_EQ(PaymentChecks::CardLogLines(r, 12.5f),
            (std::vector<std::string>{"Cashout : String Input 12.50 & 12.5 Match Failed", "Cashout : Float Value Matched"}));
  // Text that is no number fails both comparisons, so both log lines report a failure.
  r = PaymentChecks::CheckCard("1..2", 3.0f);
  EXPECT_FALSE(r.isNumber);
  EXPECT_EQ(PaymentChecks::CardLogLines(r, 3.0f),
            (std::vector<std::string>{"Cashout : String Input 1..2 & 3 Match Failed",
                                      "Cashout : User Float 1..2 & Bill Float 3 Match Failed"}));
  // The empty input is replaced by "0" before the comparison, so it already matches as text.
  r = PaymentChecks::CheckCard("", 0.0f);
  EXPECT_EQ(r.input, "0");
  EXPECT_EQ(PaymentChecks::CardLogLines(r, 0.0f).front(), "Cashout : String Input Matched");
}

TEST(PaymentChecksTest, KeypadTakesEightCharactersOfDigitsAndPoints) {
  // The question is asked before a key is added: seven characters leave room for an eighth, eight
  // leave none.
  EXPECT_TRUE(PaymentChecks::CanTypeMore("1234567"));
  EXPECT_FALSE(PaymentChecks::CanTypeMore("12345678"));
  for (const char* key : {"0", "9", "."}) EXPECT_TRUE(PaymentChecks::IsCardKey(key)) << key;
  // A key is one whole string, so "12" is refused although both of its characters are digits.
  for (const char* key : {"", "12", "-", "e", ","}) EXPECT_FALSE(PaymentChecks::IsCardKey(key)) << key;
  EXPECT_EQ(PaymentChecks::CardDisplay(""), "$0");
  EXPECT_EQ(PaymentChecks::CardDisplay("0"), "$0");
  // The display follows the text as typed, so a trailing point stays in view.
  EXPECT_EQ(PaymentChecks::CardDisplay("0."), "$0.");
  EXPECT_EQ(PaymentChecks::CardDisplay("12.5"), "$12.5");
}

TEST(PaymentChecksTest, CardTutorialSpellsTheBillShort) {
  EXPECT_EQ(PaymentChecks::CardTutorialBill(12.0f), "12");
  EXPECT_EQ(PaymentChecks::CardTutorialBill(12.1f), "12.1");
  EXPECT_EQ(PaymentChecks::CardTutorialBill(12.2f), "12.20");
  // 7.35f has no exact binary form, so the spelling has to come out rounded to cents.
  EXPECT_EQ(PaymentChecks::CardTutorialBill(7.35f), "7.35");
}

}  // namespace
}  // namespace game
