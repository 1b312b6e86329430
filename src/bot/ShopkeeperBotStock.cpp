// The shopkeeper bot's stock work: ordering on the computer, carrying boxes in, filling the
// cabinets, pricing, binning the empty boxes.
#include <algorithm>
#include <cmath>

#include "bot/BotAimer.h"
#include "bot/BotBody.h"
#include "bot/BotOrderPlan.h"
#include "bot/BotScreen.h"
#include "bot/ShopkeeperBot.h"
#include "content/store/StoreNames.h"
#include "data/SharedGameData.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/BaseProduct.h"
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
    if (!box || IsFurnitureBox(*box) || givenUp_.count(box->uniqueId)) continue;
    if (!box->IsEmpty() && !CabinetFor(*box)) continue;
    if (Covered(*box, *store)) continue;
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
      else if (carried) {
        // Nowhere to put the rest: set the box down and leave it for another day.
        givenUp_.insert(carried->uniqueId);
        hands_->Press("Drop");
        co_await engine::NextFrame();
        hands_->Release("Drop");
        co_await Pause(0.5);
      }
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
    if (!DeliveriesComing()) co_return;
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
  // From the side the bot comes from first; a box against a wall or a shelf is reached from
  // whichever side is free.
  const engine::Vector3 at = box->transform()->position();
  const engine::Vector3 near = StandBefore(at, BotBody::Feet(), 0.85f);
  std::vector<engine::Vector3> stands;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785398f;
    stands.push_back({at.x + 0.85f * std::cos(a), 0, at.z + 0.85f * std::sin(a)});
  }
  std::sort(stands.begin(), stands.end(), [&](const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(a - near) < glm::length(b - near);
  });
  aimed_ = false;
  for (size_t i = 0; i < stands.size() && !aimed_ && !Stopped() && box; ++i) {
    const bool last = i + 1 == stands.size();
    co_await Walk(stands[i], 0.25f, last);
    if (!reached_) continue;
    co_await AimAt(target.get(), {0, 0, 0}, last);
  }
  if (Stopped() || !box) co_return;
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
