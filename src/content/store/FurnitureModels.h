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
//   Model/CabinetN              one per cabinet, N from 0, bottom row first and within a
//                               row from the piece's -X side (the shopper's right); a
//                               trigger BoxCollider over its space, reaching just past
//                               the piece's front so the aim finds the cabinet
//     SlotK                     K from 0 to capacity-1: where item K stands (position and
//                               rotation); slot 0 at the shopper's left, front row first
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
