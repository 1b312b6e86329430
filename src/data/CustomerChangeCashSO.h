#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace game {

// The amounts of change (whole cents) a cash-paying customer may expect back; one is
// drawn at random per cash payment. Authored, never saved.
struct CustomerChangeCashSO {
  std::vector<int32_t> remainingCashList;

  template <class V>
  void Fields(V& v) {
    v("remainingCashList", remainingCashList);
  }
  bool operator==(const CustomerChangeCashSO&) const = default;
};

}  // namespace game
