// Loose supplies lying about the new shop (a toy ball, a food bowl, a bag of litter) that
// the player can pick up, carry, throw and toss into the wire basket by the door, where
// they settle.
#include "content/GameLayers.h"
#include "content/store/StoreParts.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Outline.h"
#include "fixtures/RackPickUpInteractable.h"
#include "player/Item.h"
#include "player/ItemsDatabase.h"

namespace game::store_parts {

using engine::PrimitiveKind;

namespace {

// The catalogue IDs of the loose supplies; 1 belongs to delivery boxes.
constexpr int kToyBallID = 2;
constexpr int kFoodBowlID = 3;
constexpr int kLitterBagID = 4;

// Where the supplies are made and listed.
struct SupplyPlace {
  engine::Object* shop;
  ItemsDatabase* catalogue;  // may be none
};

// A loose object on the layer that is usable with empty hands, with its body, glow and
// pick-up components, and its entry in the item catalogue; its parts are added by the caller.
engine::Object* LooseItem(const SupplyPlace& place, int id, const char* name, const engine::Vector3& position,
                          float yaw, float mass) {
  engine::Object* o = Group(place.shop, name, position, {0, yaw, 0});
  o->SetLayer(GameLayers::kPickUp);
  auto* rb = o->AddComponent<engine::Rigidbody>();
  rb->SetMass(mass);
  rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  auto* item = o->AddComponent<Item>();
  item->itemID = id;
  item->itemName = name;
  item->pickupSound = o->world()->System<engine::AudioSystem>().Clip("box_pick");
  o->AddComponent<engine::Outline>()->SetEnabled(false);
  o->AddComponent<RackPickUpInteractable>();
  if (place.catalogue) place.catalogue->Items.push_back({name, id, nullptr, 1});
  return o;
}

void ToyBall(const SupplyPlace& place, const engine::Vector3& at) {
  engine::Object* ball = LooseItem(place, kToyBallID, "ToyBall", at, 0, 0.3f);
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.11f);
  Part(ball, "Ball", PrimitiveKind::Sphere, {0, 0, 0}, {0.22f, 0.22f, 0.22f}, Hex(0xE53935))->material.smoothness =
      0.6f;
  // Rolling stops soon, as on a real shop floor.
  ball->GetComponent<engine::Rigidbody>()->SetAngularDrag(2);
}

void FoodBowl(const SupplyPlace& place, const engine::Vector3& at) {
  engine::Object* bowl = LooseItem(place, kFoodBowlID, "FoodBowl", at, 20, 0.5f);
  bowl->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.1f, 0.3f});
  Part(bowl, "Bowl", PrimitiveKind::Cylinder, {0, 0, 0}, {0.3f, 0.1f, 0.3f}, Hex(0x1E88E5))->material.smoothness = 0.5f;
  Part(bowl, "Kibble", PrimitiveKind::Cylinder, {0, 0.035f, 0}, {0.24f, 0.04f, 0.24f}, Hex(0x8D5524));
}

void LitterBag(const SupplyPlace& place, const engine::Vector3& at) {
  engine::Object* bag = LooseItem(place, kLitterBagID, "LitterBag", at, 165, 2.0f);
  // Lying on its back, label up.
  bag->AddComponent<engine::BoxCollider>()->SetSize({0.32f, 0.16f, 0.42f});
  engine::MeshRenderer* body =
      Part(bag, "Bag", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.32f, 0.16f, 0.42f}, Hex(0xD7CCC8));
  body->roundness = 0.04f;
  Part(bag, "Label", PrimitiveKind::Box, {0, 0.081f, 0.02f}, {0.22f, 0.005f, 0.16f}, Hex(0x6A1B9A));
  Part(bag, "Paw", PrimitiveKind::Sphere, {0, 0.085f, 0.02f}, {0.08f, 0.01f, 0.08f}, Hex(0xFFFFFF));
}

// An open wire crate: four low walls that things can rest against and, inside them, the
// zone that a tossed item settles in.
void DropBasket(engine::Object* shop) {
  engine::Object* basket = Group(shop, "SupplyBasket", {-2.4f, 0, -4.35f});
  const engine::Color wire = Hex(0x78909C);
  Solid(basket, "Bottom", PrimitiveKind::Box, {0, 0.02f, 0}, {0.8f, 0.04f, 0.55f}, wire);
  Solid(basket, "SideFront", PrimitiveKind::Box, {0, 0.2f, 0.27f}, {0.8f, 0.4f, 0.02f}, wire);
  Solid(basket, "SideBack", PrimitiveKind::Box, {0, 0.2f, -0.27f}, {0.8f, 0.4f, 0.02f}, wire);
  Solid(basket, "SideLeft", PrimitiveKind::Box, {-0.39f, 0.2f, 0}, {0.02f, 0.4f, 0.55f}, wire);
  Solid(basket, "SideRight", PrimitiveKind::Box, {0.39f, 0.2f, 0}, {0.02f, 0.4f, 0.55f}, wire);
  engine::Object* inside = Group(basket, "Inside", {0, 0.25f, 0});
  inside->SetTag("DropBasket");
  auto* zone = inside->AddComponent<engine::BoxCollider>();
  zone->SetSize({0.74f, 0.42f, 0.5f});
  zone->SetTrigger(true);
}

}  // namespace

void BuildSupplies(engine::Object* shop, ItemsDatabase* catalogue) {
  // Just ahead of where the player starts, on the floor.
  const SupplyPlace place{shop, catalogue};
  ToyBall(place, {0.2f, 0.11f, -0.6f});
  FoodBowl(place, {1.2f, 0.05f, -0.3f});
  LitterBag(place, {-1.1f, 0.08f, -0.2f});
  DropBasket(shop);
}

}  // namespace game::store_parts
