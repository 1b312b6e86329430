#include "store/PricePanelRules.h"

#include <algorithm>
#include <cmath>

#include "store/HelperStringFloat.h"

namespace game {

int PricePanelRules::RequiredBoost(float price, float marketPrice, float sliderMax, int maxPriceBoostAmount,
                                   int playerUsedBoostAmount) {
  // A maximum at or below the market price leaves no span to raise into: every price is
  // free (dividing by a negative span would turn low prices into costly ones).
  float t = 0;
  if (sliderMax > marketPrice) t = std::clamp((price - marketPrice) / (sliderMax - marketPrice), 0.0f, 1.0f);
  if (!std::isfinite(t)) t = 0;
  // More already spent than the budget (an old save, a lowered budget) must not make a
  // raise pay the player.
  const float left = static_cast<float>(std::max(0, maxPriceBoostAmount - playerUsedBoostAmount));
  const float a = t * left;
  if (a > 0.1f && a < 0.35f) return 1;
  // Half to even, whatever rounding mode the process runs with.
  const float lower = std::floor(a);
  const float frac = a - lower;
  float r = frac > 0.5f ? lower + 1 : lower;
  if (frac == 0.5f) r = std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
  return static_cast<int>(r);
}

std::string PricePanelRules::ProfitText(const std::string& label, float price, float costPrice) {
  const float d = price - costPrice;
  if (d >= 0) return label + " : <color=\"green\">" + HelperStringFloat::GetDollarString(d) + "</color>";
  return label + " : <color=\"red\">-" + HelperStringFloat::GetDollarString(-d) + "</color>";
}

}  // namespace game
