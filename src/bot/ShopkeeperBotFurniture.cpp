// The shopkeeper bot's furniture: a bought piece is carried in in its box, opened, and
// walked about with until it shows it fits; then it is put down with the place button.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/BotAimer.h"
#include "bot/BotBody.h"
#include "bot/BotScreen.h"
#include "bot/ShopkeeperBot.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "fixtures/FurnitureManager.h"
#include "fixtures/ObjectMoveHelper.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

constexpr double kOpenSeconds = 3;   // longest the piece may take to come out of its box
constexpr double kVerdictWait = 0.6; // the fit verdict waits for the navigation mesh
constexpr float kTurnSettled = 1.5f;

FurnitureManager* Lifted() {
  MarketManager* hub = MarketManager::instance;
  FurnitureManager* piece = hub ? hub->furnitureInteract.get() : nullptr;
  return piece && piece->IsLifted() ? piece : nullptr;
}

// Where a piece may go, nearest the shop's middle row first: a grid over the shop floor,
// each spot with the four ways the bot may face while holding the piece there.
std::vector<engine::Vector3> Spots() {
  std::vector<engine::Vector3> spots;
  for (float z = 3.5f; z >= -3.0f; z -= 1.0f)
    for (float x : {0.0f, -1.5f, 1.5f, -3.0f, 3.0f, -0.75f, 0.75f, -2.25f, 2.25f}) spots.push_back({x, 0, z});
  return spots;
}

}  // namespace

BaseDeliveryBox* ShopkeeperBot::FurnitureBoxToPlace() const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store) return nullptr;
  for (const auto& box : store->spawnDeliveryBoxesList)
    if (box && dynamic_cast<FurnitureDeliveryBox*>(box.get()) && !givenUp_.count(box->uniqueId)) return box.get();
  return nullptr;
}

engine::Routine ShopkeeperBot::PlaceFurniture(BaseDeliveryBox* fetch) {
  engine::Ref<BaseDeliveryBox> box = fetch;
  const std::string id = box ? box->uniqueId : std::string();
  co_await FetchBox(box.get());
  if (Stopped()) co_return;
  doing_ = "opening a furniture box";
  engine::Ref<engine::Object> hud = object()->world()->Find("PlayerHud");
  co_await TapButton(BotScreen::FindButton(hud.get(), "OpenBoxButton"), "the open-box button");
  co_await WaitFor([] { return Lifted() != nullptr; }, kOpenSeconds, "the piece does not come out of its box");
  if (Stopped()) co_return;
  doing_ = "placing a piece of furniture";
  for (const engine::Vector3& spot : Spots()) {
    for (const engine::Vector3 facing : {engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, -1}, engine::Vector3{1, 0, 0},
                                         engine::Vector3{-1, 0, 0}}) {
      co_await TryPlaceAt(spot, facing);
      if (Stopped() || !Lifted()) co_return;
    }
  }
  // Nowhere fits: the piece stays lifted and the day cannot go on as a player's would.
  givenUp_.insert(id);
  Fail(doing_ + ": no free spot in the shop takes the piece");
}

engine::Routine ShopkeeperBot::TryPlaceAt(engine::Vector3 spot, engine::Vector3 facing) {
  FurnitureManager* piece = Lifted();
  if (!piece || !piece->objectMoveHelper) co_return;
  engine::Ref<ObjectMoveHelper> helper = piece->objectMoveHelper;
  // The piece floats a fixed reach ahead of the hands: stand that far behind the spot.
  const engine::Vector3 ahead = helper->FollowPosition() - BotBody::Feet();
  const float reach = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
  co_await Walk(spot - facing * reach, 0.2f, false);
  if (Stopped() || !reached_ || !helper) co_return;
  const engine::Vector3 eye = BotBody::Eye();
  const engine::Vector3 look = eye + facing * 5.0f;
  double waited = 0;
  while (!Stopped() && BotAimer::Step(*hands_, Dt(), look) > kTurnSettled && waited < 3) {
    waited += Dt();
    co_await engine::NextFrame();
  }
  hands_->Look(0, 0);
  co_await Pause(kVerdictWait);
  if (Stopped() || !helper || !helper->IsPlaceable) co_return;
  engine::Ref<engine::Object> hud = object()->world()->Find("PlayerHud");
  co_await TapButton(BotScreen::FindButton(hud.get(), "PlaceButton"), "the place button");
  // The place button settles the verdict afresh against the navigation mesh, and may still
  // refuse a spot that would cut a route: then the next spot is tried.
  co_await Pause(0.3);
  if (Stopped()) co_return;
  if (Lifted()) engine::Log::Info("shopkeeper bot: the place button refused the spot; trying elsewhere");
  else engine::Log::Info("shopkeeper bot: placed a piece of furniture");
}

}  // namespace game
