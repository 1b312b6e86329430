#pragma once
#include <string>
#include <vector>

#include "data/CounterCustomerInfo.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The customers standing at the counter, in queue order, so that they come back after a
// restart. Written indented; its base name field is all lower case.
struct CounterCustomerDataSO {
  std::string filename = "CounterCustomerData";
  std::vector<CounterCustomerInfo> counterCustomerList;

  template <class V>
  void Fields(V& v) {
    v("filename", filename);
    v("counterCustomerList", counterCustomerList);
  }
  bool operator==(const CounterCustomerDataSO&) const = default;
};

}  // namespace game
