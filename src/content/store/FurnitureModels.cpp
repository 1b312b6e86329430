#include "content/store/FurnitureModels.h"

#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"

namespace game {

using engine::PrimitiveKind;
using namespace store_parts;

namespace {

struct Look {
  float width, height, depth;
  int shelves;
  engine::Color frame, shelf, back;
  bool glass;      // a fridge or a tank: a glass front
  bool cages;      // wire cages on each shelf
  engine::Color inside;
};

Look LookOf(FurnitureType type) {
  switch (type) {
    case FurnitureType::Fridge: return {1.2f, 2.0f, 0.7f, 3, Hex(0xE8EEF2), Hex(0xCFD8DC), Hex(0xB3E5FC), true, false, Hex(0xE1F5FE)};
    case FurnitureType::DoubleRack: return {2.4f, 1.6f, 0.6f, 3, Hex(0x8D6E63), Hex(0xD7CCC8), Hex(0xBCAAA4), false, false, {}};
    case FurnitureType::DoubleFridge: return {2.4f, 2.0f, 0.7f, 3, Hex(0xE8EEF2), Hex(0xCFD8DC), Hex(0xB3E5FC), true, false, Hex(0xE1F5FE)};
    case FurnitureType::PetRack: return {2.0f, 1.6f, 0.7f, 2, Hex(0x5D7B8A), Hex(0xD9C9A3), Hex(0x90A4AE), false, true, {}};
    case FurnitureType::RaptileRack: return {1.8f, 1.3f, 0.7f, 2, Hex(0x4E342E), Hex(0xC2A27A), Hex(0x7CB342), true, false, Hex(0xDCE775)};
    case FurnitureType::BridRack: return {1.6f, 1.9f, 0.6f, 2, Hex(0xB0A16E), Hex(0xEFE6C8), Hex(0xFFF8E1), false, true, {}};
    case FurnitureType::AquariumRack: return {1.8f, 1.4f, 0.6f, 1, Hex(0x263238), Hex(0xD7CCC8), Hex(0x4FC3F7), true, false, Hex(0x81D4FA)};
    case FurnitureType::Rack:
    default: return {2.0f, 1.8f, 0.6f, 4, Hex(0xDADFE6), Hex(0xF3F5F7), Hex(0xCFD6DE), false, false, {}};
  }
}

void AddCage(engine::Object* cabinet, const Look& look, float height) {
  const float w = look.width - 0.1f, d = look.depth - 0.1f;
  for (int bar = 0; bar <= 10; ++bar) {
    const float x = -w / 2 + w * static_cast<float>(bar) / 10.0f;
    Part(cabinet, "Bar" + std::to_string(bar), PrimitiveKind::Cylinder, {x, height / 2, d / 2},
         {0.012f, height, 0.012f}, Hex(0xB0BEC5));
  }
  Part(cabinet, "CageTop", PrimitiveKind::Box, {0, height, 0}, {w, 0.02f, d}, Hex(0xB0BEC5));
}

}  // namespace

engine::Object* BuildFurnitureModel(engine::Object* parent, FurnitureType type) {
  const Look look = LookOf(type);
  engine::Object* model = Group(parent, "Model", {0, 0, 0});
  const float w = look.width, h = look.height, d = look.depth;
  Part(model, "Back", PrimitiveKind::Box, {0, h / 2, -d / 2 + 0.02f}, {w, h, 0.04f}, look.back);
  Part(model, "SideLeft", PrimitiveKind::Box, {-w / 2 + 0.02f, h / 2, 0}, {0.04f, h, d}, look.frame);
  Part(model, "SideRight", PrimitiveKind::Box, {w / 2 - 0.02f, h / 2, 0}, {0.04f, h, d}, look.frame);
  Part(model, "Top", PrimitiveKind::RoundedBox, {0, h - 0.02f, 0}, {w, 0.04f, d}, look.frame);
  Part(model, "Plinth", PrimitiveKind::Box, {0, 0.06f, -0.01f}, {w - 0.04f, 0.12f, d - 0.04f}, look.frame);
  const float step = (h - 0.2f) / static_cast<float>(look.shelves);
  for (int i = 0; i < look.shelves; ++i) {
    const float y = 0.14f + step * static_cast<float>(i);
    engine::Object* cabinet = Group(model, "Cabinet" + std::to_string(i), {0, y, 0});
    Part(cabinet, "Board", PrimitiveKind::RoundedBox, {0, 0, 0}, {w - 0.08f, 0.035f, d - 0.06f}, look.shelf)
        ->roundness = 0.01f;
    if (look.cages) AddCage(cabinet, look, step - 0.08f);
    if (look.glass && type != FurnitureType::Fridge && type != FurnitureType::DoubleFridge) {
      engine::MeshRenderer* tank = Part(cabinet, "Tank", PrimitiveKind::Box, {0, (step - 0.06f) / 2, 0},
                                        {w - 0.12f, step - 0.08f, d - 0.1f}, look.inside);
      tank->material.color.a = 0.45f;
      tank->castShadows = false;
    }
  }
  if (look.glass && (type == FurnitureType::Fridge || type == FurnitureType::DoubleFridge)) {
    engine::MeshRenderer* door = Part(model, "GlassDoor", PrimitiveKind::Box, {0, h / 2, d / 2 - 0.01f},
                                      {w - 0.06f, h - 0.08f, 0.02f}, Hex(0xE3F2FD, 0.25f));
    door->castShadows = false;
    door->material.smoothness = 0.9f;
    Part(model, "Light", PrimitiveKind::Box, {0, h - 0.08f, d / 2 - 0.06f}, {w - 0.12f, 0.03f, 0.04f}, Hex(0xFFFFFF))
        ->material.emission = Hex(0xE0F7FA);
  }
  auto* collider = parent->AddComponent<engine::BoxCollider>();
  collider->SetSize({w, h, d});
  collider->SetCenter({0, h / 2, 0});
  auto* obstacle = parent->AddComponent<engine::NavObstacle>();
  obstacle->size = {w, h, d};
  obstacle->center = {0, h / 2, 0};
  return model;
}

}  // namespace game
