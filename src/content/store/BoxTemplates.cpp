// A template per box kind, on the box model of its kind: its body, its glow, its slots and
// the component of its kind.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameLayers.h"
#include "content/store/BoxModels.h"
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

bool IsAnimalBox(DeliveryBoxType t) {
  return t == DeliveryBoxType::PetDeliveryBox || t == DeliveryBoxType::RaptileDeliveryBox ||
         t == DeliveryBoxType::FishDeliveryBox || t == DeliveryBoxType::BirdDeliveryBox;
}

// The product a box kind is modelled for: of those sent in it, the one with the most items.
const ProductDataSO* CarriedBy(const StoreHandler& store, DeliveryBoxType type) {
  const ProductDataSO* carried = nullptr;
  for (const auto& p : store.productDataList)
    if (p && p->deliveryBoxType == type && (!carried || p->totalProductsInBox > carried->totalProductsInBox))
      carried = p.get();
  return carried;
}

// The box's root: on the layer of things lying in the world, with a body that falls and
// can be thrown, its glow, and its model.
BoxModel BoxBody(engine::World& world, DeliveryBoxType type, BoxKind kind, const ProductDataSO* product) {
  engine::Object* root = world.CreateTemplate("Box_" + std::string(EnumName(type)));
  root->SetLayer(GameLayers::kPickUp);
  BoxModel model = BuildBoxModel(root, kind, product);
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->SetSize(model.size);
  collider->SetCenter({0, model.size.y / 2, 0});
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->SetMass(2);
  rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  root->AddComponent<engine::Outline>()->SetEnabled(false);
  return model;
}

template <class Kind>
Kind* ItemsBox(engine::World& world, DeliveryBoxType type, BoxKind kind, const ProductDataSO* product) {
  const BoxModel model = BoxBody(world, type, kind, product);
  auto* box = model.model->parent()->AddComponent<Kind>();
  box->itemsParent = model.itemsParent ? model.itemsParent->transform() : box->transform();
  for (engine::Transform* slot : model.positionList) box->positionList.push_back(slot);
  box->animator = model.animator;
  box->countText = model.countText;
  return box;
}

BaseDeliveryBox* FurnitureBox(engine::World& world, DeliveryBoxType type) {
  const BoxModel model = BoxBody(world, type, BoxKind::Furniture, nullptr);
  auto* box = model.model->parent()->AddComponent<FurnitureDeliveryBox>();
  box->animator = model.animator;
  box->boxCollider = box->GetComponent<engine::BoxCollider>();
  box->boxMesh = model.model->transform();
  return box;
}

}  // namespace

void BuildBoxTemplates(engine::World& world, StoreHandler& store) {
  for (int t = 1; t < EnumCount(DeliveryBoxType{}); ++t) {
    const auto type = static_cast<DeliveryBoxType>(t);
    const ProductDataSO* carried = CarriedBy(store, type);
    BaseDeliveryBox* box = nullptr;
    if (type == DeliveryBoxType::FurnitureDeliveryBox) box = FurnitureBox(world, type);
    else if (!carried) continue;  // a kind no product comes in
    else if (IsAnimalBox(type)) box = ItemsBox<PetDeliveryBox>(world, type, BoxKind::Animal, carried);
    else box = ItemsBox<ProductDeliveryBox>(world, type, BoxKindFor(*carried), carried);
    box->deliveryBoxType = type;
    box->storageType = carried ? carried->storageType : StorageType::None;
    box->object()->AddComponent<DeliveryBoxInteractable>();
    store.deliveryBoxPrefabList.push_back(box);
  }
}

}  // namespace game
