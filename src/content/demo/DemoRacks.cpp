/*
 * Builds the shop racks of the demo room: a frame with three shelves, each filled with one kind of
 * product and given a price plate. Rack makes the frame and then calls a filler for each shelf,
 * passing the height of its upper surface and two colours. All parts are children of the rack, so
 * their coordinates are local to it, with the front at -Z.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/WorldText.h"
#include "content/demo/DemoParts.h"

namespace game::demo {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector3;

namespace {

constexpr float kWidth = 2.4f, kDepth = 0.5f, kHeight = 2.0f;

// Plate and text are layered in front of the shelf's lip: the lip's face is at z = -0.259, the
// plate's at -0.272 and the text at -0.274. Bringing them level would let one hide another.
void PricePlate(engine::Object* rack, float y, const std::string& price) {
  Part(rack, "Plate", PrimitiveKind::Box, {0.85f, y - 0.02f, -kDepth / 2 - 0.012f}, {0.26f, 0.08f, 0.02f}, Hex(0xFFF8E1));
  engine::Object* label = Group(rack, "PriceText", {0.85f, y - 0.02f, -kDepth / 2 - 0.024f});
  auto* t = label->AddComponent<engine::WorldText>();
  t->text = price;
  t->fontSize = 0.05f;
  t->color = Hex(0x1F2933);
}

// Bags of dry food standing side by side.
void Bags(engine::Object* rack, float y, const Color& a, const Color& b) {
  for (int i = 0; i < 6; ++i) {
    const float x = -0.95f + 0.36f * static_cast<float>(i);
    // The first bag takes b, the next a, and so on in turn.
    const Color c = i % 2 ? a : b;
    auto* bag = Part(rack, "Bag", PrimitiveKind::RoundedBox, {x, y + 0.23f, -0.02f}, {0.3f, 0.44f, 0.17f}, c);
    bag->roundness = 0.05f;
    Part(rack, "Label", PrimitiveKind::RoundedBox, {x, y + 0.22f, -0.11f}, {0.2f, 0.16f, 0.01f}, Hex(0xFFFDF5))->roundness =
        0.004f;
    // Set a little further out than the label, whose face is at -0.115, so the paw shows in front
    // of it.
    Part(rack, "Paw", PrimitiveKind::Sphere, {x, y + 0.22f, -0.118f}, {0.07f, 0.06f, 0.01f}, c);
  }
}

// Rows of tins.
void Cans(engine::Object* rack, float y, const Color& a, const Color& b) {
  // Three rows of 14 make 42 tins; the last column stands at x = 0.48, leaving the right end of
  // the shelf bare.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 14; ++i) {
      const float x = -1.08f + 0.12f * static_cast<float>(i);
      const float z = -0.16f + 0.14f * static_cast<float>(row);
      // Integer division splits each row into two blocks: tins 0 to 6 take b, 7 to 13 take a.
      const Color c = (i / 7) ? a : b;
      Part(rack, "Can", PrimitiveKind::Cylinder, {x, y + 0.065f, z}, {0.1f, 0.13f, 0.1f}, c)->material.smoothness = 0.6f;
      // Reaches 0.005 above the tin's top at y + 0.13, so the two faces do not coincide and
      // flicker.
      Part(rack, "Lid", PrimitiveKind::Cylinder, {x, y + 0.132f, z}, {0.09f, 0.006f, 0.09f}, Hex(0xD0D4DA))
          ->material.smoothness = 0.8f;
    }
}

// Shampoo bottles with caps.
void Bottles(engine::Object* rack, float y, const Color& a, const Color& b) {
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 11; ++i) {
      const float x = -1.05f + 0.19f * static_cast<float>(i);
      const float z = -0.12f + 0.18f * static_cast<float>(row);
      // Every third bottle, from the first, takes b: 0, 3, 6 and 9 of the 11.
      const Color c = i % 3 ? a : b;
      Part(rack, "Bottle", PrimitiveKind::Capsule, {x, y + 0.13f, z}, {0.11f, 0.24f, 0.08f}, c)->material.smoothness = 0.55f;
      Part(rack, "Cap", PrimitiveKind::Cylinder, {x, y + 0.27f, z}, {0.045f, 0.05f, 0.045f}, Hex(0xF5F5F5));
    }
}

// Boxes of cat food, a little turned each.
void Boxes(engine::Object* rack, float y, const Color& a, const Color& b) {
  for (int i = 0; i < 7; ++i) {
    const float x = -0.98f + 0.32f * static_cast<float>(i);
    // The angles look random but are the same on each run: -4, 3, 1, -1, -3, 4 and 2 degrees for
    // the seven boxes.
    auto* box = Part(rack, "FoodBox", PrimitiveKind::RoundedBox, {x, y + 0.16f, 0}, {0.26f, 0.32f, 0.12f}, i % 2 ? a : b,
                     {0, static_cast<float>((i * 7) % 9) - 4.0f, 0});
    box->roundness = 0.012f;
    // Repeats the box's angle, so the stripe stays parallel to its face; change both together.
    Part(rack, "Stripe", PrimitiveKind::Box, {x, y + 0.22f, -0.062f}, {0.26f, 0.05f, 0.004f}, Hex(0xFFFFFF),
         {0, static_cast<float>((i * 7) % 9) - 4.0f, 0});
  }
}

}  // namespace

// Variant 0 gets bags, tins and bottles; any other value gets the boxes and tins. The origin is on
// the floor in the middle of the rack.
engine::Object* Rack(engine::Object* parent, const std::string& name, const Vector3& position, int variant) {
  engine::Object* rack = Group(parent, name, position);
  const Color frame = Hex(0x4C5A67), board = Hex(0xF1F3F5);
  // The extra 0.03 is half an upright's width, so its inner face meets the shelf ends at 1.2.
  for (float side : {-1.0f, 1.0f})
    Part(rack, "Upright", PrimitiveKind::Box, {side * (kWidth / 2 + 0.03f), kHeight / 2, 0}, {0.06f, kHeight, kDepth},
         frame);
  Part(rack, "Back", PrimitiveKind::Box, {0, kHeight / 2, kDepth / 2}, {kWidth, kHeight, 0.03f}, Hex(0xE3E8EE));
  // Surface heights 0.6 apart. The lip of the shelf above hangs 0.05 below its surface, leaving
  // 0.55 for products; the bags, the tallest, reach 0.45.
  const float shelves[] = {0.12f, 0.72f, 1.32f};
  for (float y : shelves) {
    // Lowered by half its thickness, so the board's upper face is exactly at y, where the fillers
    // stand their products.
    auto* b = Part(rack, "Shelf", PrimitiveKind::RoundedBox, {0, y - 0.02f, 0}, {kWidth, 0.04f, kDepth}, board);
    b->roundness = 0.015f;
    Part(rack, "Lip", PrimitiveKind::Box, {0, y - 0.02f, -kDepth / 2 - 0.004f}, {kWidth, 0.06f, 0.01f}, Hex(0x5FA8D3));
  }
  Part(rack, "Top", PrimitiveKind::Box, {0, kHeight, 0}, {kWidth + 0.12f, 0.05f, kDepth}, frame);
  if (variant == 0) {
    Bags(rack, shelves[0], Hex(0xE4572E), Hex(0xF3A712));
    Cans(rack, shelves[1], Hex(0x17BEBB), Hex(0xE84855));
    Bottles(rack, shelves[2], Hex(0xFF8FAB), Hex(0x7AB8FF));
    PricePlate(rack, shelves[0], "$12.99");
    PricePlate(rack, shelves[1], "<color=#2E7D32>$2.49</color>");
    PricePlate(rack, shelves[2], "$6.75");
  } else {
    Boxes(rack, shelves[0], Hex(0x8E6C8A), Hex(0x6A994E));
    Boxes(rack, shelves[1], Hex(0xF28482), Hex(0x3D5A80));
    Cans(rack, shelves[2], Hex(0xFFD166), Hex(0x06D6A0));
    PricePlate(rack, shelves[0], "$8.20");
    PricePlate(rack, shelves[1], "<color=#C62828>$9.99</color>");
    PricePlate(rack, shelves[2], "$1.95");
  }
  return rack;
}

// Each rack reaches 1.26 to either side of its centre, so the first ends at x = -0.44 and the
// second starts at -0.06, leaving a gap of 0.38.
void BuildRacks(engine::World&, engine::Object* root) {
  Rack(root, "RackA", {-1.7f, 0, 4.65f}, 0);
  Rack(root, "RackB", {1.2f, 0, 4.65f}, 1);
}

}  // namespace game::demo
