/*
 * Rounds each amount to cents before summing, so the expected cash is exact integer arithmetic.
 */
#include "bot/BotDayLedger.h"

#include <cmath>

namespace game {

long long Cents(double dollars) { return std::llround(dollars * 100.0); }

long long BotDayLedger::ExpectedCashCents() const {
  return Cents(startCash) + Cents(paid) - Cents(charged) - Cents(otherSpent);
}

}  // namespace game
