#pragma once
#include <cstdint>

#include "data/PositionPattern.h"
#include "data/Product_Type.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The content of one cabinet of a placed furniture piece.
struct CabinetStoredData {
  Product_Type productType = Product_Type::None;  // keeps the last kind when the cabinet empties
  int32_t productCount = 0;
  PositionPattern positionPattern = PositionPattern::None;  // always written as None; not read

  template <class V>
  void Fields(V& v) {
    v("productType", productType);
    v("productCount", productCount);
    v("positionPattern", positionPattern);
  }
  bool operator==(const CabinetStoredData&) const = default;
};

}  // namespace game
