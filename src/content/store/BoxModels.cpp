/*
 * Builds the visible delivery box out of primitive parts, sized from the product it carries.
 * LayoutFor turns the slot count and item size into one Layout, and that outer size then drives
 * the walls, flaps, decoration and count panel, so these parts scale together. BuildBoxModel
 * creates the "Model" group first because everything else hangs below it, and gathers the pointers
 * later users need in a BoxModel. Nothing is kept between calls.
 */
#include "content/store/BoxModels.h"

#include <algorithm>

#include "content/store/ProductModels.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ProceduralPose.h"
#include "engine/scene/ShapeBuilder.h"
#include "engine/scene/WorldText.h"

namespace game {

using engine::Color;
using engine::PrimitiveKind;
using engine::Vector2;
using engine::Vector3;
using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

namespace {

// Board thickness. It is also the height of the box's inner floor, so Slots uses it to stand items
// on the bottom board.
constexpr float kWall = 0.012f;
constexpr int kColumns = 4;
const Color kCardboard = Hex(0xC49A6C);
const Color kCrate = Hex(0xD8B27A);

// Slots and rows stay 0 for a box without item places, and Slots then creates nothing.
struct Layout {
  Vector3 size;  // outer size
  int slots = 0, rows = 0;
  Vector3 cell{0, 0, 0};
};

// The pattern is a minimum, so a product with few items still gets its 8 or 12 places, while 20
// items in a Pattern_M12 box give 20 slots.
int SlotsFor(const ProductDataSO& product) {
  return std::max(PatternSlotCount(product.positionPattern), static_cast<int>(product.totalProductsInBox));
}

// The box grows with its items: four across, as many rows as the slots need, each cell the
// item's footprint and a finger's room. Animals sit, so their cells are shorter than a
// standing animal is long.
Layout LayoutFor(BoxKind kind, const ProductDataSO* product) {
  Layout l;
  // A null product ends here for every kind, giving the fixed furniture size and no slots.
  if (kind == BoxKind::Furniture || !product) {
    l.size = {1.1f, 0.32f, 0.8f};
    return l;
  }
  l.slots = SlotsFor(*product);
  // Rounds up so a part-filled row still gets its depth: 9 slots make (9 + 3) / 4 = 3 rows.
  l.rows = (l.slots + kColumns - 1) / kColumns;
  const Vector3 item = ProductModelSize(*product);
  const float depth = kind == BoxKind::Animal ? item.z * 0.65f : item.z;
  l.cell = {item.x + 0.025f, item.y, depth + 0.025f};
  // The extra 0.04 covers both walls (0.024) and some play. An item 0.1 wide gives cells of 0.125
  // and a box 0.54 wide; the minimums keep boxes of tiny items from shrinking further.
  l.size = {std::max(0.34f, l.cell.x * kColumns + 0.04f), std::max(kind == BoxKind::Fruit ? 0.14f : 0.2f, item.y + 0.04f),
            std::max(0.28f, l.cell.z * static_cast<float>(l.rows) + 0.04f)};
  return l;
}

// The tile counts are fixed by the caller, not derived from the size, so the texture stretches
// with larger boards.
engine::MeshRenderer* Board(engine::Object* parent, const std::string& name, const Vector3& at, const Vector3& size,
                            const Color& colour, const Vector2& tiles) {
  engine::MeshRenderer* m = Part(parent, name, PrimitiveKind::Box, at, size, colour);
  m->material.texture = "cardboard";
  m->material.textureScale = tiles;
  return m;
}

// Left, right and bottom are shortened by two wall thicknesses to fit between the other boards
// without overlapping them. All outer faces end exactly at the given size.
void Walls(engine::Object* m, const Vector3& s, const Color& colour) {
  Board(m, "Front", {0, s.y / 2, s.z / 2 - kWall / 2}, {s.x, s.y, kWall}, colour, {4, 2});
  Board(m, "Back", {0, s.y / 2, -s.z / 2 + kWall / 2}, {s.x, s.y, kWall}, colour, {4, 2});
  Board(m, "Left", {-s.x / 2 + kWall / 2, s.y / 2, 0}, {kWall, s.y, s.z - 2 * kWall}, colour, {3, 2});
  Board(m, "Right", {s.x / 2 - kWall / 2, s.y / 2, 0}, {kWall, s.y, s.z - 2 * kWall}, colour, {3, 2});
  Board(m, "Bottom", {0, kWall / 2, 0}, {s.x - 2 * kWall, kWall, s.z - 2 * kWall}, colour, {4, 3});
}

// Two flaps meeting in the middle, each hinged at a long side; the tape is split over them.
void Flaps(engine::Object* m, const Vector3& s, const Color& colour, bool taped, BoxModel& out) {
  // Each board sits a quarter width inward from its hinge group, so turning the group swings the
  // flap about the box's edge. That is why the groups, not the boards, go into the list.
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    engine::Object* hinge = Group(m, side == 0 ? "LidL" : "LidR", {sign * s.x / 2, s.y, 0});
    Board(hinge, "Flap", {-sign * s.x / 4, kWall / 2, 0}, {s.x / 2, kWall, s.z}, colour, {2, 3});
    if (taped)
      Part(hinge, "Tape", PrimitiveKind::Box, {-sign * 0.03f, kWall + 0.001f, 0}, {0.06f, 0.002f, s.z + 0.004f},
           Hex(0xE8D9B0));
    out.flaps.push_back(hinge);
  }
}

// The carrier's breathing holes along both long sides and a handle over the flaps.
void CarrierDetails(engine::Object* m, const Vector3& s) {
  for (float x : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i)
      Part(m, "AirHole", PrimitiveKind::Cylinder, {x * (s.x / 2 + 0.001f), s.y * 0.62f, s.z * (-0.3f + 0.2f * i)},
           {0.03f, 0.004f, 0.03f}, Hex(0x3E2B1C), {0, 0, 90});
  // Only the +Z end gets holes; the -Z end is left to the count panel.
  for (int i = 0; i < 4; ++i)
    Part(m, "AirHole", PrimitiveKind::Cylinder, {s.x * (-0.3f + 0.2f * i), s.y * 0.62f, s.z / 2 + 0.001f},
         {0.03f, 0.004f, 0.03f}, Hex(0x3E2B1C), {90, 0, 0});
  Part(m, "Paw", PrimitiveKind::Sphere, {s.x * 0.3f, s.y * 0.4f, s.z / 2 + 0.002f}, {0.06f, 0.05f, 0.003f}, Hex(0x6D4C41));
}

void CrateSlats(engine::Object* m, const Vector3& s) {
  for (float z : {-1.0f, 1.0f})
    for (int i = 0; i < 2; ++i)
      Part(m, "Slat", PrimitiveKind::Box, {0, s.y * (0.3f + 0.45f * i), z * (s.z / 2 + 0.004f)}, {s.x, s.y * 0.22f, 0.008f},
           Hex(0xB7894F));
}

// The print is layered outward in steps of about a millimetre, so the shelf and arrow are not
// hidden in the label or flickering against it.
void FurniturePrint(engine::Object* m, const Vector3& s) {
  Part(m, "Label", PrimitiveKind::Box, {0, s.y * 0.5f, s.z / 2 + 0.001f}, {s.x * 0.4f, s.y * 0.5f, 0.002f}, Hex(0xFFFFFF));
  Part(m, "Shelf", PrimitiveKind::Box, {0, s.y * 0.5f, s.z / 2 + 0.003f}, {s.x * 0.12f, s.y * 0.36f, 0.002f},
       Hex(0x5D4037));
  Part(m, "ArrowUp", PrimitiveKind::Cone, {s.x * 0.38f, s.y * 0.55f, s.z / 2 + 0.003f}, {0.06f, 0.08f, 0.002f},
       Hex(0x263238));
}

// Slots fill row by row, starting at +Z. With cells 0.1 square and 3 rows, x runs -0.15, -0.05,
// 0.05, 0.15 and z runs 0.1, 0, -0.1, so slot 5 lands at (-0.05, 0). List index and slot number
// must stay equal.
void Slots(engine::Object* items, const Layout& l, BoxModel& out) {
  const float x0 = -l.cell.x * (kColumns - 1) / 2.0f;
  const float z0 = l.cell.z * static_cast<float>(l.rows - 1) / 2.0f;
  for (int k = 0; k < l.slots; ++k) {
    const int col = k % kColumns, row = k / kColumns;
    engine::Object* slot = Group(items, "Slot" + std::to_string(k),
                                 {x0 + l.cell.x * static_cast<float>(col), kWall, z0 - l.cell.z * static_cast<float>(row)},
                                 {0, 180, 0});
    out.positionList.push_back(slot->transform());
  }
}

void CountPanel(engine::Object* m, const Vector3& s, BoxModel& out) {
  out.countPanel = Group(m, "CountPanel", {-s.x * 0.22f, s.y * 0.5f, -s.z / 2 - 0.002f});
  // The caps keep the card and text within low boxes: at height 0.14 the card is 0.098 high and
  // the font size 0.063.
  Part(out.countPanel, "Card", PrimitiveKind::Box, {0, 0, 0}, {std::min(0.16f, s.x * 0.35f), std::min(0.1f, s.y * 0.7f), 0.002f},
       Hex(0xFFFFFF));
  engine::Object* text = Group(out.countPanel, "CountText", {0, 0, -0.003f});
  out.countText = text->AddComponent<engine::WorldText>();
  out.countText->color = Hex(0x263238);
  out.countText->fontSize = std::min(0.07f, s.y * 0.45f);
}

engine::Animator* LidAnimator(engine::Object* m) {
  auto* animator = m->AddComponent<engine::Animator>();
  animator->AddState("BoxRest", 1.0f, true);
  animator->AddState("BoxOpen", 0.35f, false);
  animator->AddState("BoxClosed", 0.35f, false);
  m->AddComponent<engine::ProceduralPose>();
  return animator;
}

}  // namespace

// Never yields Furniture or Fruit; a caller wanting those must name the kind itself.
BoxKind BoxKindFor(const ProductDataSO& product) {
  return IsAnimalProduct(product) ? BoxKind::Animal : BoxKind::Product;
}

// Both counts are multiples of kColumns, so a pattern alone fills whole rows.
int PatternSlotCount(PositionPattern pattern) { return pattern == PositionPattern::Pattern_M12 ? 12 : 8; }

BoxModel BuildBoxModel(engine::Object* parent, BoxKind kind, const ProductDataSO* product) {
  BoxModel out;
  const Layout layout = LayoutFor(kind, product);
  const Vector3 s = layout.size;
  // The lid lies on top of this height and is not included, so a collider made from it ends just
  // below the flaps.
  out.size = s;
  out.model = Group(parent, "Model", {0, 0, 0});
  const Color colour = kind == BoxKind::Fruit ? kCrate : kCardboard;
  Walls(out.model, s, colour);
  Flaps(out.model, s, colour, kind != BoxKind::Fruit, out);
  if (kind == BoxKind::Animal) CarrierDetails(out.model, s);
  if (kind == BoxKind::Fruit) CrateSlats(out.model, s);
  if (kind == BoxKind::Furniture) FurniturePrint(out.model, s);
  // Shares the -Z side with the count panel: it starts at 0.07 of the width right of centre, while
  // the card ends left of centre.
  if (kind == BoxKind::Product)
    Part(out.model, "Label", PrimitiveKind::Box, {s.x * 0.22f, s.y * 0.55f, -s.z / 2 - 0.001f},
         {s.x * 0.3f, s.y * 0.35f, 0.002f}, Hex(0xF5F5F5));
  out.itemsParent = Group(out.model, "Items", {0, 0, 0});
  Slots(out.itemsParent, layout, out);
  CountPanel(out.model, s, out);
  out.animator = LidAnimator(out.model);
  return out;
}

BoxModel BuildBoxModel(engine::Object* parent, const ProductDataSO& product) {
  return BuildBoxModel(parent, BoxKindFor(product), &product);
}

}  // namespace game
