#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// One entry of the item catalogue: what can be taken into the hands and where it is held.
struct Database {
  std::string name;
  int id = 0;
  engine::Ref<engine::Object> itemPrefab;
  int handPosID = 1;  // index into the carrying component's hand points
};

}  // namespace game
