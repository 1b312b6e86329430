#pragma once
#include "data/Product_Type.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One product a waiting customer brought to the counter.
struct CounterCustomerProduct {
  Product_Type productType = Product_Type::None;

  template <class V>
  void Fields(V& v) {
    v("productType", productType);
  }
  bool operator==(const CounterCustomerProduct&) const = default;
};

}  // namespace game
