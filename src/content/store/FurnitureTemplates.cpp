// A template per catalogue furniture piece: its model, and on each shelf its cabinets with
// their slot rows, price plates and (in cages and tanks) the points the animals wander
// between; in front of it the two points where customers stand.
#include <algorithm>
#include <string>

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
#include "fixtures/FurnitureManager.h"
#include "fixtures/PetCabinet.h"
#include "fixtures/PricePlateInteractable.h"
#include "fixtures/RackCabinet.h"
#include "fixtures/ReptileCabinet.h"
#include "store/StoreHandler.h"

namespace game {

using engine::PrimitiveKind;
using namespace store_parts;

namespace {

// The space a cabinet has on its shelf, in the piece's model.
struct CabinetSpace {
  float width, height, depth;
};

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

// Slots in one row, or two (front row first) when many items share the shelf.
void AddSlots(BaseCabinet* cabinet, int capacity, const CabinetSpace& s) {
  const int rows = capacity > 6 ? 2 : 1;
  const int columns = (capacity + rows - 1) / rows;
  const float dx = (s.width - 0.1f) / static_cast<float>(columns);
  engine::Object* slots = Group(cabinet->object(), "Slots", {0, 0.02f, 0});
  for (int k = 0; k < capacity; ++k) {
    const float x = -(s.width - 0.1f) / 2 + dx * (static_cast<float>(k % columns) + 0.5f);
    const float z = rows == 1 ? 0.0f : (k / columns == 0 ? s.depth * 0.2f : -s.depth * 0.2f);
    cabinet->positionList.push_back(Group(slots, "Slot" + std::to_string(k), {x, 0, z})->transform());
  }
}

// The plate on the shelf's front edge, readable from the aisle; shown while stock is in.
void AddPricePlate(BaseCabinet* cabinet, const CabinetSpace& s) {
  engine::Object* plate = Group(cabinet->object(), "PricePlate", {0, -0.01f, s.depth / 2 + 0.085f});
  Part(plate, "Board", PrimitiveKind::Box, {0, 0, 0}, {0.26f, 0.09f, 0.012f}, Hex(0xFFF59D));
  auto* text = Group(plate, "Text", {0, 0, 0.008f}, {0, 180, 0})->AddComponent<engine::WorldText>();
  text->text = "$0.00";
  text->color = Hex(0x263238);
  text->fontSize = 0.065f;
  plate->AddComponent<engine::BoxCollider>()->SetSize({0.26f, 0.09f, 0.03f});
  plate->AddComponent<engine::Outline>()->SetEnabled(false);
  plate->AddComponent<PricePlateInteractable>()->cab = cabinet;
  cabinet->pricePlate = plate;
  cabinet->pricePlateText = text;
  plate->SetActive(false);
}

void AddWanderPoints(BaseCabinet* cabinet, const CabinetSpace& s) {
  std::vector<engine::Ref<engine::Transform>>* points = nullptr;
  if (auto* cage = dynamic_cast<PetCabinet*>(cabinet)) points = &cage->wonderPointList;
  if (auto* tank = dynamic_cast<ReptileCabinet*>(cabinet)) points = &tank->wonderPointList;
  if (!points) return;
  engine::Object* group = Group(cabinet->object(), "WanderPoints", {0, 0.02f, 0});
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * (s.width - 0.2f) / 2;
    points->push_back(Group(group, "Point" + std::to_string(i), {x, 0, (i % 2 ? -0.1f : 0.1f)})->transform());
  }
}

BaseCabinet* MakeCabinet(engine::Object* shelf, int index, float x, const CabinetSpace& s, const FurnitureStorageInfo& info) {
  engine::Object* o = Group(shelf, "StockCabinet" + std::to_string(index), {x, 0.02f, 0});
  BaseCabinet* cabinet = AddCabinetKind(o, info.storageType);
  cabinet->productsParent = o->transform();
  // Reaches a little past the piece's front, so that the aim finds the cabinet first.
  auto* aim = o->AddComponent<engine::BoxCollider>();
  aim->SetSize({s.width, s.height, s.depth + 0.12f});
  aim->SetCenter({0, s.height / 2, 0});
  o->AddComponent<CabinetInteractable>()->cabinet = cabinet;
  AddSlots(cabinet, info.cabinetCapacity, s);
  AddPricePlate(cabinet, s);
  AddWanderPoints(cabinet, s);
  return cabinet;
}

// The model's shelves ("Cabinet0" ...) carry the cabinets, split side by side when the
// piece has more cabinets than shelves.
void AddCabinets(FurnitureManager* piece, engine::Object* model, const FurnitureStorageInfo& info,
                 const engine::Vector3& size) {
  std::vector<engine::Object*> shelves;
  for (int i = 0; engine::Object* s = model->Child("Cabinet" + std::to_string(i)); ++i) shelves.push_back(s);
  if (shelves.empty()) return;
  const int perShelf = std::max(1, (info.cabinetCount + static_cast<int>(shelves.size()) - 1) / static_cast<int>(shelves.size()));
  const float step = shelves.size() > 1
                         ? shelves[1]->transform()->localPosition().y - shelves[0]->transform()->localPosition().y
                         : size.y - shelves[0]->transform()->localPosition().y - 0.1f;
  const CabinetSpace space{(size.x - 0.1f) / static_cast<float>(perShelf), step - 0.08f, size.z - 0.06f};
  for (int n = 0; n < info.cabinetCount; ++n) {
    engine::Object* shelf = shelves[static_cast<size_t>(std::min<int>(n / perShelf, static_cast<int>(shelves.size()) - 1))];
    const float x = -(size.x - 0.1f) / 2 + space.width * (static_cast<float>(n % perShelf) + 0.5f);
    BaseCabinet* cabinet = MakeCabinet(shelf, n, x, space, info);
    cabinet->furnitureManager = piece;
    piece->CabinetList.push_back(cabinet);
  }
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
    engine::Object* model = BuildFurnitureModel(root, f->furnitureType);
    const engine::Vector3 size = root->GetComponent<engine::BoxCollider>()->size();
    AddCabinets(piece, model, *info, size);
    piece->rightSide = Group(root, "RightSide", {size.x / 4, 0, size.z / 2 + 0.55f}, {0, 180, 0})->transform();
    piece->leftSide = Group(root, "LeftSide", {-size.x / 4, 0, size.z / 2 + 0.55f}, {0, 180, 0})->transform();
    store.furniturePrefabList.push_back(piece);
  }
}

}  // namespace game
