#pragma once
#include <vector>

#include "data/PositionPattern.h"
#include "data/ProductDataSO.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class Transform;
class Animator;
class WorldText;
}  // namespace engine

namespace game {

// The kinds of delivery box the shop receives.
enum class BoxKind {
  Product,    // a cardboard box of shelf, fridge or accessory goods
  Animal,     // a carrier with air holes and a handle, for pets, fish, birds, reptiles
  Furniture,  // a big flat box holding one furniture piece
  Fruit,      // a low slatted crate, the fruit variant of the product box
};

// What BuildBoxModel made. Every object named here is below the child "Model" of the
// box's root; the root itself gets nothing, so the box template can take its collider,
// rigid body, box component and interactable there.
struct BoxModel {
  engine::Object* model = nullptr;  // "Model"
  // The lid flaps "LidL" and "LidR", hinged at the top of the long sides.
  std::vector<engine::Object*> flaps;
  // On `model`, posing the flaps. States: "BoxRest" (declared first: a new box is shut),
  // "BoxOpen" and "BoxClosed" (each 0.35 s, held at its end: flaps folded out or shut).
  engine::Animator* animator = nullptr;
  // "Model/Items": the parent of the items inside the box.
  engine::Object* itemsParent = nullptr;
  // "Model/Items/Slot0".."SlotN-1": where the items stand, laid out by the product's
  // pattern (Pattern_M12: 4 x 3, Pattern_M8 and None: 4 x 2, more rows when the product
  // comes in more items than that). Slot 0 is at the far end from the side that faces the
  // carrier (-Z), so a box emptied from its last slot shows what is left. Items stand
  // turned to face the carrier. Empty for furniture boxes.
  std::vector<engine::Transform*> positionList;
  // "Model/CountPanel" on the -Z side (the side that faces the player carrying the box),
  // with its text "Model/CountPanel/CountText" (empty until the box says its count).
  engine::Object* countPanel = nullptr;
  engine::WorldText* countText = nullptr;
  // Outer size (width x, height y, depth z); the box stands on its origin.
  engine::Vector3 size{0, 0, 0};
};

// The kind that carries `product`: Animal for live animals, Product for everything else.
BoxKind BoxKindFor(const ProductDataSO& product);
// The number of places in a box of that pattern: 12 for Pattern_M12, 8 otherwise.
int PatternSlotCount(PositionPattern pattern);

// Builds the box `kind` for `product` under `parent` (product may be null for furniture
// boxes; for the others its pattern, item count and item size decide the slots and size).
BoxModel BuildBoxModel(engine::Object* parent, BoxKind kind, const ProductDataSO* product);
// The box of BoxKindFor(product).
BoxModel BuildBoxModel(engine::Object* parent, const ProductDataSO& product);

}  // namespace game
