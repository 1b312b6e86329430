#pragma once
#include <cstdint>

#include "engine/platform/JsonRecord.h"

namespace game {

// Customer tuning, read by the customer spawner; authored, never saved.
struct CustomersGlobalDataSO {
  int32_t maxStoreCustomer = 4;       // most customers in the store at once
  float nextCustomerWaitTime = 5;     // seconds between customers
  int32_t maxProductsToBuy = 3;       // a shopping list has 1 .. this - 1 products
  int32_t maxProductFromCabinet = 2;  // most products taken from one cabinet

  template <class V>
  void Fields(V& v) {
    v("maxStoreCustomer", maxStoreCustomer);
    v("nextCustomerWaitTime", nextCustomerWaitTime);
    v("maxProductsToBuy", maxProductsToBuy);
    v("maxProductFromCabinet", maxProductFromCabinet);
  }
  bool operator==(const CustomersGlobalDataSO&) const = default;
};

}  // namespace game
