#include "content/store/FurnitureModels.h"

#include <algorithm>

#include "content/store/StoreParts.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/WorldText.h"

namespace game {

using engine::PrimitiveKind;
using engine::Vector3;
using namespace store_parts;

namespace {

enum class Inside { Shelf, Fridge, Cage, Tank, BirdCage, Aquarium };

struct Look {
  float width, height, depth;
  int columns;  // cabinets side by side; rows stack up to the cabinet count
  float base;   // height of the first cabinet's floor
  Inside inside;
  engine::Color frame, shelf, back, glass;
  int cabinets, capacity;  // the usual storage, when the catalogue is not loaded
};

Look LookOf(FurnitureType type) {
  switch (type) {
    case FurnitureType::Fridge:
      return {1.2f, 2.0f, 0.7f, 1, 0.14f, Inside::Fridge, Hex(0xE8EEF2), Hex(0xCFD8DC), Hex(0xB3E5FC), Hex(0xE1F5FE), 3, 8};
    case FurnitureType::DoubleRack:
      return {2.4f, 1.6f, 0.6f, 2, 0.14f, Inside::Shelf, Hex(0x8D6E63), Hex(0xD7CCC8), Hex(0xBCAAA4), {}, 6, 12};
    case FurnitureType::DoubleFridge:
      return {2.4f, 2.0f, 0.7f, 2, 0.14f, Inside::Fridge, Hex(0xE8EEF2), Hex(0xCFD8DC), Hex(0xB3E5FC), Hex(0xE1F5FE), 6, 8};
    case FurnitureType::PetRack:
      return {2.0f, 1.3f, 0.7f, 3, 0.55f, Inside::Cage, Hex(0x5D7B8A), Hex(0xD9C9A3), Hex(0x90A4AE), {}, 3, 2};
    case FurnitureType::RaptileRack:
      return {1.8f, 1.5f, 0.7f, 1, 0.2f, Inside::Tank, Hex(0x4E342E), Hex(0xC2A27A), Hex(0x7CB342), Hex(0xDCE775), 2, 2};
    case FurnitureType::BridRack:
      return {1.6f, 1.9f, 0.6f, 1, 0.2f, Inside::BirdCage, Hex(0xB0A16E), Hex(0xEFE6C8), Hex(0xFFF8E1), {}, 2, 3};
    case FurnitureType::AquariumRack:
      return {1.8f, 1.6f, 0.6f, 1, 0.2f, Inside::Aquarium, Hex(0x263238), Hex(0xD7CCC8), Hex(0x4FC3F7), Hex(0x81D4FA), 2, 6};
    case FurnitureType::Rack:
    default:
      return {2.0f, 1.8f, 0.6f, 1, 0.14f, Inside::Shelf, Hex(0xDADFE6), Hex(0xF3F5F7), Hex(0xCFD6DE), {}, 4, 12};
  }
}

// One cabinet's box of space, in the piece's frame.
struct Space {
  float x, y;           // centre across, floor height
  float w, h, d;        // inner width, height up to the next cabinet, depth
};

constexpr float kBoard = 0.035f;
constexpr float kMinAcross = 0.13f;  // below this, a shelf's places go two deep

// Places are laid out from the piece's -X side and mirrored here, so that slot 0 is at
// the shopper's left (+X: the shopper faces -Z) and a cabinet fills as it is read.
engine::Object* Slot(engine::Object* cabinet, int k, const Vector3& at, float yaw = 0) {
  return Group(cabinet, "Slot" + std::to_string(k), {-at.x, at.y, at.z}, {0, yaw, 0});
}

// Shelves and fridge shelves: one row across, or two rows (front first) when a single row
// would squeeze the items.
void ShelfSlots(engine::Object* cabinet, const Space& s, int capacity) {
  const bool twoDeep = (s.w - 0.1f) / static_cast<float>(capacity) < kMinAcross && capacity > 1;
  const int across = twoDeep ? (capacity + 1) / 2 : capacity;
  const float pitch = (s.w - 0.1f) / static_cast<float>(across);
  for (int k = 0; k < capacity; ++k) {
    const int col = k % across, row = k / across;
    const float z = twoDeep ? (row == 0 ? s.d * 0.2f : -s.d * 0.18f) : s.d * 0.05f;
    Slot(cabinet, k, {-s.w / 2 + 0.05f + pitch * (static_cast<float>(col) + 0.5f), kBoard / 2, z});
  }
}

// Animals stand spread over the floor of their cage or tank, facing the shopper.
void FloorSlots(engine::Object* cabinet, const Space& s, int capacity) {
  const float pitch = s.w / static_cast<float>(capacity);
  for (int k = 0; k < capacity; ++k)
    Slot(cabinet, k, {-s.w / 2 + pitch * (static_cast<float>(k) + 0.5f), kBoard / 2, s.d * 0.08f});
}

// Birds sit along a perch across the cage.
void PerchSlots(engine::Object* cabinet, const Space& s, int capacity, const Look& look) {
  const float perchY = s.h * 0.35f;
  Part(cabinet, "Perch", PrimitiveKind::Cylinder, {0, perchY - 0.012f, 0}, {0.024f, s.w * 0.85f, 0.024f}, Hex(0x8D6E63),
       {0, 0, 90});
  Part(cabinet, "Seed", PrimitiveKind::Cylinder, {s.w * 0.38f, 0.03f, -s.d * 0.2f}, {0.1f, 0.05f, 0.1f}, look.frame);
  const float pitch = s.w * 0.8f / static_cast<float>(capacity);
  for (int k = 0; k < capacity; ++k) Slot(cabinet, k, {-s.w * 0.4f + pitch * (static_cast<float>(k) + 0.5f), perchY, 0});
}

// Fish swim at two depths of the water, alternately turned left and right so that the
// shopper sees them side-on.
void WaterSlots(engine::Object* cabinet, const Space& s, int capacity) {
  const int across = (capacity + 1) / 2;
  const float pitch = s.w * 0.8f / static_cast<float>(across);
  for (int k = 0; k < capacity; ++k) {
    const int col = k % across, row = k / across;
    const float x = -s.w * 0.4f + pitch * (static_cast<float>(col) + 0.5f) + (row == 1 ? pitch * 0.25f : 0);
    Slot(cabinet, k, {x, s.h * (row == 0 ? 0.18f : 0.45f), row == 0 ? s.d * 0.1f : -s.d * 0.1f}, k % 2 == 0 ? 90.0f : -90.0f);
  }
}

// A loop over the floor; the last point faces the shopper, so a pet ends a walk looking out.
void WanderPoints(engine::Object* cabinet, const Space& s) {
  engine::Object* group = Group(cabinet, "WanderPoints", {0, 0, 0});
  const float x = s.w * 0.3f, z = s.d * 0.22f;
  const Vector3 points[] = {{-x, kBoard / 2, -z}, {x, kBoard / 2, -z}, {x, kBoard / 2, z}, {-x * 0.2f, kBoard / 2, z}};
  const float yaws[] = {90, 0, -90, 0};
  for (int j = 0; j < 4; ++j) Group(group, "Point" + std::to_string(j), points[j], {0, yaws[j], 0});
}

// The plate hangs from the front edge, turned to the shopper; the text reads from a step
// away (about 5 cm high) and sits just in front of the card so it is never hidden in it.
// The plate stands proud of the piece (and of the cabinet's aim box), so that aiming at it
// finds the plate and not the shelf behind it.
void PricePlate(engine::Object* cabinet, const Space& s, float pieceDepth) {
  engine::Object* plate = Group(cabinet, "PricePlate", {s.w / 2 - 0.16f, -0.01f, pieceDepth / 2 + 0.03f});
  Part(plate, "Card", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.2f, 0.075f, 0.012f}, Hex(0xFFF59D))->roundness = 0.01f;
  Part(plate, "Stripe", PrimitiveKind::Box, {0, 0.03f, 0.0065f}, {0.2f, 0.012f, 0.002f}, Hex(0xE53935));
  engine::Object* text = Group(plate, "PricePlateText", {0, -0.004f, 0.009f}, {0, 180, 0});
  auto* world = text->AddComponent<engine::WorldText>();
  world->color = Hex(0x212121);
  world->fontSize = 0.05f;
  auto* collider = plate->AddComponent<engine::BoxCollider>();
  collider->SetSize({0.22f, 0.09f, 0.03f});
  collider->SetTrigger(true);
  plate->SetActive(false);
}

void AddBars(engine::Object* cabinet, const Space& s) {
  for (int bar = 0; bar <= 10; ++bar) {
    const float x = -s.w / 2 + s.w * static_cast<float>(bar) / 10.0f;
    Part(cabinet, "Bar" + std::to_string(bar), PrimitiveKind::Cylinder, {x, s.h / 2, s.d / 2}, {0.012f, s.h, 0.012f},
         Hex(0xB0BEC5));
  }
  Part(cabinet, "CageTop", PrimitiveKind::Box, {0, s.h, 0}, {s.w, 0.02f, s.d}, Hex(0xB0BEC5));
}

void AddGlass(engine::Object* cabinet, const Space& s, const Look& look, bool sand) {
  engine::MeshRenderer* tank =
      Part(cabinet, "Tank", PrimitiveKind::Box, {0, s.h / 2, 0}, {s.w - 0.02f, s.h - 0.02f, s.d - 0.02f}, look.glass);
  tank->material.color.a = sand ? 0.2f : 0.35f;
  tank->material.smoothness = 0.9f;
  tank->castShadows = false;
  if (sand) {
    Part(cabinet, "Sand", PrimitiveKind::Box, {0, kBoard / 2 + 0.004f, 0}, {s.w - 0.04f, 0.008f, s.d - 0.04f}, Hex(0xE6C989));
    Part(cabinet, "Rock", PrimitiveKind::Sphere, {s.w * 0.35f, 0.04f, -s.d * 0.25f}, {0.18f, 0.09f, 0.14f}, Hex(0x8D8D8D));
  } else {
    Part(cabinet, "Gravel", PrimitiveKind::Box, {0, kBoard / 2 + 0.01f, 0}, {s.w - 0.04f, 0.02f, s.d - 0.04f}, Hex(0xBCAAA4));
    Part(cabinet, "Weed", PrimitiveKind::Cone, {-s.w * 0.4f, s.h * 0.25f, -s.d * 0.2f}, {0.06f, s.h * 0.45f, 0.06f},
         Hex(0x43A047));
  }
}

engine::Object* Cabinet(engine::Object* model, int index, const Space& s, const Look& look, int capacity) {
  engine::Object* cabinet = Group(model, "Cabinet" + std::to_string(index), {s.x, s.y, 0});
  Part(cabinet, "Board", PrimitiveKind::RoundedBox, {0, 0, 0}, {s.w, kBoard, s.d}, look.shelf)->roundness = 0.01f;
  switch (look.inside) {
    case Inside::Shelf:
    case Inside::Fridge: ShelfSlots(cabinet, s, capacity); break;
    case Inside::Cage:
      AddBars(cabinet, s);
      FloorSlots(cabinet, s, capacity);
      WanderPoints(cabinet, s);
      break;
    case Inside::Tank:
      AddGlass(cabinet, s, look, true);
      FloorSlots(cabinet, s, capacity);
      WanderPoints(cabinet, s);
      break;
    case Inside::BirdCage:
      AddBars(cabinet, s);
      PerchSlots(cabinet, s, capacity, look);
      break;
    case Inside::Aquarium:
      AddGlass(cabinet, s, look, false);
      WaterSlots(cabinet, s, capacity);
      break;
  }
  Group(cabinet, "Products", {0, 0, 0});
  PricePlate(cabinet, s, look.depth);
  // The aim box reaches just past the piece's own collider, so that the aim finds the
  // cabinet rather than the piece.
  auto* aim = cabinet->AddComponent<engine::BoxCollider>();
  aim->SetSize({s.w, s.h, look.depth + 0.02f});
  aim->SetCenter({0, s.h / 2, 0});
  aim->SetTrigger(true);
  return cabinet;
}

void Frame(engine::Object* model, const Look& look) {
  const float w = look.width, h = look.height, d = look.depth;
  Part(model, "Back", PrimitiveKind::Box, {0, h / 2, -d / 2 + 0.02f}, {w, h, 0.04f}, look.back);
  Part(model, "SideLeft", PrimitiveKind::Box, {-w / 2 + 0.02f, h / 2, 0}, {0.04f, h, d}, look.frame);
  Part(model, "SideRight", PrimitiveKind::Box, {w / 2 - 0.02f, h / 2, 0}, {0.04f, h, d}, look.frame);
  Part(model, "Top", PrimitiveKind::RoundedBox, {0, h - 0.02f, 0}, {w, 0.04f, d}, look.frame);
  Part(model, "Plinth", PrimitiveKind::Box, {0, look.base / 2, -0.01f}, {w - 0.04f, look.base, d - 0.04f}, look.frame);
  for (int c = 1; c < look.columns; ++c)
    Part(model, "Divider" + std::to_string(c), PrimitiveKind::Box,
         {-w / 2 + w * static_cast<float>(c) / static_cast<float>(look.columns), h / 2, 0}, {0.03f, h, d}, look.frame);
}

void FridgeDoors(engine::Object* model, const Look& look) {
  const float w = look.width, h = look.height, d = look.depth;
  const float doorW = w / static_cast<float>(look.columns);
  for (int c = 0; c < look.columns; ++c) {
    const float x = -w / 2 + doorW * (static_cast<float>(c) + 0.5f);
    engine::MeshRenderer* door = Part(model, "GlassDoor" + std::to_string(c), PrimitiveKind::Box, {x, h / 2, d / 2 - 0.01f},
                                      {doorW - 0.06f, h - 0.08f, 0.02f}, Hex(0xE3F2FD, 0.25f));
    door->castShadows = false;
    door->material.smoothness = 0.9f;
  }
  Part(model, "Light", PrimitiveKind::Box, {0, h - 0.08f, d / 2 - 0.06f}, {w - 0.12f, 0.03f, 0.04f}, Hex(0xFFFFFF))
      ->material.emission = Hex(0xE0F7FA);
}

// Customers take stock standing a little in front of the piece, one at each half.
void StandPoints(engine::Object* parent, const Look& look) {
  const float z = look.depth / 2 + 0.55f;
  Group(parent, "RightSide", {look.width * 0.25f, 0, z}, {0, 180, 0});
  Group(parent, "LeftSide", {-look.width * 0.25f, 0, z}, {0, 180, 0});
}

}  // namespace

FurnitureStorageInfo FurnitureStorageOf(FurnitureType type) {
  if (const FurnitureStorageInfo* info = SharedGameData::Instance().catalogue.FindStorage(type)) return *info;
  const Look look = LookOf(type);
  FurnitureStorageInfo usual;
  usual.furnitureType = type;
  usual.cabinetCount = look.cabinets;
  usual.cabinetCapacity = look.capacity;
  return usual;
}

engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type) {
  return BuildFurnitureModel(parent, type, FurnitureStorageOf(type));
}

engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type, const FurnitureStorageInfo& storage) {
  const Look look = LookOf(type);
  engine::Object* model = Group(parent, "Model", {0, 0, 0});
  Frame(model, look);
  const int count = std::max(1, static_cast<int>(storage.cabinetCount));
  const int capacity = std::max(1, static_cast<int>(storage.cabinetCapacity));
  const int rows = (count + look.columns - 1) / look.columns;
  const float step = (look.height - look.base - 0.06f) / static_cast<float>(rows);
  const float cellW = (look.width - 0.06f) / static_cast<float>(look.columns);
  for (int i = 0; i < count; ++i) {
    const int row = i / look.columns, col = i % look.columns;
    const Space s{-look.width / 2 + 0.03f + cellW * (static_cast<float>(col) + 0.5f),
                  look.base + step * static_cast<float>(row), cellW - 0.05f, step - 0.04f, look.depth - 0.08f};
    Cabinet(model, i, s, look, capacity);
  }
  if (look.inside == Inside::Fridge) FridgeDoors(model, look);
  StandPoints(parent, look);
  const float w = look.width, h = look.height, d = look.depth;
  auto* collider = parent->AddComponent<engine::BoxCollider>();
  collider->SetSize({w, h, d});
  collider->SetCenter({0, h / 2, 0});
  auto* obstacle = parent->AddComponent<engine::NavObstacle>();
  obstacle->size = {w, h, d};
  obstacle->center = {0, h / 2, 0};
  return model;
}

}  // namespace game
