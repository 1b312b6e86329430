// A template per catalogue product: the item's kind by the cabinets it goes into, a
// low-poly shape and colour per product family standing on its origin, facing +Z.
#include <string>

#include "content/store/StockTemplates.h"
#include "content/store/StoreParts.h"
#include "data/ProductTweens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/scene/Outline.h"
#include "fixtures/BirdProduct.h"
#include "fixtures/FishProduct.h"
#include "fixtures/FridgeProduct.h"
#include "fixtures/PetProduct.h"
#include "fixtures/RackProduct.h"
#include "fixtures/ReptileProduct.h"
#include "store/StoreHandler.h"

namespace game {

using engine::PrimitiveKind;
using namespace store_parts;

namespace {

// A colour per product, varied within its family so that neighbouring stock differs.
engine::Color Tint(const ProductDataSO& p, unsigned base) {
  const float shade = 0.8f + 0.05f * static_cast<float>(static_cast<int>(p.productType) % 5);
  engine::Color c = Hex(base);
  return {c.r * shade, c.g * shade, c.b * shade, 1};
}

std::vector<engine::MeshRenderer*> Figure(engine::Object* root, const ProductDataSO& p) {
  const auto t = static_cast<int>(p.productType);
  switch (p.storageType) {
    case StorageType::Fridge:  // a carton with a cap
      return {Part(root, "Carton", PrimitiveKind::Box, {0, 0.1f, 0}, {0.1f, 0.2f, 0.1f}, Tint(p, 0xF5F5F5)),
              Part(root, "Label", PrimitiveKind::Box, {0, 0.1f, 0.051f}, {0.08f, 0.08f, 0.002f}, Tint(p, 0x42A5F5)),
              Part(root, "Cap", PrimitiveKind::Cylinder, {0, 0.215f, 0}, {0.04f, 0.03f, 0.04f}, Tint(p, 0xE53935))};
    case StorageType::Accessory:  // a toy ball or a bowl
      return {Part(root, "Toy", t % 2 ? PrimitiveKind::Sphere : PrimitiveKind::Cylinder, {0, 0.07f, 0},
                   {0.14f, t % 2 ? 0.14f : 0.07f, 0.14f}, Tint(p, 0xFF7043))};
    case StorageType::Pet:
    case StorageType::Raptile:
    case StorageType::Bird:
    case StorageType::Fish: {
      const unsigned fur = p.storageType == StorageType::Fish ? 0xFFA726 : p.storageType == StorageType::Bird ? 0x66BB6A
                         : p.storageType == StorageType::Raptile ? 0x7CB342 : 0xBCAAA4;
      return {Part(root, "Body", PrimitiveKind::Capsule, {0, 0.09f, 0}, {0.12f, 0.1f, 0.2f}, Tint(p, fur), {90, 0, 0}),
              Part(root, "Head", PrimitiveKind::Sphere, {0, 0.15f, 0.1f}, {0.1f, 0.1f, 0.1f}, Tint(p, fur))};
    }
    case StorageType::Rack:
    default:
      if (t % 3 == 0)  // a bottle
        return {Part(root, "Bottle", PrimitiveKind::Cylinder, {0, 0.1f, 0}, {0.08f, 0.2f, 0.08f}, Tint(p, 0x26C6DA)),
                Part(root, "Cap", PrimitiveKind::Cylinder, {0, 0.215f, 0}, {0.035f, 0.03f, 0.035f}, Hex(0xFFFFFF))};
      if (t % 3 == 1)  // a tin
        return {Part(root, "Tin", PrimitiveKind::Cylinder, {0, 0.06f, 0}, {0.1f, 0.12f, 0.1f}, Tint(p, 0xB0BEC5)),
                Part(root, "Label", PrimitiveKind::Cylinder, {0, 0.06f, 0}, {0.102f, 0.06f, 0.102f}, Tint(p, 0xEF5350))};
      return {Part(root, "Bag", PrimitiveKind::RoundedBox, {0, 0.11f, 0}, {0.14f, 0.22f, 0.07f}, Tint(p, 0xFFCA28)),
              Part(root, "Label", PrimitiveKind::Box, {0, 0.12f, 0.036f}, {0.1f, 0.08f, 0.002f}, Tint(p, 0x8D6E63))};
  }
}

// Shelf goods land with the placing sound.
template <class Goods>
BaseProduct* WithSound(Goods* goods, engine::AudioClipPtr clip) {
  goods->onPlaceClip = std::move(clip);
  return goods;
}

BaseProduct* AddKind(engine::Object* root, const ProductDataSO& p) {
  engine::AudioClipPtr place = root->world()->System<engine::AudioSystem>().Clip("product_place");
  switch (p.storageType) {
    case StorageType::Fridge: return WithSound(root->AddComponent<FridgeProduct>(), place);
    case StorageType::Pet: return root->AddComponent<PetProduct>();
    case StorageType::Fish: {
      auto* fish = root->AddComponent<FishProduct>();
      fish->counterSize = 0.8f;
      return fish;
    }
    case StorageType::Bird: return root->AddComponent<BirdProduct>();
    case StorageType::Raptile: {
      auto* reptile = root->AddComponent<ReptileProduct>();
      reptile->counterSize = 0.8f;
      return reptile;
    }
    default: return WithSound(root->AddComponent<RackProduct>(), place);
  }
}

// The carrier a fish or reptile is handed over in, hidden until it reaches the counter.
void AddCarrier(engine::Object* root, BaseProduct* product) {
  engine::Ref<engine::Object>* slot = nullptr;
  if (auto* fish = dynamic_cast<FishProduct*>(product)) slot = &fish->smallBox;
  if (auto* reptile = dynamic_cast<ReptileProduct*>(product)) slot = &reptile->smallBox;
  if (!slot) return;
  engine::Object* carrier = Group(root, "SmallBox", {0, 0, 0});
  Part(carrier, "Box", PrimitiveKind::Box, {0, 0.08f, 0}, {0.24f, 0.16f, 0.2f}, Hex(0xC8A36A, 0.5f));
  carrier->SetActive(false);
  *slot = carrier;
}

}  // namespace

void BuildProductTemplates(engine::World& world, StoreHandler& store, const ProductTweens& tweens) {
  for (const auto& p : store.productDataList) {
    if (!p || p->productPrefab.empty()) continue;
    engine::Object* root = world.CreateTemplate(p->productPrefab.name);
    BaseProduct* product = AddKind(root, *p);
    product->productType = p->productType;
    product->rackTween = tweens.rackTween;
    product->customerTween = tweens.customerTween;
    product->counterTween = tweens.counterTween;
    product->scanTween = tweens.scanTween;
    for (engine::MeshRenderer* mesh : Figure(root, *p)) product->meshList.push_back(mesh->object());
    AddCarrier(root, product);
    root->AddComponent<engine::Outline>()->SetEnabled(false);
    store.productPrefabList.push_back(product);
  }
}

}  // namespace game
