/*
 * Checks the pure pricing rules by table, with no world or hub: the energy a price costs and the
 * profit line shown for it.
 */
#include <gtest/gtest.h>

#include "store/PricePanelRules.h"

namespace game::testing {
namespace {

// The share is a = (price - market) / (max - market) * (budget - used). For price 13 that is 3 /
// 10 * 5 = 1.5, which costs 2, and for 15 it is 2.5, which also costs 2, as halves go to the even
// number. A maximum at or below the market price leaves no range to divide by and costs 0.
TEST(PricePanelRulesTest, EnergyIsFreeUpToTheMarketPriceThenAShareOfWhatIsLeftOfTheBudget) {
  struct Case {
    float price, market, max;
    int budget, used, energy;
    const char* why;
  } cases[] = {
      {5, 10, 20, 5, 0, 0, "below the market price"},
      {10, 10, 20, 5, 0, 0, "at the market price"},
      {11, 10, 20, 5, 0, 0, "a = 0.5 goes to the even 0"},
      {12, 10, 20, 5, 0, 1, "a = 1"},
      {13, 10, 20, 5, 0, 2, "a = 1.5 goes to the even 2"},
      {15, 10, 20, 5, 0, 2, "a = 2.5 goes to the even 2"},
      {17, 10, 20, 5, 0, 4, "a = 3.5 goes to the even 4"},
      {20, 10, 20, 5, 0, 5, "the maximum costs the whole budget"},
      {25, 10, 20, 5, 0, 5, "beyond the maximum costs no more"},
      {12, 10, 20, 5, 4, 1, "a fifth of what is left: a = 0.2 costs 1"},
      {10.1f, 10, 20, 5, 0, 0, "a = 0.05 is free"},
      {20, 10, 20, 5, 5, 0, "the budget is spent"},
      {15, 10, 10, 5, 0, 0, "market price equal to the maximum"},
      {20, 10, 20, 5, 7, 0, "more spent than the budget does not pay the player"},
      {5, 10, 8, 5, 0, 0, "a maximum below the market price: every price is free"},
      {9, 10, 8, 5, 0, 0, "a maximum below the market price, near it"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PricePanelRules::RequiredBoost(c.price, c.market, c.max, c.budget, c.used), c.energy) << c.why;
}

// Break-even counts as a gain, so 2 - 2 is green. The minus stands before the currency mark, and
// thousands get no separator.
TEST(PricePanelRulesTest, ProfitIsGreenForAGainAndRedWithAMinusForALoss) {
  struct Case {
    float price, cost;
    const char* text;
  } cases[] = {
      {3, 4, "Profit : <color=\"red\">-$1.00</color>"},
      {5, 3.5f, "Profit : <color=\"green\">$1.50</color>"},
      {2, 2, "Profit : <color=\"green\">$0.00</color>"},
      {1234.5f, 0.25f, "Profit : <color=\"green\">$1234.25</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(PricePanelRules::ProfitText("Profit", c.price, c.cost), c.text);
}

}  // namespace
}  // namespace game::testing
