// The shop's shell: floor, walls with the shop window and the door, the ceiling lights
// and the closed expansion areas beside the right wall.
#include "content/GameLayers.h"
#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/scene/WorldText.h"

namespace game::store_parts {

using engine::PrimitiveKind;

namespace {

const engine::Color kWall = Hex(0xF4EBDD), kTrim = Hex(0x3F7F7A), kFrame = Hex(0x2F4858);

void BuildWalls(engine::Object* shop) {
  Solid(shop, "WallBack", PrimitiveKind::Box, {0, 1.6f, 5.1f}, {12.4f, 3.2f, 0.2f}, kWall);
  Solid(shop, "WallLeft", PrimitiveKind::Box, {-6.1f, 1.6f, 0}, {0.2f, 3.2f, 10.4f}, kWall);
  Solid(shop, "WallRight", PrimitiveKind::Box, {6.1f, 1.6f, 0}, {0.2f, 3.2f, 10.4f}, kWall);
  Part(shop, "TrimBack", PrimitiveKind::Box, {0, 0.45f, 4.99f}, {12.0f, 0.9f, 0.02f}, kTrim);
  Part(shop, "TrimLeft", PrimitiveKind::Box, {-5.99f, 0.45f, 0}, {0.02f, 0.9f, 10.0f}, kTrim);
  Part(shop, "TrimRight", PrimitiveKind::Box, {5.99f, 0.45f, 0}, {0.02f, 0.9f, 10.0f}, kTrim);

  // The front faces the street (-Z): a low wall under two big windows, and the door at x = 3.5.
  engine::Object* front = Group(shop, "FrontWall", {0, 0, -5.1f});
  Solid(front, "Sill", PrimitiveKind::Box, {-1.55f, 0.4f, 0}, {9.3f, 0.8f, 0.2f}, kWall);
  Solid(front, "PierRight", PrimitiveKind::Box, {5.35f, 1.6f, 0}, {1.7f, 3.2f, 0.2f}, kWall);
  Solid(front, "Lintel", PrimitiveKind::Box, {-1.55f, 2.9f, 0}, {9.3f, 0.6f, 0.2f}, kWall);
  Solid(front, "DoorLintel", PrimitiveKind::Box, {3.5f, 2.75f, 0}, {2.0f, 0.9f, 0.2f}, kWall);
  for (int i = 0; i < 2; ++i) {
    const float x = -4.0f + 4.3f * static_cast<float>(i);
    engine::MeshRenderer* glass = Solid(front, "Window" + std::to_string(i), PrimitiveKind::Box, {x, 1.65f, 0},
                                        {4.1f, 1.7f, 0.04f}, Hex(0xBFE3F2, 0.28f));
    glass->castShadows = false;
    glass->material.smoothness = 0.9f;
    Part(front, "WindowFrame" + std::to_string(i), PrimitiveKind::Box, {x, 0.84f, 0}, {4.2f, 0.08f, 0.24f}, kFrame);
  }
  // The doorway stays open; its frame and an open glass door leaf against the wall.
  engine::Object* door = Group(front, "Door", {3.5f, 0, 0});
  Part(door, "FrameLeft", PrimitiveKind::Box, {-0.95f, 1.15f, 0}, {0.1f, 2.3f, 0.26f}, kFrame);
  Part(door, "FrameRight", PrimitiveKind::Box, {0.95f, 1.15f, 0}, {0.1f, 2.3f, 0.26f}, kFrame);
  Part(door, "Leaf", PrimitiveKind::Box, {-0.45f, 1.15f, 0.5f}, {0.04f, 2.2f, 0.9f}, Hex(0xBFE3F2, 0.35f));
  // The floor under the door, between the shop floor and the sidewalk: nothing dropped
  // in the doorway falls through the wall's footprint.
  Ground(door, "Threshold", {0, -0.05f, 0}, {1.8f, 0.1f, 0.2f}, Hex(0x8A8178));
  Part(door, "Mat", PrimitiveKind::Box, {0, 0.005f, 0.9f}, {1.6f, 0.01f, 0.9f}, Hex(0x6B4F3A))->castShadows = false;
}

void BuildCeiling(engine::Object* shop) {
  engine::MeshRenderer* ceiling =
      Part(shop, "Ceiling", PrimitiveKind::Box, {0, 3.25f, 0}, {12.4f, 0.1f, 10.4f}, Hex(0xFAF7F2));
  ceiling->castShadows = false;
  ceiling->material.emission = Hex(0x8C8A86);  // lit by the panels, not only the ambient light
  engine::Object* lights = Group(shop, "CeilingLights", {0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 ? 2.8f : -2.8f, z = i / 2 ? 2.4f : -1.6f;
    engine::MeshRenderer* panel = Part(lights, "CeilingLight" + std::to_string(i), PrimitiveKind::RoundedBox,
                                       {x, 3.18f, z}, {1.6f, 0.05f, 0.5f}, Hex(0xFFFFFF));
    panel->material.emission = Hex(0xFFF4DE);
    panel->castShadows = false;
  }
}

// Bought with game cash, each expansion opens the space behind the right wall: its
// "Blocker" stands while closed and its "Area" (floor and walls) shows once bought.
void BuildExpansions(engine::Object* shop) {
  engine::Object* areas = Group(shop, "ExpansionAreas", {0, 0, 0});
  for (int i = 1; i <= 2; ++i) {
    const float z = i == 1 ? -2.5f : 2.5f;
    engine::Object* e = Group(areas, "Expansion" + std::to_string(i), {9.0f, 0, z});
    engine::Object* blocker = Group(e, "Blocker", {0, 0, 0});
    Part(blocker, "Hoarding", PrimitiveKind::Box, {-2.75f, 1.3f, 0}, {0.05f, 2.2f, 4.6f}, Hex(0xE0B04A));
    engine::Object* area = Group(e, "Area", {0, 0, 0});
    engine::MeshRenderer* floor = Ground(area, "Floor", {0, -0.05f, 0}, {5.8f, 0.1f, 5.0f}, Hex(0xE9E2D6));
    floor->material.texture = "tiles";
    floor->object()->SetLayer(GameLayers::kShopFloor);
    Solid(area, "WallOuter", PrimitiveKind::Box, {3.0f, 1.6f, 0}, {0.2f, 3.2f, 5.0f}, kWall);
    area->SetActive(false);
  }
}

void BuildSignBoard(engine::Object* shop) {
  engine::Object* board = Group(shop, "StoreName", {-1.5f, 3.6f, -5.3f});
  Part(board, "Board", PrimitiveKind::RoundedBox, {0, 0, 0}, {4.4f, 0.8f, 0.12f}, kFrame)->roundness = 0.06f;
  engine::Object* text = Group(board, "Text", {0, 0, -0.08f}, {0, 180, 0});
  auto* t = text->AddComponent<engine::WorldText>();
  t->text = "Whisker <color=#FFC94D>Street</color>";
  t->fontSize = 0.42f;
}

}  // namespace

engine::Object* BuildShop(engine::Object* root) {
  engine::Object* shop = Group(root, "Shop", {0, 0, 0});
  engine::MeshRenderer* floor = Ground(shop, "Floor", {0, -0.05f, 0}, {12.0f, 0.1f, 10.0f}, Hex(0xEDE4D3));
  floor->material.texture = "tiles";
  floor->material.textureScale = {12, 10};
  floor->material.smoothness = 0.45f;
  floor->object()->SetLayer(GameLayers::kShopFloor);  // furniture stands here, not on the street
  BuildWalls(shop);
  BuildCeiling(shop);
  BuildExpansions(shop);
  BuildSignBoard(shop);
  Group(shop, "FurnitureParent", {0, 0, 0});
  Group(shop, "PlayerSpawnPoint", {0.5f, 0, -3.6f}, {0, 0, 0});
  Group(shop, "StoreEntryPoint", {3.5f, 0, -4.2f});
  return shop;
}

}  // namespace game::store_parts
