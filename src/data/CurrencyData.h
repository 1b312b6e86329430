#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// One note or coin lying on the counter during a cash payment.
struct CurrencyData {
  bool isNote = false;
  int32_t value = 0;  // cents: 5000 is a fifty-dollar note
  engine::Ref<engine::Object> currencyObject;
};

}  // namespace game
