#pragma once
#include "data/FurnitureStorageInfo.h"
#include "data/FurnitureType.h"

namespace engine {
class Object;
}

namespace game {

// Builds the model of a furniture piece of `type` under `parent` (at its origin, facing +Z
// towards the shopper): frame, shelves, fridge compartments, cages or tanks, a solid
// collider and a navigation obstacle on `parent`. The number of cabinets and the places in
// each come from the catalogue (`furnitureStorageList`), or from the piece's usual storage
// when the catalogue is not loaded. Names below `parent`:
//
//   Model/CabinetN              one per cabinet, N from 0, bottom row first and left to
//                               right within a row; a trigger BoxCollider over its space
//     SlotK                     K from 0 to capacity-1: where item K stands (position and
//                               rotation); slots fill the front row first
//     Products                  parent for the items placed in this cabinet
//     PricePlate                the price plate, inactive (shown while the cabinet holds
//                               items), with a trigger BoxCollider for aiming at it
//       PricePlateText          its WorldText, facing the shopper
//     WanderPoints/PointJ       pet cages and reptile tanks: the loop the animals walk
//   RightSide, LeftSide         where a customer stands to take an item, facing the piece
engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type);
engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type, const FurnitureStorageInfo& storage);

// The cabinets and places of `type` in the catalogue, or the piece's usual ones.
FurnitureStorageInfo FurnitureStorageOf(FurnitureType type);

}  // namespace game
