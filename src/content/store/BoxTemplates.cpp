// A template per box kind: a cardboard box on the layer of things lying in the world, with
// a body that falls and can be thrown, its glow, its slots and the component of its kind.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameLayers.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreParts.h"
#include "delivery/DeliveryBoxInteractable.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "delivery/PetDeliveryBox.h"
#include "delivery/ProductDeliveryBox.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Outline.h"
#include "store/StoreHandler.h"

namespace game {

using engine::PrimitiveKind;
using namespace store_parts;

namespace {

const engine::Color kCardboard = Hex(0xC8A36A), kTape = Hex(0xA47E45);

bool IsAnimalBox(DeliveryBoxType t) {
  return t == DeliveryBoxType::PetDeliveryBox || t == DeliveryBoxType::RaptileDeliveryBox ||
         t == DeliveryBoxType::FishDeliveryBox || t == DeliveryBoxType::BirdDeliveryBox;
}

// What the box kind carries: the storage kind and the most items of any product sent in it.
struct Carried {
  StorageType storage = StorageType::None;
  int slots = 1;
};

Carried CarriedBy(const StoreHandler& store, DeliveryBoxType type) {
  Carried c;
  for (const auto& p : store.productDataList) {
    if (!p || p->deliveryBoxType != type) continue;
    if (c.storage == StorageType::None) c.storage = p->storageType;
    c.slots = std::max(c.slots, p->totalProductsInBox);
  }
  return c;
}

// The slots inside the box, in rows of four from the back left, standing on its floor.
void AddSlots(ItemsDeliveryBox* box, engine::Object* items, int count, const engine::Vector3& size) {
  const int columns = std::min(count, 4);
  const int rows = (count + columns - 1) / columns;
  const float dx = size.x / static_cast<float>(columns), dz = size.z / static_cast<float>(rows);
  for (int k = 0; k < count; ++k) {
    const float x = -size.x / 2 + dx * (static_cast<float>(k % columns) + 0.5f);
    const float z = -size.z / 2 + dz * (static_cast<float>(k / columns) + 0.5f);
    box->positionList.push_back(Group(items, "Slot" + std::to_string(k), {x, 0, z})->transform());
  }
}

engine::Object* BoxBody(engine::World& world, DeliveryBoxType type, const engine::Vector3& size) {
  engine::Object* root = world.CreateTemplate("Box_" + std::string(EnumName(type)));
  root->SetLayer(GameLayers::kPickUp);
  Part(root, "Bottom", PrimitiveKind::Box, {0, 0.01f, 0}, {size.x, 0.02f, size.z}, kCardboard);
  Part(root, "Front", PrimitiveKind::Box, {0, size.y / 2, size.z / 2}, {size.x, size.y, 0.02f}, kCardboard);
  Part(root, "Back", PrimitiveKind::Box, {0, size.y / 2, -size.z / 2}, {size.x, size.y, 0.02f}, kCardboard);
  Part(root, "Left", PrimitiveKind::Box, {-size.x / 2, size.y / 2, 0}, {0.02f, size.y, size.z}, kCardboard);
  Part(root, "Right", PrimitiveKind::Box, {size.x / 2, size.y / 2, 0}, {0.02f, size.y, size.z}, kCardboard);
  Part(root, "Tape", PrimitiveKind::Box, {0, size.y / 2, size.z / 2 + 0.011f}, {0.08f, size.y, 0.002f}, kTape);
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetCenter({0, size.y / 2, 0});
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->SetMass(2);
  rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  auto* lid = root->AddComponent<engine::Animator>();
  lid->AddState("BoxClosed", 0.3f, false);
  lid->AddState("BoxOpen", 0.3f, false);
  lid->SetDefaultState("BoxClosed");
  root->AddComponent<engine::Outline>()->SetEnabled(false);
  return root;
}

template <class Kind>
Kind* ItemsBox(engine::World& world, DeliveryBoxType type, const Carried& carried) {
  const engine::Vector3 size{0.44f, 0.26f, 0.34f};
  engine::Object* root = BoxBody(world, type, size);
  auto* box = root->AddComponent<Kind>();
  engine::Object* items = Group(root, "Items", {0, 0.02f, 0});
  box->itemsParent = items->transform();
  AddSlots(box, items, carried.slots, {size.x - 0.06f, 0, size.z - 0.06f});
  box->animator = root->GetComponent<engine::Animator>();
  return box;
}

BaseDeliveryBox* FurnitureBox(engine::World& world, DeliveryBoxType type) {
  engine::Object* root = BoxBody(world, type, {0.9f, 0.6f, 0.6f});
  Part(root, "Lid", PrimitiveKind::Box, {0, 0.59f, 0}, {0.9f, 0.02f, 0.6f}, kCardboard);
  auto* box = root->AddComponent<FurnitureDeliveryBox>();
  box->animator = root->GetComponent<engine::Animator>();
  box->boxCollider = root->GetComponent<engine::BoxCollider>();
  return box;
}

}  // namespace

void BuildBoxTemplates(engine::World& world, StoreHandler& store) {
  for (int t = 1; t < EnumCount(DeliveryBoxType{}); ++t) {
    const auto type = static_cast<DeliveryBoxType>(t);
    const Carried carried = CarriedBy(store, type);
    BaseDeliveryBox* box = type == DeliveryBoxType::FurnitureDeliveryBox ? FurnitureBox(world, type)
                           : IsAnimalBox(type) ? static_cast<BaseDeliveryBox*>(ItemsBox<PetDeliveryBox>(world, type, carried))
                                               : ItemsBox<ProductDeliveryBox>(world, type, carried);
    box->deliveryBoxType = type;
    box->storageType = carried.storage;
    box->object()->AddComponent<DeliveryBoxInteractable>();
    store.deliveryBoxPrefabList.push_back(box);
  }
}

}  // namespace game
