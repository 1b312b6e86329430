#pragma once
#include <string>

namespace game {

// The arithmetic of the price panel. Prices up to the market price are free; above it a
// price costs energy in proportion to how far towards the slider's maximum it goes, out of
// what is left of the product's energy budget:
//
//   t = (price - market) / (max - market), kept within 0..1 (0 when max <= market)
//   a = t * max(0, budget - used)
//   energy = 1 when 0.1 < a < 0.35, else a rounded half to even
//
// With market 10, max 20, budget 5: 10 costs 0, 15 costs 2 (2.5 goes to the even 2), 20
// costs 5.
class PricePanelRules {
 public:
  static int RequiredBoost(float price, float marketPrice, float sliderMax, int maxPriceBoostAmount,
                           int playerUsedBoostAmount);
  // "<label> : <color="green">$1.50</color>" for a profit (or none), "<label> : <color="red">-$1.00</color>"
  // for a loss, from the chosen price and the cost price.
  static std::string ProfitText(const std::string& label, float price, float costPrice);
};

}  // namespace game
