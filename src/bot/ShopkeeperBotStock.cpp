// The shopkeeper bot's stock work: ordering on the computer, carrying boxes in, filling the
// cabinets, pricing, binning the empty boxes.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/BotAimer.h"
#include "bot/BotBody.h"
#include "bot/BotFloorSpots.h"
#include "bot/BotOrderPlan.h"
#include "bot/BotScreen.h"
#include "bot/ShopkeeperBot.h"
#include "content/store/StoreNames.h"
#include "data/SharedGameData.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/BaseProduct.h"
#include "player/PlayerInteractionHanlder.h"
#include "fixtures/FurnitureManager.h"
#include "store/MarketManager.h"
#include "store/PricePanelRules.h"
#include "store/FurnitureUIHandler.h"
#include "store/ProductUIHandler.h"
#include "store/StoreHandler.h"
#include "store/UIManager.h"

namespace game {

namespace {

constexpr double kPickSeconds = 2;     // longest a box may take to reach the hands
constexpr double kFillSeconds = 15;    // longest one hold on a cabinet may last
constexpr double kBinSettle = 2.5;     // time for a thrown box to land
constexpr int kBinTries = 4;
// Game seconds the bot waits for deliveries before it opens without them (they take 20-90 s each).
constexpr double kDeliveryPatience = 600;
// Where the bot waits for a delivery: inside, by the window beside the door, out of the
// customers' way in.
constexpr engine::Vector3 kDeliveryWatch{2.0f, 0, -4.3f};
// Where the bot stands to take a box up: rings round it, so many stands to a ring. The
// aim reaches as far as the player's, less a margin for the box's own size.
constexpr float kStandRings[] = {0.6f, 0.75f, 0.9f, 1.05f};
constexpr int kStandAngles = 12;
constexpr float kReachMargin = 0.1f;  // the stand is reached this near, and the aim lands inside the box
constexpr float kClearOfBoxes = 0.45f;  // the body's own width and a little, from any other box
constexpr float kHeapRadius = 1.5f;
constexpr float kWayStep = 0.2f;  // how finely a way is looked along for boxes
constexpr float kWayRoom = 0.6f;  // room on a way for the body and a box carried before it     // boxes this near the one taken up make its heap
constexpr float kOnFloor = 1.2f;     // how far from a stand the walkable floor is looked for (the body's middle is 0.9 m up)
constexpr float kOffFloor = 0.3f;    // and how near it must be (the mesh keeps off walls and shelves)
constexpr size_t kAsideTries = 6;
constexpr float kHighestHeap = 1.5f;  // above this a box is still falling in
constexpr float kStillSpeed = 0.2f;
constexpr float kStandArrive = 0.2f;
// The room the body takes where it stands.
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.6f;

// A place on the floor `distance` away from `target`, on the side towards `from`.
engine::Vector3 StandBefore(const engine::Vector3& target, const engine::Vector3& from, float distance) {
  engine::Vector3 d{from.x - target.x, 0, from.z - target.z};
  const float length = std::hypot(d.x, d.z);
  d = length > 1e-3f ? d / length : engine::Vector3(0, 0, -1);
  return {target.x + d.x * distance, 0, target.z + d.z * distance};
}

int SubTabOf(StorageType kind) {
  switch (kind) {
    case StorageType::Fridge: return 1;
    case StorageType::Accessory: return 2;
    default: return 0;
  }
}

FurnitureUIHandler* CardOf(engine::World& world, FurnitureType type) {
  for (FurnitureUIHandler* card : world.FindObjectsOfType<FurnitureUIHandler>(true))
    if (card->furnitureDataSO && card->furnitureDataSO->furnitureType == type) return card;
  return nullptr;
}

ProductUIHandler* CardOf(engine::World& world, Product_Type type) {
  for (ProductUIHandler* card : world.FindObjectsOfType<ProductUIHandler>(true))
    if (card->productDataSO && card->productDataSO->productType == type) return card;
  return nullptr;
}

bool PricePanelShown() {
  const MarketManager* hub = MarketManager::instance;
  return hub && hub->IsPricePanelOpen();
}

// The point of the box's shape nearest to `from`: where the aim meets it first.
engine::Vector3 NearestOf(const BaseDeliveryBox& box, const engine::Vector3& from) {
  const engine::Vector3 p = box.transform()->position();
  engine::Vector3 lo = p, hi = p;
  if (const auto* shape = box.object()->GetComponent<engine::Collider>()) shape->GetWorldBounds(lo, hi);
  return glm::clamp(from, lo, hi);
}

bool IsFurnitureBox(const BaseDeliveryBox& box) { return dynamic_cast<const FurnitureDeliveryBox*>(&box) != nullptr; }

}  // namespace

// A box with another lying on top of it: the aim finds the top one first. "On top" is over
// the box's own shape, so a small box on the end of a long furniture box counts too.
bool ShopkeeperBot::Covered(const BaseDeliveryBox& box, const StoreHandler& store) {
  const engine::Vector3 p = box.transform()->position();
  engine::Vector3 lo{p.x - 0.4f, 0, p.z - 0.4f}, hi{p.x + 0.4f, 0, p.z + 0.4f};
  if (const auto* shape = box.object()->GetComponent<engine::Collider>()) {
    engine::Vector3 a, b;
    if (shape->GetWorldBounds(a, b)) {
      lo = glm::min(lo, a);
      hi = glm::max(hi, b);
    }
  }
  for (const auto& other : store.spawnDeliveryBoxesList) {
    if (!other || other.get() == &box) continue;
    const engine::Vector3 q = other->transform()->position();
    if (q.y > p.y + 0.05f && q.x > lo.x && q.x < hi.x && q.z > lo.z && q.z < hi.z) return true;
  }
  return false;
}

// A box at rest on the floor or a heap; one just delivered falls from up high first.
bool ShopkeeperBot::Resting(const BaseDeliveryBox& box) {
  if (box.transform()->position().y > kHighestHeap) return false;
  const auto* body = box.object()->GetComponent<engine::Rigidbody>();
  return !body || body->isKinematic() || glm::length(body->velocity()) < kStillSpeed;
}

// --- ordering ---

engine::Routine ShopkeeperBot::OrderStock() {
  MarketManager* hub = MarketManager::instance;
  StoreHandler* store = StoreHandler::Current(object()->world());
  const auto& licences = SharedGameData::Instance().license;
  if (!hub || !store || !licences) co_return;
  const std::vector<BotOrderLine> lines = BotOrderPlan::Make(*store, *licences, hub->playerCash);
  const FurnitureDataSO* piece =
      BotOrderPlan::FurnitureToBuy(*store, *licences, hub->playerCash - BotOrderPlan::Charge(lines));
  if (lines.empty() && !piece) co_return;
  doing_ = "ordering stock";
  engine::World& world = *object()->world();
  engine::Ref<engine::Object> computer = world.Find(store_names::kComputer);
  if (!computer) {
    Fail("ordering: the shop has no computer");
    co_return;
  }
  co_await Use(computer.get(), StandBefore(computer->transform()->position(), {0, 0, 0}, 1.0f));
  if (Stopped()) co_return;
  UIManager* ui = UIManager::instance;
  engine::Ref<engine::Object> screen = ui ? ui->storeParent.get() : nullptr;
  const std::function<bool()> opened = [screen] { return BotScreen::Shown(screen.get()); };
  co_await WaitFor(opened, 10, "the computer's screen does not open");
  engine::ui::Button* productsTab = BotScreen::FindButton(screen.get(), "Tab0");
  co_await TapButton(productsTab, "the products tab");
  for (const BotOrderLine& line : lines) {
    engine::Object* page = BotScreen::FindObject(screen.get(), "ProductsPage");
    engine::ui::Button* shelfTab = BotScreen::FindButton(page, "SubTab" + std::to_string(SubTabOf(line.product->storageType)));
    co_await TapButton(shelfTab, "the product shelf tab");
    ProductUIHandler* card = CardOf(world, line.product->productType);
    const std::string addButton = "the add button of " + line.product->productName;
    for (int b = 0; b < line.boxes && !Stopped(); ++b) {
      co_await TapButton(card ? card->addToCartBtn.get() : nullptr, addButton.c_str());
      co_await Pause(0.15);
    }
    if (Stopped()) co_return;
  }
  if (piece) {
    engine::ui::Button* furnitureTab = BotScreen::FindButton(screen.get(), "Tab2");
    co_await TapButton(furnitureTab, "the furniture tab");
    FurnitureUIHandler* card = CardOf(world, piece->furnitureType);
    engine::ui::Button* add = card ? BotScreen::FindButton(card->object(), "AddButton") : nullptr;
    const std::string addButton = "the add button of " + piece->productName;
    co_await TapButton(add, addButton.c_str());
    if (Stopped()) co_return;
  }
  const float before = hub->playerCash;
  const float furniture = piece ? piece->costPrice : 0;
  float exact = furniture;
  for (const BotOrderLine& line : lines) exact += line.Cost();
  if (Cents(hub->totalBillAmount) != Cents(exact)) {
    Fail("ordering: the cart totals " + std::to_string(hub->totalBillAmount) + " for what the bot added, which costs " +
         std::to_string(exact));
    co_return;
  }
  engine::ui::Button* buy = BotScreen::FindButton(screen.get(), "BuyButton");
  co_await TapButton(buy, "the buy button");
  if (Stopped()) co_return;
  const float charge = BotOrderPlan::Charge(lines, furniture);
  if (Cents(before - hub->playerCash) != Cents(charge)) {
    Fail("ordering: buying took " + std::to_string(before - hub->playerCash) + " from the cash, the cart asked " +
         std::to_string(charge));
    co_return;
  }
  ledger_.charged += charge;
  ledger_.supplyBooked += exact;
  for (const BotOrderLine& line : lines) ledger_.ordered[line.product->productType] += line.boxes * line.product->totalProductsInBox;
  if (piece) ++ledger_.orderedFurniture;
  engine::ui::Button* close = BotScreen::FindButton(screen.get(), "CloseButton");
  co_await TapButton(close, "the computer's close button");
  const std::function<bool()> closed = [screen] { return !BotScreen::Shown(screen.get()); };
  co_await WaitFor(closed, 10, "the computer's screen does not close");
}

// --- boxes and cabinets ---

bool ShopkeeperBot::DeliveriesComing() const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store || !store->pendingDeliveriesSO) return false;
  for (const auto& line : store->pendingDeliveriesSO->pendingDeliveriesList)
    if (line.productType != Product_Type::None) return true;
  return false;
}

bool ShopkeeperBot::BoxesFalling() const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store) return false;
  for (const auto& box : store->spawnDeliveryBoxesList) {
    if (!box || box.get() == BotBody::Carried() || Resting(*box)) continue;
    const auto* body = box->object()->GetComponent<engine::Rigidbody>();
    if (body && !body->IsSleeping()) return true;
  }
  return false;
}

BaseCabinet* ShopkeeperBot::CabinetFor(const BaseDeliveryBox& box) const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  BaseProduct* next = const_cast<BaseDeliveryBox&>(box).GetLastProduct();
  if (!store || !next) return nullptr;
  BaseCabinet* empty = nullptr;
  for (const auto& piece : store->furnitureInStore) {
    if (!piece || piece->StorageType != box.storageType) continue;
    for (const auto& cabinet : piece->CabinetList) {
      if (!cabinet || cabinet->IsFull()) continue;
      if (!cabinet->IsEmpty() && cabinet->productType == next->productType) return cabinet.get();
      if (cabinet->IsEmpty() && !empty) empty = cabinet.get();
    }
  }
  return empty;
}

BaseDeliveryBox* ShopkeeperBot::NextBoxToWork() const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store) return nullptr;
  BaseDeliveryBox* best = nullptr;
  float bestDistance = 1e9f;
  const engine::Vector3 feet = BotBody::Feet();
  for (const auto& box : store->spawnDeliveryBoxesList) {
    if (!box || IsFurnitureBox(*box) || givenUp_.count(box->uniqueId) || outOfReach_.count(box->uniqueId)) continue;
    if (!box->IsEmpty() && !CabinetFor(*box)) continue;
    if (Covered(*box, *store) || !Resting(*box)) continue;
    const float d = glm::length(box->transform()->position() - feet);
    if (d < bestDistance) {
      bestDistance = d;
      best = box.get();
    }
  }
  return best;
}

engine::Routine ShopkeeperBot::StockShelves() {
  doing_ = "stocking";
  double waitedForDelivery = 0;
  while (!Stopped()) {
    if (BaseDeliveryBox* carried = BotBody::Carried()) {
      co_await FillFromCarried();
      if (Stopped()) co_return;
      carried = BotBody::Carried();
      if (carried && carried->IsEmpty()) co_await BinCarried();
      else if (carried) co_await SetAsideCarried();
      continue;
    }
    if (BaseDeliveryBox* box = FurnitureBoxToPlace()) {
      co_await PlaceFurniture(box);
      continue;
    }
    if (BaseDeliveryBox* box = NextBoxToWork()) {
      co_await FetchBox(box);
      continue;
    }
    if (!DeliveriesComing() && !BoxesFalling()) co_return;
    if (waitedForDelivery > kDeliveryPatience) {
      // A delivery that never comes is the game's fault; the day goes on with what is here.
      engine::Log::Warning("shopkeeper bot: a pending delivery has not arrived in " +
                           std::to_string(static_cast<int>(kDeliveryPatience)) + " s; opening without it");
      co_return;
    }
    doing_ = "waiting for a delivery";
    co_await Walk(kDeliveryWatch, 0.4f);
    co_await Pause(1.0);
    waitedForDelivery += 1.0;
    doing_ = "stocking";
  }
}

engine::Routine ShopkeeperBot::FetchBox(BaseDeliveryBox* fetch) {
  engine::Ref<BaseDeliveryBox> box = fetch;
  doing_ = "fetching a box of " + (box ? box->itemName : std::string("?"));
  if (!box) co_return;
  engine::Ref<engine::Object> target = box->object();
  const std::vector<engine::Vector3> stands = StandsToTake(*box);
  aimed_ = false;
  for (size_t i = 0; i < stands.size() && !aimed_ && !Stopped() && box; ++i) {
    co_await Walk(stands[i], kStandArrive, false);
    if (!reached_) continue;
    co_await AimAt(target.get(), {0, 0, 0}, false);
    // The aim may rest on a box a little beyond where the hands reach: try nearer.
    if (aimed_ && box && glm::length(box->transform()->position() - BotBody::Eye()) > BotBody::Reach()) aimed_ = false;
  }
  if (Stopped() || !box) co_return;
  if (!aimed_) {
    // Wedged where nobody can stand to it (behind a shelf, in the middle of a heap): a
    // player leaves it for now and takes the next one; another day it may lie better.
    const engine::Vector3 at = box->transform()->position();
    char where[128];
    std::snprintf(where, sizeof where, "shopkeeper bot: the box of %s at (%.2f, %.2f, %.2f) is out of reach; left for now",
                  box->itemName.c_str(), at.x, at.y, at.z);
    engine::Log::Warning(where);
    outOfReach_.insert(box->uniqueId);
    co_return;
  }
  hands_->Press("Interact");
  co_await engine::NextFrame();
  hands_->Release("Interact");
  double waited = 0;
  while (!Stopped() && BotBody::Carried() != box.get()) {
    waited += Dt();
    if (waited > kPickSeconds) {
      Fail(doing_ + ": the box does not come into the hands");
      co_return;
    }
    co_await engine::NextFrame();
  }
  outOfReach_.clear();  // the heap it lay on has changed: what was out of reach may not be now
  // The box glides into the hands before the next use.
  co_await Pause(0.8);
}

engine::Routine ShopkeeperBot::FillFromCarried() {
  while (!Stopped()) {
    BaseDeliveryBox* carried = BotBody::Carried();
    if (!carried || carried->IsEmpty()) co_return;
    BaseCabinet* cabinet = CabinetFor(*carried);
    if (!cabinet) co_return;
    co_await FillCabinet(cabinet);
  }
}

engine::Routine ShopkeeperBot::FillCabinet(BaseCabinet* fill) {
  engine::Ref<BaseCabinet> cabinet = fill;
  doing_ = "filling a cabinet";
  FurnitureManager* piece = cabinet ? cabinet->furnitureManager.get() : nullptr;
  if (!piece) co_return;
  // The front of the shelf, low: a ray to its middle would pass through the shelf above.
  const auto* box = cabinet->object()->GetComponent<engine::BoxCollider>();
  const engine::Vector3 front = box ? engine::Vector3(0, -box->size().y * 0.2f, box->size().z * 0.5f - 0.02f) : engine::Vector3(0);
  const engine::Vector3 aim = BotAimer::AimPoint(*cabinet->object(), front);
  // The piece's stand point nearer to this cabinet first, then the other, then straight in
  // front of it: a customer taking stock may stand in the way.
  std::vector<engine::Vector3> stands;
  for (const auto& side : {piece->rightSide, piece->leftSide})
    if (side) stands.push_back(side->position());
  std::sort(stands.begin(), stands.end(), [&](const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(a - aim) < glm::length(b - aim);
  });
  stands.push_back(StandBefore(aim, aim + piece->transform()->forward(), 0.9f));
  aimed_ = false;
  for (size_t i = 0; i < stands.size() && !aimed_ && !Stopped(); ++i) {
    const bool last = i + 1 == stands.size();
    co_await Walk(stands[i], 0.25f, last);
    if (!reached_) continue;
    co_await AimAt(cabinet->object(), front, last);
  }
  if (Stopped() || !aimed_) co_return;
  hands_->Press("Interact");
  double held = 0;
  while (!Stopped() && cabinet && held < kFillSeconds) {
    BaseDeliveryBox* carried = BotBody::Carried();
    if (!carried || carried->IsEmpty() || cabinet->IsFull() || PricePanelShown()) break;
    BotAimer::Step(*hands_, Dt(), aim);
    held += Dt();
    co_await engine::NextFrame();
  }
  hands_->Release("Interact");
  hands_->Look(0, 0);
  co_await Pause(0.3);  // the last item hops onto its slot
  if (PricePanelShown()) co_await SetPrice();
}

engine::Routine ShopkeeperBot::BinCarried() {
  doing_ = "binning an empty box";
  StoreHandler* store = StoreHandler::Current(object()->world());
  engine::Ref<engine::Object> bin = store && store->dustBinInteractable ? store->dustBinInteractable->object() : nullptr;
  if (!bin) co_return;
  const float distances[kBinTries] = {1.3f, 1.0f, 1.6f, 0.8f};
  for (int attempt = 0; attempt < kBinTries && !Stopped(); ++attempt) {
    engine::Ref<BaseDeliveryBox> box = BotBody::Carried();
    if (!box) co_return;
    const std::string id = box->uniqueId;
    co_await Use(bin.get(), StandBefore(bin->transform()->position(), {0, 0, 0}, distances[attempt]));
    co_await Pause(kBinSettle);
    if (Stopped()) co_return;
    if (!box) co_return;  // the bin took it
    bool listed = false;
    for (const auto& b : store->spawnDeliveryBoxesList) listed = listed || (b && b->uniqueId == id);
    if (!listed) co_return;
    co_await FetchBox(box.get());  // it missed: take it up again and throw from elsewhere
    doing_ = "binning an empty box";
  }
  if (!Stopped()) Fail("binning: the bin does not take the empty box after " + std::to_string(kBinTries) + " throws");
}

// Where the bot may stand to take `box` up: on the floor round it, out of the other boxes
// lying there (a pile at the kerb), and near enough for the aim to reach it. The side the
// bot comes from first, the nearer rings before the farther.
std::vector<engine::Vector3> ShopkeeperBot::StandsToTake(const BaseDeliveryBox& box) const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  const engine::Vector3 at = box.transform()->position();
  const engine::Vector3 feet = BotBody::Feet();
  const engine::Vector3 near = StandBefore(at, feet, kStandRings[0]);
  const engine::Vector3 eye{0, BotBody::Eye().y, 0};
  const float reach = BotBody::Reach() - kReachMargin;
  engine::NavMeshWorld& nav = object()->world()->System<engine::NavMeshWorld>();
  std::vector<engine::Vector3> stands;
  for (const float ring : kStandRings) {
    std::vector<engine::Vector3> round;
    for (int i = 0; i < kStandAngles; ++i) {
      const float a = static_cast<float>(i) * 6.2831853f / kStandAngles;
      const engine::Vector3 stand{at.x + ring * std::cos(a), 0, at.z + ring * std::sin(a)};
      if (glm::length(at - (eye + stand)) > reach) continue;
      if (store && InThePile(stand, box, *store)) continue;
      engine::NavMeshHit hit;
      // On the walkable floor itself: a point just off it lies in a shelf or a wall.
      if (!nav.SamplePosition({stand.x, feet.y, stand.z}, kOnFloor, hit) ||
          std::hypot(hit.position.x - stand.x, hit.position.z - stand.z) > kOffFloor)
        continue;
      if (!BodyFits({stand.x, hit.position.y, stand.z}, box)) continue;
      round.push_back(stand);
    }
    std::sort(round.begin(), round.end(), [&](const engine::Vector3& a, const engine::Vector3& b) {
      return glm::length(a - near) < glm::length(b - near);
    });
    stands.insert(stands.end(), round.begin(), round.end());
  }
  // The way there must not lead through the heap (the paths know nothing of boxes): the way
  // back with a box in the hands goes the same way. A box with no such stand waits until
  // the heap round it is smaller.
  if (store)
    stands.erase(std::remove_if(stands.begin(), stands.end(),
                                [&](const engine::Vector3& stand) { return !WayClear(feet, stand, box, *store); }),
                 stands.end());
  return stands;
}

// The walk from `from` to `stand` passes no box but the one to take up.
bool ShopkeeperBot::WayClear(const engine::Vector3& from, const engine::Vector3& stand, const BaseDeliveryBox& box,
                             const StoreHandler& store) const {
  engine::NavMeshPath path;
  if (!object()->world()->System<engine::NavMeshWorld>().CalculatePath(from, {stand.x, from.y, stand.z}, path) ||
      path.corners.empty())
    path.corners = {from, stand};
  path.corners.back() = stand;
  for (size_t i = 0; i + 1 < path.corners.size(); ++i) {
    const engine::Vector3 a = path.corners[i], b = path.corners[i + 1];
    const float length = std::hypot(b.x - a.x, b.z - a.z);
    for (float t = 0; t <= length; t += kWayStep) {
      const engine::Vector3 p = length > 0 ? a + (b - a) * (t / length) : a;
      for (const auto& other : store.spawnDeliveryBoxesList) {
        if (!other || other.get() == &box || other.get() == BotBody::Carried()) continue;
        const engine::Vector3 q = NearestOf(*other, p);
        if (std::hypot(q.x - p.x, q.z - p.z) < kWayRoom) return false;
      }
    }
  }
  return true;
}

// Nothing solid where the body would stand (the box to take up aside).
bool ShopkeeperBot::BodyFits(const engine::Vector3& floor, const BaseDeliveryBox& box) {
  const engine::Object* body = BotBody::Player() ? BotBody::Player()->object() : nullptr;
  const engine::Vector3 half{kBodyRadius, kBodyHeight * 0.5f, kBodyRadius};
  for (engine::Collider* c : engine::Physics::OverlapBox(floor + engine::Vector3(0, kBodyHeight * 0.5f + 0.1f, 0), half,
                                                         engine::math::Identity(), engine::Physics::kAllLayers,
                                                         engine::QueryTriggerInteraction::Ignore)) {
    const engine::Object* o = c->object();
    bool ours = false;
    for (const engine::Transform* t = o->transform(); t && !ours; t = t->parent())
      ours = t->object() == body || t->object() == box.object();
    if (!ours) return false;
  }
  return true;
}

// Another box lies where the bot would stand, or the stand is on the heap's inner side: a
// stand among the boxes is walked into past them and cannot be walked out of with a box.
bool ShopkeeperBot::InThePile(const engine::Vector3& stand, const BaseDeliveryBox& box, const StoreHandler& store) {
  const engine::Vector3 at = box.transform()->position();
  engine::Vector3 heap{0};
  int heaped = 0;
  for (const auto& other : store.spawnDeliveryBoxesList) {
    if (!other || other.get() == BotBody::Carried()) continue;
    const engine::Vector3 q = other->transform()->position();
    if (std::hypot(q.x - at.x, q.z - at.z) < kHeapRadius) heap += q, ++heaped;
    if (other.get() == &box) continue;
    const engine::Vector3 near = NearestOf(*other, stand);
    if (std::hypot(near.x - stand.x, near.z - stand.z) < kClearOfBoxes) return true;
  }
  if (heaped < 2) return false;
  heap /= static_cast<float>(heaped);
  return (stand.x - at.x) * (at.x - heap.x) + (stand.z - at.z) * (at.z - heap.z) < 0;
}

// A box with products left that no cabinet takes now goes where it is in nobody's way,
// beside a wall of the shop, to wait for room on the shelves.
engine::Routine ShopkeeperBot::SetAsideCarried() {
  doing_ = "setting a box aside";
  engine::Ref<BaseDeliveryBox> box = BotBody::Carried();
  if (!box) co_return;
  givenUp_.insert(box->uniqueId);
  const std::vector<BotFloorSpot> spots = BotFloorSpots::Aside(*object()->world(), BotBody::Player()->object());
  size_t at = 0;
  reached_ = false;
  for (; at < spots.size() && at < kAsideTries && !Stopped(); ++at) {
    co_await Walk(spots[at].position, 0.25f, false);
    if (Stopped()) co_return;
    if (reached_) break;
  }
  if (!reached_) {
    engine::Log::Warning("shopkeeper bot: no place aside can be walked to; the box is set down where the bot stands");
  } else {
    char where[96];
    std::snprintf(where, sizeof where, "shopkeeper bot: setting a box aside at (%.2f, %.2f)", spots[at].position.x,
                  spots[at].position.z);
    engine::Log::Info(where);
    // Face the wall, looking down a little, and toss the box against it: it stays at its foot.
    const engine::Vector3 wall = engine::math::Euler({0, spots[at].yaw, 0}) * engine::Vector3(0, 0, 1);
    const engine::Vector3 look = BotBody::Eye() + wall * 2.0f - engine::Vector3(0, 1.0f, 0);
    double waited = 0;
    while (!Stopped() && BotAimer::Step(*hands_, Dt(), look) > 2.0f && waited < 3) {
      waited += Dt();
      co_await engine::NextFrame();
    }
    hands_->Look(0, 0);
  }
  hands_->Press("Drop");
  co_await engine::NextFrame();
  hands_->Release("Drop");
  co_await Pause(0.5);
  doing_ = "stocking";
}

// --- prices ---

engine::Routine ShopkeeperBot::SetPrice() {
  doing_ = "pricing";
  MarketManager* hub = MarketManager::instance;
  if (!hub || !hub->so || !hub->priceSlider) co_return;
  engine::Ref<engine::Object> panel = hub->pricePanel.get();
  const ProductDataSO& product = *hub->so;
  engine::ui::Slider& slider = *hub->priceSlider;
  // A little above the market, if the energy for it is there; the market price otherwise.
  float target = std::round((product.marketPrice * 1.05f + 0.1f) * 10.0f) / 10.0f;
  target = std::min(target, slider.maxValue());
  const int energy = PricePanelRules::RequiredBoost(target, product.marketPrice, slider.maxValue(),
                                                    product.maxPriceBoostAmount, product.playerUsedBoostAmount);
  if (energy > hub->playerEnergy) target = product.marketPrice;
  for (int taps = 0; taps < 80 && !Stopped(); ++taps) {
    const float diff = target - slider.value();
    if (std::fabs(diff) < 0.05f) break;
    const char* step = diff >= 1 ? "Plus1" : diff > 0 ? "Plus01" : diff <= -1 ? "Minus1" : "Minus01";
    engine::ui::Button* stepButton = BotScreen::FindButton(panel.get(), step);
    co_await TapButton(stepButton, "a price step button");
  }
  engine::ui::Button* confirm = BotScreen::FindButton(panel.get(), "ConfirmButton");
  co_await TapButton(confirm, "the price panel's confirm button");
  const std::function<bool()> closed = [panel] { return !BotScreen::Shown(panel.get()); };
  co_await WaitFor(closed, 10, "the price panel does not close");
  doing_ = "stocking";
}

}  // namespace game
