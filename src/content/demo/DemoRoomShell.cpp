/*
 * Builds the fixed parts of the demo shop under the given root: floor, walls with a painted band,
 * sign, checkout counter and fridge. Sizes are full extents around each part's centre, so parts
 * that touch have numbers that depend on each other. The counter and the fridge are turned groups,
 * and their parts are placed in the group's own space.
 */
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/WorldText.h"
#include "content/demo/DemoParts.h"

namespace game::demo {

using engine::PrimitiveKind;

void BuildRoom(engine::World&, engine::Object* root) {
  // It is 0.1 thick and centred at -0.05, so the surface to walk on is at y = 0, where the walls
  // start.
  auto* floor = Part(root, "Floor", PrimitiveKind::Box, {0, -0.05f, 0}, {12, 0.1f, 10}, Hex(0xD9CFC0));
  floor->material.texture = "tiles";
  floor->material.textureScale = {12, 10};
  floor->material.smoothness = 0.45f;
  const engine::Color wall = Hex(0xF2E6D0), trim = Hex(0x3F7F7A);
  // Centred at 5.1 and 0.2 thick, the wall has its inner face at z = 5, the floor's edge. The side
  // walls meet the floor at x = -6 and 6 in the same way.
  Part(root, "BackWall", PrimitiveKind::Box, {0, 1.6f, 5.1f}, {12.4f, 3.2f, 0.2f}, wall);
  Part(root, "LeftWall", PrimitiveKind::Box, {-6.1f, 1.6f, 0}, {0.2f, 3.2f, 10.4f}, wall);
  Part(root, "RightWall", PrimitiveKind::Box, {6.1f, 1.6f, 0}, {0.2f, 3.2f, 10.4f}, wall);
  // A painted band along the bottom of the walls.
  Part(root, "BackTrim", PrimitiveKind::Box, {0, 0.45f, 4.99f}, {12.0f, 0.9f, 0.02f}, trim);
  // The band reaches from -6.00 to -5.98, so its visible face is in front of the wall's; two faces
  // in one plane would flicker.
  Part(root, "LeftTrim", PrimitiveKind::Box, {-5.99f, 0.45f, 0}, {0.02f, 0.9f, 10.0f}, trim);
  Part(root, "RightTrim", PrimitiveKind::Box, {5.99f, 0.45f, 0}, {0.02f, 0.9f, 10.0f}, trim);
  // The shop's sign on the back wall.
  auto* sign = Part(root, "SignBoard", PrimitiveKind::RoundedBox, {2.6f, 2.55f, 4.97f}, {2.6f, 0.6f, 0.06f}, Hex(0x2F4858));
  sign->roundness = 0.05f;
  // The board's front face is at 4.97 - 0.03 = 4.94, so text at 4.93 is just clear of it; further
  // back it would be buried.
  engine::Object* signText = Group(root, "SignText", {2.6f, 2.55f, 4.93f});
  auto* t = signText->AddComponent<engine::WorldText>();
  t->text = "Whisker <color=#FFC94D>Street</color>";
  t->fontSize = 0.3f;
  t->color = engine::Color::White();

  // The checkout counter with its till.
  engine::Object* counter = Group(root, "Counter", {3.4f, 0, 0.8f}, {0, -90, 0});
  auto* body = Part(counter, "Body", PrimitiveKind::RoundedBox, {0, 0.46f, 0}, {2.2f, 0.92f, 0.7f}, Hex(0xB5835A));
  body->material.texture = "planks";
  body->material.textureScale = {2, 1};
  body->roundness = 0.03f;
  Part(counter, "Top", PrimitiveKind::RoundedBox, {0, 0.94f, 0}, {2.3f, 0.05f, 0.78f}, Hex(0x3B3B45))->material.smoothness = 0.7f;
  // The counter's top ends at 0.94 + 0.025 = 0.965 and the till's underside is at 1.08 - 0.11 =
  // 0.97, just above it.
  Part(counter, "Till", PrimitiveKind::RoundedBox, {0.6f, 1.08f, 0.05f}, {0.42f, 0.22f, 0.34f}, Hex(0x4A4E69));
  Part(counter, "Screen", PrimitiveKind::Box, {0.6f, 1.3f, 0.12f}, {0.36f, 0.24f, 0.03f}, Hex(0x101820), {-15, 0, 0})
      ->material.emission = Hex(0x1B4965);
  Part(counter, "Scanner", PrimitiveKind::Cylinder, {-0.4f, 0.99f, 0.1f}, {0.16f, 0.04f, 0.16f}, Hex(0x222222))
      ->material.emission = Hex(0x802020);

  // A fridge with a glass door on the left wall.
  engine::Object* fridge = Group(root, "Fridge", {-5.45f, 0, 2.6f}, {0, -90, 0});
  Part(fridge, "Body", PrimitiveKind::RoundedBox, {0, 1.0f, 0.06f}, {1.3f, 2.0f, 0.75f}, Hex(0xF4F6F8))->roundness = 0.05f;
  Part(fridge, "Inside", PrimitiveKind::Box, {0, 1.0f, -0.02f}, {1.16f, 1.84f, 0.62f}, Hex(0xDCEBF5))->material.emission =
      Hex(0x30404A);
  for (int s = 0; s < 4; ++s) {
    const float y = 0.3f + 0.45f * static_cast<float>(s);
    Part(fridge, "Shelf", PrimitiveKind::Box, {0, y, -0.02f}, {1.14f, 0.02f, 0.58f}, Hex(0xC9D6DF));
    for (int i = 0; i < 7; ++i) {
      const float x = -0.48f + 0.16f * static_cast<float>(i);
      // The shelf's top is at y + 0.01, where the 0.2 tall bottle starts; it ends at y + 0.21, and
      // there the cap begins.
      Part(fridge, "Milk", PrimitiveKind::Cylinder, {x, y + 0.11f, -0.12f}, {0.09f, 0.2f, 0.09f},
           s % 2 ? Hex(0xFFFFFF) : Hex(0x9AD1F5));
      Part(fridge, "Cap", PrimitiveKind::Cylinder, {x, y + 0.225f, -0.12f}, {0.05f, 0.03f, 0.05f}, Hex(0x2B6CB0));
    }
  }
  auto* glass = Part(fridge, "Glass", PrimitiveKind::Box, {0, 1.0f, -0.33f}, {1.2f, 1.88f, 0.02f}, Hex(0xBFE3FF, 0.22f));
  glass->material.smoothness = 0.95f;
  glass->castShadows = false;
}

}  // namespace game::demo
