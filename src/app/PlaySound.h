#pragma once
#include <cstdint>

namespace game {

// Which click a button makes when it is pressed (ButtonEffectScript).
enum class PlaySound : int32_t {
  UIButton = 0,
  CardButton = 1,
  CashButton = 2,
  CoinButton = 3,
  None = 4,
};

}  // namespace game
