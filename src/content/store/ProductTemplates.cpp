// A template per catalogue product: the item's kind by the cabinets it goes into, on the
// product's model (a pet's model brings its behaviour).
#include <string>

#include "content/store/ProductModels.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreParts.h"
#include "data/ProductTweens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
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

// Shelf goods land with the placing sound.
template <class Goods>
BaseProduct* WithSound(Goods* goods, engine::AudioClipPtr clip) {
  goods->onPlaceClip = std::move(clip);
  return goods;
}

// The storage type alone picks the component, and a type without a case of its own falls to the
// default and becomes a RackProduct. The clip is looked up before the switch but reaches only the
// fridge and rack kinds; the other four are returned with no placing sound set here.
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
  // Points at the smallBox reference of whichever kind matches, so the same code builds the
  // carrier for both; it stays null for other kinds, which get nothing added.
  engine::Ref<engine::Object>* slot = nullptr;
  if (auto* fish = dynamic_cast<FishProduct*>(product)) slot = &fish->smallBox;
  if (auto* reptile = dynamic_cast<ReptileProduct*>(product)) slot = &reptile->smallBox;
  if (!slot) return;
  engine::Object* carrier = Group(root, "SmallBox", {0, 0, 0});
  // Raised by half its height, 0.16 / 2 = 0.08, so that its underside rests at the root's origin.
  Part(carrier, "Box", PrimitiveKind::Box, {0, 0.08f, 0}, {0.24f, 0.16f, 0.2f}, Hex(0xC8A36A, 0.5f));
  carrier->SetActive(false);
  *slot = carrier;
}

}  // namespace

void BuildProductTemplates(engine::World& world, StoreHandler& store, const ProductTweens& tweens) {
  for (const auto& p : store.productDataList) {
    // The null test has to come first, since the prefab is read through the pointer.
    if (!p || p->productPrefab.empty()) continue;
    engine::Object* root = world.CreateTemplate(p->productPrefab.name);
    BaseProduct* product = AddKind(root, *p);
    product->productType = p->productType;
    product->rackTween = tweens.rackTween;
    product->customerTween = tweens.customerTween;
    product->counterTween = tweens.counterTween;
    product->scanTween = tweens.scanTween;
    engine::Object* model = BuildProductModel(root, *p);
    // Only meshes under the model are gathered, so the carrier's box, which hangs on the root,
    // stays out of meshList.
    for (engine::MeshRenderer* mesh : model->GetComponentsInChildren<engine::MeshRenderer>(true))
      product->meshList.push_back(mesh->object());
    AddCarrier(root, product);
    root->AddComponent<engine::Outline>()->SetEnabled(false);
    // Skipped entries leave no gap: if the second of three is null and this list starts empty, the
    // third product lands at index 1, so an index here can't be used in productDataList.
    store.productPrefabList.push_back(product);
  }
}

}  // namespace game
