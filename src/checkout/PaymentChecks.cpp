/*
 * Holds the rules for cash and card payments as functions that work only on their arguments. For
 * cash, a change amount is picked, the received sum is derived from it, and the given change is
 * checked and put into words. For cards, the typed text is parsed, compared with the bill and
 * described for the log. Change is counted in whole cents, bills in float dollars.
 */
#include "checkout/PaymentChecks.h"

#include <cctype>
#include <charconv>

#include "engine/platform/Random.h"
#include "store/HelperStringFloat.h"
#include "store/StoreAlerts.h"

namespace game {

// Picks one entry of the list at random, or 0 from an empty list. The size is passed as the upper
// bound, so Range has to leave it out for the index to stay inside.
int32_t PaymentChecks::ChangeOwed(const std::vector<int32_t>& remainingCashList, engine::Random& random) {
  if (remainingCashList.empty()) return 0;
  return remainingCashList[static_cast<size_t>(random.Range(0, static_cast<int>(remainingCashList.size())))];
}

// Works backwards from the change: 65 cents on a bill of 7.35 means the customer hands over 8.00.
float PaymentChecks::ReceivedAmount(int32_t changeCents, float bill) {
  return HelperStringFloat::ConvertFloatUp2PointValue(changeCents) + bill;
}

PaymentChecks::CashResult PaymentChecks::CheckCash(int32_t givenChangeCents, int32_t changeOwedCents) {
  CashResult r;
  r.differenceCents = givenChangeCents - changeOwedCents;
  // Divided as a decimal: a whole-number division would read 1 to 99 cents too much as
  // nothing at all, and the shop would never hear of the money it gave away.
  r.cashDifference = static_cast<float>(r.differenceCents) / 100.0f;
  r.exact = r.differenceCents == 0;
  // Up to 99 cents too much is let through. With 65 owed, 80 is accepted with a difference of
  // 0.15, while 165 and 50 are refused.
  r.accepted = r.differenceCents >= 0 && r.differenceCents < 100;
  return r;
}

std::string PaymentChecks::CashMessage(const CashResult& result) {
  // Tested before accepted, because exact change is accepted too but needs no message.
  if (result.exact) return {};
  if (result.accepted) return StoreAlerts::kExtraChangePrefix + HelperStringFloat::GetDollarString(result.cashDifference) +
                                 StoreAlerts::kExtraChangeSuffix;
  return result.cashDifference < 0 ? StoreAlerts::kChangeLess : StoreAlerts::kHighChange;
}

bool PaymentChecks::IsCardKey(const std::string& key) {
  return key.size() == 1 && (std::isdigit(static_cast<unsigned char>(key[0])) || key[0] == '.');
}

std::string PaymentChecks::CardDisplay(const std::string& input) {
  if (input.empty() || input == "0") return "$0";
  return "$" + input;
}

// Accepts digits with at most one point, so ".5" and "12." pass while "", "." and "1.2.3" fail.
// The amount is left untouched on failure.
bool PaymentChecks::ParseCardAmount(const std::string& input, float& amount) {
  int points = 0, digits = 0;
  for (char c : input) {
    if (c == '.') ++points;
    else if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else return false;
  }
  if (digits == 0 || points > 1) return false;
  // from_chars reads with a point whatever the machine's locale; a leading point is
  // read as "0." by prefixing the zero.
  const std::string text = input[0] == '.' ? "0" + input : input;
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses a number too large for a float, and text that was not read to its end.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  amount = value;
  return true;
}

// Compares the input both as text and as a number, since "12.50" and "12.5" differ as text but
// parse to the same float. Empty input counts as "0".
PaymentChecks::CardResult PaymentChecks::CheckCard(const std::string& input, float bill) {
  CardResult r;
  r.input = input.empty() ? "0" : input;
  r.billText = HelperStringFloat::GetGeneralString(bill);
  r.textMatched = r.input == r.billText;
  r.isNumber = ParseCardAmount(r.input, r.typed);
  r.floatMatched = r.isNumber && r.typed == bill;
  return r;
}

// Gives two lines, one for the text and one for the number; input that is not a number is quoted
// as typed.
std::vector<std::string> PaymentChecks::CardLogLines(const CardResult& r, float bill) {
  std::vector<std::string> lines;
  if (r.textMatched) lines.push_back("Cashout : String Input Matched");
  else lines.push_back("Cashout : String Input " + r.input + " & " + r.billText + " Match Failed");
  if (r.floatMatched) {
    lines.push_back("Cashout : Float Value Matched");
  } else {
    const std::string typed = r.isNumber ? HelperStringFloat::GetGeneralString(r.typed) : r.input;
    lines.push_back("Cashout : User Float " + typed + " & Bill Float " + HelperStringFloat::GetGeneralString(bill) +
                    " Match Failed");
  }
  return lines;
}

// Shortens the amount the hand spells out: "12.00" becomes "12" and "12.10" becomes "12.1", while
// "12.50" stays whole.
std::string PaymentChecks::CardTutorialBill(float bill) {
  std::string text = HelperStringFloat::TwoDecimals(bill);
  if (const size_t at = text.find(".00"); at != std::string::npos) text.erase(at, 3);
  if (const size_t at = text.find(".10"); at != std::string::npos) text.replace(at, 3, ".1");
  return text;
}

}  // namespace game
