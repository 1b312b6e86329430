#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// The arithmetic of a payment at the counter, kept apart from the panels so that every
// rule of it can be checked on its own. Change is whole cents; bills are dollars at two
// decimals; every text uses a point as decimal separator.
class PaymentChecks {
 public:
  // --- cash ---
  // One entry of the customer's expected change, drawn at random; a customer whose list is
  // empty expects no change at all.
  static int32_t ChangeOwed(const std::vector<int32_t>& remainingCashList, engine::Random& random);
  // What the customer hands over: the bill plus the change it expects back.
  static float ReceivedAmount(int32_t changeCents, float bill);

  struct CashResult {
    int32_t differenceCents = 0;  // change given minus change owed
    float cashDifference = 0;     // the same in dollars, as a decimal (5 cents is 0.05)
    bool accepted = false;        // exact, or up to 99 cents too much
    bool exact = false;
  };
  static CashResult CheckCash(int32_t givenChangeCents, int32_t changeOwedCents);
  // The red message of a refused or generous cash check: too little, a dollar or more too
  // much, or the extra cents the shop has given away. Empty for exact change.
  static std::string CashMessage(const CashResult& result);

  // --- card ---
  // The keypad takes at most this many characters.
  static constexpr size_t kMaxCardCharacters = 8;
  // Whether one more key may be typed after `input`.
  static bool CanTypeMore(const std::string& input) { return input.size() < kMaxCardCharacters; }
  // Whether `key` is one the card keypad types: a digit or the decimal point.
  static bool IsCardKey(const std::string& key);
  // The typed amount as shown: "$0" for nothing or "0", else "$" and what was typed.
  static std::string CardDisplay(const std::string& input);
  // A typed amount read as a number: digits with at most one point and at least one digit.
  // False for anything else (empty, a lone point, two points), which no bill can match.
  static bool ParseCardAmount(const std::string& input, float& amount);

  struct CardResult {
    std::string input;     // what was checked (an empty input counts as "0")
    std::string billText;  // the bill in the general number form: 12.5, 12
    bool textMatched = false;
    bool isNumber = false;
    float typed = 0;
    bool floatMatched = false;
    bool accepted() const { return textMatched || floatMatched; }
  };
  static CardResult CheckCard(const std::string& input, float bill);
  // The debug lines of a card check, in the order they are written.
  static std::vector<std::string> CardLogLines(const CardResult& result, float bill);

  // The amount the card tutorial hand spells out: the bill with two decimals, without
  // ".00" and with ".10" written ".1".
  static std::string CardTutorialBill(float bill);
};

}  // namespace game
