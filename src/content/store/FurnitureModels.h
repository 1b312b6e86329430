#pragma once
#include "data/FurnitureType.h"

namespace engine {
class Object;
}

namespace game {

// Builds the model of a furniture piece of `type` under `parent` (at its origin, facing +Z
// towards the shopper): frame, shelves or cages, a solid collider and a navigation obstacle.
// Shelves are children named "Cabinet0", "Cabinet1", ... from the bottom up.
engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type);

}  // namespace game
