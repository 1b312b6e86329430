// The fixed pieces of the shop the player uses: the checkout counter with its queue stands
// and counter camera, the ordering computer, the shop sign, the dust bin and the cash machine.
#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Outline.h"
#include "engine/scene/WorldText.h"
#include "player/AtmInteractable.h"
#include "store/TrollyInteractable.h"
#include "store/ShopSignInteractable.h"

namespace game::store_parts {

using engine::PrimitiveKind;

namespace {

// Along the left wall; the player works it from the wall side, customers queue along +X.
void BuildCounter(engine::Object* shop) {
  engine::Object* counter = Group(shop, "Counter", {-4.4f, 0, -2.0f});
  engine::MeshRenderer* body =
      Solid(counter, "Body", PrimitiveKind::RoundedBox, {0, 0.46f, 0}, {0.8f, 0.92f, 2.6f}, Hex(0xB5835A));
  body->material.texture = "planks";
  body->material.textureScale = {1, 2};
  body->roundness = 0.03f;
  Part(counter, "Top", PrimitiveKind::RoundedBox, {0, 0.94f, 0}, {0.9f, 0.05f, 2.7f}, Hex(0x3B3B45))
      ->material.smoothness = 0.7f;
  engine::Object* till = Group(counter, "CashRegister", {0, 0.97f, 0.75f});
  Part(till, "Base", PrimitiveKind::RoundedBox, {0, 0.1f, 0}, {0.4f, 0.2f, 0.36f}, Hex(0x4A4E69));
  Part(till, "Screen", PrimitiveKind::Box, {0.1f, 0.3f, 0}, {0.03f, 0.22f, 0.32f}, Hex(0x101820), {0, 0, 15})
      ->material.emission = Hex(0x1E3A4A);
  Part(counter, "Scanner", PrimitiveKind::Box, {0, 0.975f, -0.8f}, {0.36f, 0.02f, 0.3f}, Hex(0x1C1C22))
      ->material.emission = Hex(0x5A0F0F);
  Group(counter, "ProductPlace", {0.1f, 0.97f, -0.75f});
  Group(counter, "CashierPoint", {-0.95f, 0, 0}, {0, 90, 0});

  // The places where customers wait: Stand0 at the counter, the rest behind it.
  engine::Object* stands = Group(counter, "Stands", {0, 0, 0});
  for (int i = 0; i < 6; ++i) Group(stands, "Stand" + std::to_string(i), {1.05f + 0.8f * static_cast<float>(i), 0, 0}, {0, -90, 0});

  // The counter view: the camera the game switches to while the player serves.
  engine::Object* camObj = Group(counter, "CounterCamera", {-1.05f, 1.72f, 0}, {24, 90, 0});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->fieldOfView = 60;
  cam->depth = 1;  // over the player's view while both draw during the move in
  cam->SetEnabled(false);
  BuildCounterParts(counter);
}

void BuildComputer(engine::Object* shop) {
  engine::Object* pc = Group(shop, "Computer", {-5.45f, 0, 1.6f}, {0, 90, 0});
  Solid(pc, "Desk", PrimitiveKind::RoundedBox, {0, 0.38f, 0}, {1.4f, 0.76f, 0.7f}, Hex(0x8D6E63));
  Part(pc, "Monitor", PrimitiveKind::RoundedBox, {0, 1.08f, 0.12f}, {0.72f, 0.44f, 0.05f}, Hex(0x22252B));
  Part(pc, "Display", PrimitiveKind::Box, {0, 1.08f, 0.09f}, {0.66f, 0.38f, 0.01f}, Hex(0x3DA5D9))
      ->material.emission = Hex(0x2B7FB0);
  Part(pc, "Stand", PrimitiveKind::Cylinder, {0, 0.84f, 0.15f}, {0.08f, 0.16f, 0.08f}, Hex(0x22252B));
  Part(pc, "Keyboard", PrimitiveKind::RoundedBox, {0, 0.775f, -0.1f}, {0.5f, 0.02f, 0.16f}, Hex(0x30343C));
  // The box around the computer that the aim ray hits; aimed at, the computer glows
  // green, used, it opens the ordering screen.
  auto* box = pc->AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.68f, 0});
  box->SetSize({1.4f, 1.36f, 0.76f});
  auto* outline = pc->AddComponent<engine::Outline>();
  outline->SetEnabled(false);
  pc->AddComponent<TrollyInteractable>()->outLineScript = outline;
}

// One face of the shop sign: a board with its word on both sides, outlined while aimed at.
engine::Object* SignFace(engine::Object* sign, const char* name, const char* word, engine::Outline** outline) {
  engine::Object* face = Group(sign, name, {0, 0, 0});
  Part(face, "Board", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.9f, 0.36f, 0.04f}, Hex(0xFFFFFF));
  // The shop's inside lies towards +Z: its text is turned to read from there.
  auto* inside = Group(face, "InsideText", {0, 0, 0.03f}, {0, 180, 0})->AddComponent<engine::WorldText>();
  inside->text = word;
  inside->fontSize = 0.16f;
  auto* outside = Group(face, "OutsideText", {0, 0, -0.03f})->AddComponent<engine::WorldText>();
  outside->text = word;
  outside->fontSize = 0.16f;
  *outline = face->AddComponent<engine::Outline>();
  (*outline)->SetEnabled(false);
  return face;
}

// The sign on the door: it shows "CLOSED" until the player turns it.
void BuildShopSign(engine::Object* shop) {
  engine::Object* sign = Group(shop, "ShopSign", {3.5f, 2.05f, -4.92f});
  Part(sign, "String", PrimitiveKind::Cylinder, {0, 0.28f, 0}, {0.01f, 0.22f, 0.01f}, Hex(0x333333));
  engine::Outline* closedOutline = nullptr;
  engine::Outline* openOutline = nullptr;
  engine::Object* closed = SignFace(sign, "ClosedSign", "<color=#C62828>CLOSED</color>", &closedOutline);
  engine::Object* open = SignFace(sign, "OpenSign", "<color=#2E7D32>OPEN</color>", &openOutline);
  open->SetActive(false);
  // It hangs in the doorway where everyone coming in sees it, below the height of a
  // walking body: its box only catches the aim (a trigger), so the player, the customers
  // and a thrown box pass under or through it.
  auto* box = sign->AddComponent<engine::BoxCollider>();
  box->SetSize({0.9f, 0.36f, 0.08f});
  box->SetTrigger(true);
  auto* interactable = sign->AddComponent<ShopSignInteractable>();
  interactable->shopClosedSign = closed;
  interactable->shopOpenSign = open;
  interactable->closedSignOutline = closedOutline;
  interactable->openSignOutline = openOutline;
}

// An open bin: boxes thrown at it land in the opening. The bin's own collider is a trigger
// over the whole bin and a hand's breadth above its rim: the aim finds the bin, and a box
// that falls into the opening touches it. A solid can inside it stops the player and
// catches a box that is not taken (it rests on the rim, its top above the trigger, so it
// can be picked up again).
void BuildDustBin(engine::Object* shop) {
  engine::Object* bin = Group(shop, "DustBin", {5.4f, 0, -4.3f});
  constexpr float kHeight = 0.85f, kWidth = 0.7f;
  Solid(bin, "Can", PrimitiveKind::Cylinder, {0, kHeight / 2, 0}, {kWidth, kHeight, kWidth}, Hex(0x4E7D5B));
  Part(bin, "Rim", PrimitiveKind::Cylinder, {0, kHeight, 0}, {kWidth + 0.05f, 0.04f, kWidth + 0.05f}, Hex(0x3D6248));
  engine::MeshRenderer* hole =
      Part(bin, "Opening", PrimitiveKind::Cylinder, {0, kHeight + 0.021f, 0}, {kWidth - 0.06f, 0.004f, kWidth - 0.06f},
           Hex(0x1B2A20));
  hole->castShadows = false;
  Part(bin, "Bag", PrimitiveKind::Cylinder, {0, kHeight - 0.02f, 0}, {kWidth + 0.01f, 0.06f, kWidth + 0.01f}, Hex(0x263238));
  Part(bin, "Sign", PrimitiveKind::Box, {0, 0.5f, kWidth / 2 + 0.002f}, {0.22f, 0.22f, 0.004f}, Hex(0xFFFFFF));
  Part(bin, "Arrows", PrimitiveKind::Cone, {0, 0.5f, kWidth / 2 + 0.006f}, {0.12f, 0.12f, 0.003f}, Hex(0x2E7D32));
  auto* opening = bin->AddComponent<engine::BoxCollider>();
  opening->SetSize({kWidth + 0.06f, kHeight + 0.17f, kWidth + 0.06f});
  opening->SetCenter({0, (kHeight + 0.17f) / 2, 0});
  opening->SetTrigger(true);
}

void BuildCashMachine(engine::Object* shop) {
  engine::Object* atm = Group(shop, "CashMachine", {5.6f, 0, -1.2f}, {0, -90, 0});
  engine::Object* body =
      Solid(atm, "Body", PrimitiveKind::RoundedBox, {0, 0.85f, 0}, {0.8f, 1.7f, 0.6f}, Hex(0x37474F))->object();
  // Aimed at, the machine glows and offers cash; used, it opens its panel.
  auto* outline = body->AddComponent<engine::Outline>();
  outline->SetEnabled(false);
  body->AddComponent<AtmInteractable>()->outLineScript = outline;
  Part(atm, "Screen", PrimitiveKind::Box, {0, 1.25f, 0.31f}, {0.46f, 0.3f, 0.01f}, Hex(0x4FC3F7))
      ->material.emission = Hex(0x2A8FC0);
  Part(atm, "Keypad", PrimitiveKind::Box, {0, 0.95f, 0.32f}, {0.3f, 0.2f, 0.02f}, Hex(0xB0BEC5));
  Part(atm, "Slot", PrimitiveKind::Box, {0, 0.72f, 0.32f}, {0.36f, 0.03f, 0.02f}, Hex(0x111111));
  Part(atm, "Header", PrimitiveKind::Box, {0, 1.6f, 0.31f}, {0.8f, 0.14f, 0.01f}, Hex(0x43A047))
      ->material.emission = Hex(0x2E7D32);
}

}  // namespace

void BuildFixtures(engine::Object* shop) {
  BuildCounter(shop);
  BuildComputer(shop);
  BuildShopSign(shop);
  BuildDustBin(shop);
  BuildCashMachine(shop);
}

}  // namespace game::store_parts
