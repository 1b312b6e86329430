// The shopkeeper bot's business day: from the morning to the summary and the next day.
#include <chrono>

#include "bot/BotBody.h"
#include "bot/BotDayChecks.h"
#include "bot/BotScreen.h"
#include "bot/ShopkeeperBot.h"
#include "content/store/StoreNames.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "customers/CustomerSpawner.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"
#include "store/ShopSignInteractable.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// Plays one shop day at a time as a chain of coroutines, each waiting for the one it starts. Play
// repeats PlayDay until enough days are recorded or the bot stops; PlayDay waits for a usable
// store, takes the opening figures into ledger_, stocks, orders, opens, serves and closes. The
// stock and counter routines add to the same ledger_, and CloseDay has it checked and appends the
// result to days_, which is the count Play loops on. Failures travel through Stopped() rather than
// return values, so it is tested again after awaits.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr double kSummarySeconds = 300;  // game seconds the last customers may take to leave

// Who keeps the day from closing, for the failure's reason.
std::string CustomersLeft() {
  MarketManager* hub = MarketManager::instance;
  if (!hub) return "no store";
  const int inShop = hub->customerSpawner ? hub->customerSpawner->CustomerWentToshopCount() : 0;
  const bool atCounter = hub->cashOutCounter && hub->cashOutCounter->HasCustomerAtCounter();
  return std::to_string(inShop) + " customers in the shop, " + (atCounter ? "some" : "none") + " at the counter, " +
         "summary button " + (BotScreen::Shown(hub->dayEndButton.get()) ? "shown" : "hidden");
}

bool StoreRunning(engine::World* world) {
  MarketManager* hub = MarketManager::instance;
  StoreHandler* store = StoreHandler::Current(world);
  return hub && store && store->IsStoreReady() && hub->gameClockHandler && BotBody::Present() && BotBody::CanWalk();
}

}  // namespace

engine::Routine ShopkeeperBot::Play() {
  while (!Stopped() && daysPlayed() < daysToPlay) co_await PlayDay();
  // A failure or a hand-back leaves finished_ false, so callers can tell a completed run from one
  // cut short.
  if (!failed() && !handedBack_) {
    finished_ = true;
    hands_->LetGo();
    doing_ = "done";
    engine::Log::Info("shopkeeper bot: " + std::to_string(daysPlayed()) + " days played");
  }
}

engine::Routine ShopkeeperBot::WaitForStore() {
  doing_ = "waiting for the shop";
  engine::World* world = object()->world();
  // This wait has no time limit, unlike WaitFor: a store that never becomes ready holds the bot
  // here without a failure.
  auto running = [world] { return StoreRunning(world); };
  co_await engine::WaitUntil(running);
  co_await Pause(0.5);  // the black cover fades as the player looks about
}

// Dereferences the hub and the store unchecked, so it may run only once WaitForStore has seen
// both. It must also come before any stocking or buying, or the opening cash and stock would
// already include the day's own changes.
void ShopkeeperBot::BeginLedger() {
  MarketManager* hub = MarketManager::instance;
  ledger_ = BotDayLedger{};
  ledger_.day = hub->currentDay;
  ledger_.startCash = hub->playerCash;
  ledger_.startStock = BotStockCount::Of(*StoreHandler::Current(object()->world()));
  ledger_.startGameTime = object()->world()->time().time;
  // A steady clock has no meaningful zero; only the difference from the reading CloseDay takes
  // later is of use.
  ledger_.startWallTime = WallSeconds();
  ledger_.startErrors = engine::Log::ErrorCount();
  ledger_.startWatchdog = BotStockCount::WatchdogInterventions();
  ledger_.startRefused = CustomerSpawner::instance ? CustomerSpawner::instance->RefusedCount() : 0;
}

engine::Routine ShopkeeperBot::PlayDay() {
  co_await WaitForStore();
  if (Stopped()) co_return;
  BeginLedger();
  engine::Log::Info("shopkeeper bot: day " + std::to_string(ledger_.day) + " begins with $" +
                    std::to_string(ledger_.startCash));
  // Boxes set aside on other days are worth another look: sales have made room since.
  givenUp_.clear();
  outOfReach_.clear();
  co_await StockShelves();  // what is left from yesterday first
  co_await OrderStock();
  // This pass also waits for pending deliveries, so the order just placed is normally on the
  // shelves before the shop opens.
  co_await StockShelves();
  co_await OpenShop();
  if (Stopped()) co_return;
  co_await MindTheShop();
  if (Stopped()) co_return;
  co_await CloseDay();
}

engine::Routine ShopkeeperBot::OpenShop() {
  MarketManager* hub = MarketManager::instance;
  ShopSignInteractable* sign = hub ? hub->shopSignInteractable.get() : nullptr;
  if (!sign || sign->isShopOpen) co_return;
  doing_ = "opening the shop";
  engine::Ref<engine::Object> target = sign->object();
  const engine::Vector3 at = sign->transform()->position();
  // The stand is on the floor, 0.9 towards +Z from the sign: a sign at z = -5 gives z = -4.1.
  co_await Use(target.get(), {at.x, 0, at.z + 0.9f});
  if (Stopped()) co_return;
  co_await Pause(0.5);
  if (!sign->isShopOpen) Fail("opening the shop: the sign was used but the shop is still closed");
}

engine::Routine ShopkeeperBot::CloseDay() {
  doing_ = "closing the day";
  MarketManager* hub = MarketManager::instance;
  if (!hub) co_return;
  engine::Ref<engine::Object> button = hub->dayEndButton.get();
  engine::Ref<engine::Object> panel = hub->dayEndPanel.get();
  // The summary opens once the last customers have gone; until then the button is refused.
  double waited = 0;
  while (!Stopped() && !BotScreen::Shown(panel.get())) {
    // Only the one-second pauses are counted, not the time spent tapping: after 300 passes waited
    // equals the limit and the loop goes on, and the pass after 301 fails.
    if (waited > kSummarySeconds) {
      Fail("closing the day: the summary does not open (" + CustomersLeft() + ")");
      co_return;
    }
    if (BotScreen::Shown(button.get())) {
      engine::ui::Button* summary = button->GetComponent<engine::ui::Button>();
      co_await TapButton(summary, "the day's summary button");
    }
    co_await Pause(1.0);
    waited += 1.0;
  }
  if (Stopped()) co_return;
  const BotDayResult result = BotDayChecks::Run(ledger_, *object()->world(), WallSeconds());
  // Recorded before the verdict is looked at, so a failed day still counts in daysPlayed() and
  // reaches onDayChecked.
  days_.push_back(result.entry);
  if (onDayChecked) onDayChecked(result.entry);
  if (!result.ok()) {
    Fail("day " + std::to_string(ledger_.day) + ": " + result.failures.front());
    co_return;
  }
  if (summarySeconds > 0) co_await Pause(summarySeconds);
  engine::ui::Button* next = BotScreen::FindButton(panel.get(), "StartNewDayButton");
  // Tapped after the last day too, so the game is left in a new day when Play finishes.
  co_await TapButton(next, "the next day's button");
  const std::function<bool()> closed = [panel] { return !BotScreen::Shown(panel.get()); };
  co_await WaitFor(closed, 10, "the summary does not close");
}

}  // namespace game
