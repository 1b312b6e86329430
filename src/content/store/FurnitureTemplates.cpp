// A template per catalogue furniture piece: its model with, on each of its cabinets, the
// cabinet of the piece's kind, what the player aims at to fill it and its price plate.
#include <algorithm>
#include <string>

#include "content/GameLayers.h"
#include "content/store/FurnitureModels.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreParts.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Outline.h"
#include "engine/scene/WorldText.h"
#include "fixtures/AquariumCabinet.h"
#include "fixtures/BirdCabinet.h"
#include "fixtures/CabinetInteractable.h"
#include "fixtures/FridgeCabinet.h"
#include "fixtures/CheckOtherObjectsHelper.h"
#include "fixtures/FurnitureManager.h"
#include "fixtures/ObjectMoveHelper.h"
#include "fixtures/PetCabinet.h"
#include "fixtures/PricePlateInteractable.h"
#include "fixtures/RackCabinet.h"
#include "fixtures/ReptileCabinet.h"
#include "store/StoreHandler.h"

namespace game {

using engine::PrimitiveKind;
using namespace store_parts;

namespace {

BaseCabinet* AddCabinetKind(engine::Object* o, StorageType storage) {
  switch (storage) {
    case StorageType::Fridge: return o->AddComponent<FridgeCabinet>();
    case StorageType::Pet: return o->AddComponent<PetCabinet>();
    case StorageType::Fish: return o->AddComponent<AquariumCabinet>();
    case StorageType::Bird: return o->AddComponent<BirdCabinet>();
    case StorageType::Raptile: return o->AddComponent<ReptileCabinet>();
    default: return o->AddComponent<RackCabinet>();
  }
}

// The plate the model put on the cabinet's front edge: aimed at, it glows and sets the price.
void ConnectPricePlate(BaseCabinet* cabinet) {
  engine::Object* plate = cabinet->object()->Child("PricePlate");
  if (!plate) return;
  cabinet->pricePlate = plate;
  if (engine::Object* text = plate->Child("PricePlateText")) cabinet->pricePlateText = text->GetComponent<engine::WorldText>();
  plate->AddComponent<engine::Outline>()->SetEnabled(false);
  plate->AddComponent<PricePlateInteractable>()->cab = cabinet;
  plate->SetActive(false);
}

void ConnectWanderPoints(BaseCabinet* cabinet) {
  std::vector<engine::Ref<engine::Transform>>* points = nullptr;
  if (auto* cage = dynamic_cast<PetCabinet*>(cabinet)) points = &cage->wonderPointList;
  if (auto* tank = dynamic_cast<ReptileCabinet*>(cabinet)) points = &tank->wonderPointList;
  engine::Object* group = cabinet->object()->Child("WanderPoints");
  if (!points || !group) return;
  for (engine::Transform* p : group->transform()->children()) points->push_back(p);
}

// The stock of one cabinet of the model ("Model/CabinetN" with its slots, product parent,
// plate and wander points): the cabinet of the piece's kind and what the player aims at.
BaseCabinet* MakeCabinet(engine::Object* o, StorageType storage) {
  BaseCabinet* cabinet = AddCabinetKind(o, storage);
  for (int k = 0; engine::Object* slot = o->Child("Slot" + std::to_string(k)); ++k)
    cabinet->positionList.push_back(slot->transform());
  engine::Object* products = o->Child("Products");
  cabinet->productsParent = products ? products->transform() : o->transform();
  o->AddComponent<CabinetInteractable>()->cabinet = cabinet;
  ConnectPricePlate(cabinet);
  ConnectWanderPoints(cabinet);
  return cabinet;
}

void AddCabinets(FurnitureManager* piece, engine::Object* model, const FurnitureStorageInfo& info) {
  for (int n = 0; n < info.cabinetCount; ++n) {
    engine::Object* o = model->Child("Cabinet" + std::to_string(n));
    if (!o) break;
    BaseCabinet* cabinet = MakeCabinet(o, info.storageType);
    cabinet->furnitureManager = piece;
    piece->CabinetList.push_back(cabinet);
  }
}

// The renderers of the piece's own body, not those inside its cabinets (hidden while lifted).
void CollectBody(engine::Object* o, std::vector<engine::Ref<engine::MeshRenderer>>& out) {
  if (o->GetComponent<BaseCabinet>()) return;
  if (auto* r = o->GetComponent<engine::MeshRenderer>()) out.push_back(r);
  for (engine::Transform* child : o->transform()->children()) CollectBody(child->object(), out);
}

// Lifted, the piece floats on the floor a couple of steps ahead of the player (far enough
// that it never reaches the player, however it is turned) and shows as a see-through ghost,
// green where it fits and red where it does not. Its overlap box is its own box, a little
// inside its sides and off the floor, so that standing flush against a wall or another
// piece still fits.
void AddPlacement(FurnitureManager* piece, engine::Object* model) {
  engine::Object* root = piece->object();
  auto* collider = root->GetComponent<engine::BoxCollider>();
  const engine::Vector3 size = collider ? collider->size() : engine::Vector3(1, 1, 1);
  auto* move = root->AddComponent<ObjectMoveHelper>();
  move->objHeightVector = {0, 0, 0};
  move->followForwardZOffset = std::max(size.x, size.z) / 2 + 1.2f;
  move->rayStartOffsetVector = {0, 0.5f, 0};
  move->placeableLayerMask = engine::LayerMask::Layer(GameLayers::kShopFloor);
  CollectBody(model, move->objectMeshRenderers);
  move->onPickedMaterial.color = {1, 1, 1, 0.7f};
  move->onPickedMaterial.emission = {0.05f, 0.05f, 0.05f, 1};
  move->validPositionColor = {0.2f, 0.9f, 0.3f, 0.7f};
  move->notValidPositionColor = {1.0f, 0.15f, 0.15f, 0.7f};
  constexpr float kInset = 0.03f, kLift = 0.04f;
  engine::Object* box = store_parts::Part(root, "OverlapBox", PrimitiveKind::Box, {0, size.y / 2 + kLift / 2, 0},
                                          {size.x - 2 * kInset, size.y - kLift - kInset, size.z - 2 * kInset},
                                          engine::Color::White())
                            ->object();
  move->checkObjectsHelper = box->AddComponent<CheckOtherObjectsHelper>();
  piece->objectMoveHelper = move;
  piece->spawnRotation = {0, 180, 0};
}

}  // namespace

void BuildFurnitureTemplates(engine::World& world, StoreHandler& store) {
  const GameCatalogue& catalogue = SharedGameData::Instance().catalogue;
  for (const auto& f : store.furnitureDataList) {
    const FurnitureStorageInfo* info = f ? catalogue.FindStorage(f->furnitureType) : nullptr;
    if (!info || f->productPrefab.empty()) continue;
    engine::Object* root = world.CreateTemplate(f->productPrefab.name);
    auto* piece = root->AddComponent<FurnitureManager>();
    piece->FurnitureType = f->furnitureType;
    piece->StorageType = info->storageType;
    piece->outline = root->AddComponent<engine::Outline>();
    piece->outline->outlineWidth = 3;
    engine::Object* model = BuildFurnitureModel(root, f->furnitureType, *info);
    AddCabinets(piece, model, *info);
    AddPlacement(piece, model);
    if (engine::Object* right = root->Child("RightSide")) piece->rightSide = right->transform();
    if (engine::Object* left = root->Child("LeftSide")) piece->leftSide = left->transform();
    store.furniturePrefabList.push_back(piece);
  }
}

}  // namespace game
