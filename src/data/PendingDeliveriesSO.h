#pragma once
#include <string>
#include <vector>

#include "data/PendingDeliveryData.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// Ordered lines not yet delivered, in the order they will arrive. Written compact.
struct PendingDeliveriesSO {
  std::string fileName;
  std::vector<PendingDeliveryData> pendingDeliveriesList;

  template <class V>
  void Fields(V& v) {
    v("fileName", fileName);
    v("pendingDeliveriesList", pendingDeliveriesList);
  }
  bool operator==(const PendingDeliveriesSO&) const = default;
};

}  // namespace game
