#pragma once
#include <string>
#include <vector>

#include "data/DeliverdBox.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The delivery boxes lying in the store, in the order of arrival. Written compact.
struct DeliveredBoxesSO {
  std::string fileName;
  std::vector<DeliverdBox> deliveredBoxesList;

  template <class V>
  void Fields(V& v) {
    v("fileName", fileName);
    v("deliveredBoxesList", deliveredBoxesList);
  }
  bool operator==(const DeliveredBoxesSO&) const = default;
};

}  // namespace game
