#pragma once
#include <cstdint>
#include <vector>

#include "data/CounterCustomerProduct.h"
#include "data/CustomerIdenty.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One customer waiting at the checkout counter.
struct CounterCustomerInfo {
  CustomerIdenty customerIdenty = CustomerIdenty::None;
  int32_t standIndex = 0;  // the queue place it occupies
  std::vector<CounterCustomerProduct> productList;

  template <class V>
  void Fields(V& v) {
    v("customerIdenty", customerIdenty);
    v("standIndex", standIndex);
    v("productList", productList);
  }
  bool operator==(const CounterCustomerInfo&) const = default;
};

}  // namespace game
