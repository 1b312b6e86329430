/*
 * Assembles the starting scene by running the part builders in dependency order, as later ones use
 * objects that earlier ones made.
 */
#include "content/store/StoreWorld.h"

#include "content/store/StoreNames.h"
#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/scene/Light.h"
#include "engine/scene/RenderSettings.h"
#include "player/ItemsDatabase.h"

namespace game {

using namespace store_parts;

namespace {

void BuildLighting(engine::World& world) {
  // Created without a parent, so the sun is not under the root that BuildStoreWorld returns.
  engine::Object* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, 30, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = Hex(0xFFF1DC);
  light->intensity = 1.0f;
  light->shadowStrength = 0.65f;
  auto& rs = engine::RenderSettings::Current();
  rs.skyTopColor = Hex(0x5B8FD9);
  rs.skyHorizonColor = Hex(0xD9E6F2);
  rs.groundColor = Hex(0x8C8577);
  rs.ambientLight = Hex(0xB8C2D2);
  rs.exposure = 1.2f;
}

}  // namespace

engine::Object* BuildStoreWorld(engine::World& world) {
  engine::Object* root = world.CreateObject(store_names::kRoot);
  engine::Object* shop = BuildShop(root);
  BuildFixtures(shop);
  BuildStreet(root);
  BuildLighting(world);
  // Needs BuildShop to have run, since that makes the spawn point looked up here by name.
  engine::Object* player = BuildPlayerRig(world, shop->Child("PlayerSpawnPoint"));
  // Follows the rig because the catalogue is a component on the player; with none, the supplies
  // are still built but not listed.
  BuildSupplies(shop, player->GetComponent<ItemsDatabase>());
  return root;
}

}  // namespace game
