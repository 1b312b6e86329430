// The shopkeeper bot's furniture: a bought piece is carried in in its box and opened; the
// bot sizes the shop's floor up for it, turns it with the turn buttons and walks it to a
// spot until it shows it fits; then it is put down with the place button.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/BotAimer.h"
#include "bot/BotBody.h"
#include "bot/BotFloorSpots.h"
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
#include "player/Inventory.h"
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

// The player's own body, whose colliders are never in the way of a spot it walks away from.
const engine::Object* PlayerBody() {
  MarketManager* hub = MarketManager::instance;
  const engine::Transform* t = hub && hub->playerInventory ? hub->playerInventory->transform() : nullptr;
  while (t && t->parent()) t = t->parent();
  return t ? t->object() : nullptr;
}

// The quarter turns (left is +90 degrees) that take a piece from `from` to `to` degrees.
int QuarterTurns(float from, float to) {
  int turns = static_cast<int>(std::lround((to - from) / 90.0f)) % 4;
  if (turns > 2) turns -= 4;
  if (turns < -1) turns += 4;
  return turns;
}

}  // namespace

BaseDeliveryBox* ShopkeeperBot::FurnitureBoxToPlace() const {
  const StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store) return nullptr;
  for (const auto& box : store->spawnDeliveryBoxesList)
    if (box && dynamic_cast<FurnitureDeliveryBox*>(box.get()) && !givenUp_.count(box->uniqueId) && !outOfReach_.count(box->uniqueId) &&
        !Covered(*box, *store) && Resting(*box))
      return box.get();
  return nullptr;
}

engine::Routine ShopkeeperBot::PlaceFurniture(BaseDeliveryBox* fetch) {
  engine::Ref<BaseDeliveryBox> box = fetch;
  const std::string id = box ? box->uniqueId : std::string();
  co_await FetchBox(box.get());
  if (Stopped() || !box || BotBody::Carried() != box.get()) co_return;  // out of reach for now
  doing_ = "opening a furniture box";
  engine::Ref<engine::Object> hud = object()->world()->Find("PlayerHud");
  co_await TapButton(BotScreen::FindButton(hud.get(), "OpenBoxButton"), "the open-box button");
  co_await WaitFor([] { return Lifted() != nullptr; }, kOpenSeconds, "the piece does not come out of its box");
  if (Stopped()) co_return;
  doing_ = "placing a piece of furniture";
  // The shop is sized up once, with the piece in the hands: the spots worth walking to.
  std::vector<BotFloorSpot> spots;
  if (FurnitureManager* piece = Lifted()) spots = BotFloorSpots::For(*object()->world(), *piece, PlayerBody());
  for (size_t i = 0; i < spots.size(); ++i) {
    const BotFloorSpot spot = spots[i];
    co_await TurnPiece(spot.yaw);
    if (Stopped() || !Lifted()) co_return;
    // From in front of the piece first, looking at its back; then from its sides.
    const engine::Vector3 back = engine::math::Euler({0, spot.yaw, 0}) * engine::Vector3(0, 0, -1);
    const engine::Vector3 side{back.z, 0, -back.x};
    for (const engine::Vector3 facing : {back, side, -side}) {
      co_await TryPlaceAt(spot.position, facing);
      if (Stopped() || !Lifted()) co_return;
    }
  }
  // Nowhere fits: the piece stays lifted and the day cannot go on as a player's would.
  givenUp_.insert(id);
  Fail(doing_ + ": no free spot in the shop takes the piece");
}

engine::Routine ShopkeeperBot::TurnPiece(float yaw) {
  engine::Ref<engine::Object> hud = object()->world()->Find("PlayerHud");
  for (int tries = 0; tries < 4 && !Stopped(); ++tries) {
    FurnitureManager* piece = Lifted();
    if (!piece) co_return;
    const int turns = QuarterTurns(piece->Yaw(), yaw);
    if (turns == 0) co_return;
    co_await TapButton(BotScreen::FindButton(hud.get(), turns > 0 ? "RotateLeftButton" : "RotateRightButton"),
                       turns > 0 ? "the turn-left button" : "the turn-right button");
    // The buttons wait for the turn; so does the bot.
    co_await WaitFor([] { return !Lifted() || !Lifted()->IsTurning(); }, 2, "the piece does not finish its turn");
  }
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
