// The store's record keeper with its templates and scene places, and the dust bin's parts.
#include "content/store/StockTemplates.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreParts.h"
#include "data/ProductTweens.h"
#include "delivery/DustBinInteractable.h"
#include "delivery/FallenBoxReturn.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AppPaths.h"
#include "engine/scene/Outline.h"
#include "fixtures/PlacementRoutes.h"
#include "fixtures/PricePanelLink.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// The bin's model has the trigger over it that the aim finds and a thrown box falls into;
// it gets its glow, its puff of cardboard and its component here.
void SetUpDustBin(engine::World& world, StoreHandler& store) {
  engine::Object* bin = world.Find(store_names::kDustBin);
  if (!bin) return;
  engine::Collider* opening = nullptr;
  for (engine::Collider* c : bin->GetComponents<engine::Collider>())
    if (c->isTrigger()) opening = c;
  auto* outline = bin->AddComponent<engine::Outline>();
  outline->SetEnabled(false);
  engine::Object* puff = store_parts::Group(bin, "TrashParticle", {0, 1.0f, 0});
  auto* particles = puff->AddComponent<engine::ParticleEffect>();
  particles->burstCount = 14;
  particles->emissionRate = 0;
  particles->startLifetime = 0.6f;
  particles->startSpeed = 1.6f;
  particles->startSize = 0.06f;
  particles->startColor = store_parts::Hex(0xC8A36A);
  particles->gravityModifier = 0.6f;
  auto* dustBin = bin->AddComponent<DustBinInteractable>();
  dustBin->storeHandler = &store;
  dustBin->outLineScript = outline;
  dustBin->boxCollider = opening;
  dustBin->trashCollectParticle = particles;
  dustBin->trashCollectClip = world.System<engine::AudioSystem>().Clip("collect");
  store.dustBinInteractable = dustBin;
}

void SetUpPlaces(engine::World& world, StoreHandler& store) {
  if (engine::Object* o = world.Find(store_names::kFurnitureParent)) store.furnitureParent = o->transform();
  if (engine::Object* o = world.Find(store_names::kPlayerSpawnPoint)) store.playerSpawnPoint = o->transform();
  if (engine::Object* o = world.Find(store_names::kStoreEntryPoint)) store.storeEnterPoint = o->transform();
  if (engine::Object* points = world.Find(store_names::kDeliveryPoints))
    for (engine::Transform* p : points->transform()->children()) store.deliveryPointsList.push_back(p);
}

// The places a furniture piece must never cut off: customers come in from the end of the
// street paths in front of the door, through the door, to the counter's queue stands.
void SetUpPlacementRoutes(engine::World& world, StoreHandler& store) {
  auto* routes = store.object()->AddComponent<PlacementRoutes>();
  if (engine::Object* path = world.Find(std::string(store_names::kStreetPaths) + "/StreetPath0")) {
    const auto& points = path->transform()->children();
    if (!points.empty()) routes->streetPoint = points.back();
  }
  routes->doorPoint = store.storeEnterPoint;
  if (engine::Object* stands = world.Find(store_names::kCounterStands))
    for (engine::Transform* p : stands->transform()->children()) routes->queueStandPoints.push_back(p);
}

// A price plate used, or a cabinet just filled with a product never priced, opens the
// store hub's price panel for that cabinet at the price of its first item.
void ConnectPricePanel() {
  PricePanelLink::openPricePlatePanel = [](BaseCabinet* cabinet) {
    MarketManager* hub = MarketManager::instance;
    if (!hub || !cabinet || cabinet->productList.empty() || !cabinet->productList.front()) return;
    hub->OpenPricePanelForProduct(cabinet->productType, cabinet->productList.front()->currentPrice, cabinet);
  };
}

}  // namespace

StoreHandler* AddStoreStock(engine::World& world) {
  engine::Object* root = world.Find(store_names::kRoot);
  auto* store = world.CreateObject("StoreHandler", root)->AddComponent<StoreHandler>();
  const ProductTweens tweens = ProductTweens::Load(engine::AppPaths::AssetsFolder());
  BuildProductTemplates(world, *store, tweens);
  BuildBoxTemplates(world, *store);
  BuildFurnitureTemplates(world, *store);
  SetUpPlaces(world, *store);
  SetUpDustBin(world, *store);
  store->object()->AddComponent<FallenBoxReturn>()->store = store;
  SetUpPlacementRoutes(world, *store);
  ConnectPricePanel();
  return store;
}

}  // namespace game
