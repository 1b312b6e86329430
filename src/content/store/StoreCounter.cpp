// The working parts of the checkout counter: where the goods are laid and where they go
// when scanned, the card reader, the till drawer with the notes and coins handed back, the
// place where the player steps out, and the counter's own interactable.
#include <string>

#include "checkout/CashCounterInteractable.h"
#include "checkout/CashOutManager.h"
#include "content/GameLayers.h"
#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Outline.h"
#include "store/HelperStringFloat.h"

namespace game::store_parts {

using engine::PrimitiveKind;

namespace {

// A banknote: a flat slip in its colour with a darker band.
engine::Object* Note(engine::World& world, const char* name, unsigned colour, unsigned band) {
  engine::Object* note = world.CreateTemplate(name);
  Part(note, "Paper", PrimitiveKind::Box, {0, 0.002f, 0}, {0.15f, 0.004f, 0.07f}, Hex(colour));
  Part(note, "Band", PrimitiveKind::Box, {0, 0.0045f, 0}, {0.04f, 0.001f, 0.05f}, Hex(band));
  return note;
}

engine::Object* Coin(engine::World& world, const char* name, float diameter, unsigned colour) {
  engine::Object* coin = world.CreateTemplate(name);
  Part(coin, "Disc", PrimitiveKind::Cylinder, {0, 0.003f, 0}, {diameter, 0.006f, diameter}, Hex(colour))
      ->material.smoothness = 0.8f;
  return coin;
}

void BuildMoney(engine::World& world, CashOutManager& c) {
  c.oneCentCoin = Coin(world, "OneCentCoin", 0.030f, 0xB87333);
  c.fiveCentCoin = Coin(world, "FiveCentCoin", 0.034f, 0xB0B0B0);
  c.tenCentCoin = Coin(world, "TenCentCoin", 0.030f, 0xC8C8C8);
  c.twentyCentCoin = Coin(world, "TwentyCentCoin", 0.038f, 0xD4AF37);
  c.fiftyCentCoin = Coin(world, "FiftyCentCoin", 0.042f, 0xE0C060);
  c.oneDollarBill = Note(world, "OneDollarBill", 0x7DAF6B, 0x4E7A40);
  c.fiveDollarBill = Note(world, "FiveDollarBill", 0x6B9FD4, 0x3F6E9E);
  c.tenDollarBill = Note(world, "TenDollarBill", 0xE08A5B, 0xA85A30);
  c.twentyDollarBill = Note(world, "TwentyDollarBill", 0x9B7BC4, 0x6A4C94);
  c.fiftyDollarBill = Note(world, "FiftyDollarBill", 0xD45B6B, 0x9A3040);
}

}  // namespace

void BuildCounterParts(engine::Object* counter) {
  auto* c = counter->GetComponent<CashOutManager>();
  if (!c) c = counter->AddComponent<CashOutManager>();
  // Up to eight goods in two rows in the middle of the counter view, beside the scanner.
  engine::Object* places = Group(counter, "ProductPlaces", {0, 0.97f, 0});
  for (int i = 0; i < 8; ++i)
    c->productPosList.push_back(Group(places, HelperStringFloat::Prefixed("P", std::to_string(i)),
                                      {0.2f - 0.22f * static_cast<float>(i / 4), 0, -0.45f + 0.17f * (i % 4)})
                                    ->transform());
  // Scanned goods hop over to the shopping bag at the till end.
  c->scanProductMoveOutPos = Group(counter, "ScanOut", {0, 1.1f, 1.15f})->transform();
  c->cardReaderPos = Group(counter, "CardReader", {-0.15f, 1.0f, 0.42f}, {0, 90, 0})->transform();
  Part(counter, "Reader", PrimitiveKind::RoundedBox, {-0.15f, 0.985f, 0.42f}, {0.1f, 0.03f, 0.16f}, Hex(0x263238));

  // The till's drawer, where the notes and coins come from, and where they are laid.
  c->instantiatePoint = Group(counter, "TillDrawer", {-0.1f, 1.0f, 0.75f})->transform();
  c->parentCash = Group(counter, "GivenCash", {0, 0, 0})->transform();
  c->billMovePoint = Group(counter, "NotesPoint", {-0.1f, 0.97f, 0.0f}, {0, 90, 0})->transform();
  c->coinMovePoint = Group(counter, "CoinsPoint", {-0.12f, 0.97f, -0.22f})->transform();
  BuildMoney(*counter->world(), *c);

  c->playerExitPos = Group(counter, "PlayerExitPos", {-0.9f, 0, 1.75f}, {0, 180, 0})->transform();
  if (engine::Transform* cam = counter->transform()->Find("CounterCamera"))
    c->counterCamera = cam->object()->GetComponent<engine::Camera>();
  c->interactLayer = engine::LayerMask::Layer(GameLayers::kCounterProduct);

  // Aimed at from the shop floor, the whole counter glows; used, the player steps behind.
  auto* aim = counter->AddComponent<engine::BoxCollider>();
  aim->SetCenter({0, 0.65f, 0});
  aim->SetSize({0.9f, 1.3f, 2.7f});
  aim->SetTrigger(true);
  auto* outline = counter->AddComponent<engine::Outline>();
  outline->SetEnabled(false);
  auto* interactable = counter->AddComponent<CashCounterInteractable>();
  interactable->outLineScript = outline;
  interactable->cashOutManager = c;
  c->cashCounterInteractable = interactable;
}

}  // namespace game::store_parts
