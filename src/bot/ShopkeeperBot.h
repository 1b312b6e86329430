#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/BotDayLedger.h"
#include "bot/BotHands.h"
#include "bot/BotWalker.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class BaseCabinet;
class BaseDeliveryBox;
class CashOutManager;
class StoreHandler;

// A shopkeeper that plays whole business days through the input a player has: it walks
// with the movement axes along navigation paths, turns the view with the look axes until
// the aim rests on what it wants, presses and holds Interact, and taps panel buttons where
// they are drawn. It never writes game state, so whatever stops it is a fault of the game.
//
// Each day it orders what runs low on the computer, carries the boxes in from the kerb,
// fills the cabinets, prices new products a little above the market, bins the empty boxes,
// opens the shop, runs to the day's end, opens the summary, checks the day (BotDayChecks)
// and starts the next one.
//
//   ShopkeeperBot* bot = ShopkeeperBot::Start(world, 5);  // five days, then it rests
//   ... step the world ...
//   if (bot->failed()) report(bot->failure());
//   bot->HandBack();  // the player takes over: nothing stays held
class ShopkeeperBot : public engine::ComponentT<ShopkeeperBot> {
 public:
  static ShopkeeperBot* Start(engine::World& world, int days);

  int daysToPlay = 1;
  // In the window: the player's own key or mouse button takes control back.
  bool handBackOnPlayerInput = false;
  // Game seconds the day's summary stays up before the next day (so that a watcher can read it).
  float summarySeconds = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool finished() const { return finished_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  int daysPlayed() const { return static_cast<int>(days_.size()); }
  // One entry per day checked (see BotDayChecks).
  const nlohmann::ordered_json& days() const { return days_; }
  // What the bot is doing now, in a few words.
  const std::string& doing() const { return doing_; }
  // Stops the bot: every axis at rest, every button let go, no more input from it.
  void HandBack();
  bool handedBack() const { return handedBack_; }
  // Called with each day's entry as soon as it is checked.
  std::function<void(const nlohmann::ordered_json&)> onDayChecked;

 private:
  // --- the day ---
  engine::Routine Play();
  engine::Routine PlayDay();
  engine::Routine WaitForStore();
  engine::Routine OpenShop();
  engine::Routine CloseDay();
  void BeginLedger();

  // --- the counter (ShopkeeperBotCounter.cpp) ---
  // Serves every customer who comes to the counter until the day is over and the shop empty.
  engine::Routine MindTheShop();
  engine::Routine StepBehindCounter();
  engine::Routine LeaveCounter();
  engine::Routine ServeCustomer();
  engine::Routine TakePayment(CashOutManager* counter, float bill);
  bool CustomersWaiting() const;

  // --- stock ---
  engine::Routine OrderStock();
  engine::Routine StockShelves();
  engine::Routine FetchBox(BaseDeliveryBox* box);
  engine::Routine FillFromCarried();
  engine::Routine FillCabinet(BaseCabinet* cabinet);
  engine::Routine BinCarried();
  engine::Routine SetAsideCarried();
  std::vector<engine::Vector3> StandsToTake(const BaseDeliveryBox& box) const;
  bool WayClear(const engine::Vector3& from, const engine::Vector3& stand, const BaseDeliveryBox& box,
                const StoreHandler& store) const;
  static bool BodyFits(const engine::Vector3& floor, const BaseDeliveryBox& box);
  static bool InThePile(const engine::Vector3& stand, const BaseDeliveryBox& box, const StoreHandler& store);
  engine::Routine SetPrice();
  BaseDeliveryBox* NextBoxToWork() const;
  // A box with another lying on top of it: the aim finds the top one first, so it waits.
  static bool Covered(const BaseDeliveryBox& box, const StoreHandler& store);
  static bool Resting(const BaseDeliveryBox& box);
  BaseCabinet* CabinetFor(const BaseDeliveryBox& box) const;
  bool DeliveriesComing() const;
  // A box just delivered is still on its way down onto the heap.
  bool BoxesFalling() const;

  // --- furniture (ShopkeeperBotFurniture.cpp) ---
  // Carries in a furniture box from the kerb, opens it and puts the piece down where it fits.
  engine::Routine PlaceFurniture(BaseDeliveryBox* box);
  engine::Routine TryPlaceAt(engine::Vector3 spot, engine::Vector3 facing);
  // Quarter turns of the lifted piece with the turn buttons until it faces `yaw` degrees.
  engine::Routine TurnPiece(float yaw);
  BaseDeliveryBox* FurnitureBoxToPlace() const;

  // --- the body ---
  // Without `required`, a walk or an aim that cannot be done only clears `reached_` or
  // `aimed_`, so that the caller can try from elsewhere (a customer may stand in the way).
  engine::Routine Walk(engine::Vector3 goal, float arrive, bool required = true);
  //
  // Routines take only plain values (pointers, numbers, texts that outlive them): a value
  // with a destructor made for the call would be a temporary of the awaiting expression,
  // which the compiler's coroutines do not always destroy exactly once. Each routine holds
  // what it is given in a Ref of its own from its first line.
  engine::Routine AimAt(engine::Object* target, engine::Vector3 offset = {0, 0, 0}, bool required = true);
  engine::Routine Use(engine::Object* target, engine::Vector3 stand);
  engine::Routine TapButton(engine::ui::Button* button, const char* what);
  engine::Routine Pause(double seconds);
  // Waits until `done` holds, at most `seconds` of game time; then fails with `what`.
  engine::Routine WaitFor(const std::function<bool()>& done, double seconds, const char* what);
  void Fail(const std::string& reason);
  bool Stopped() const { return failed() || handedBack_ || finished_; }
  float Dt() const;

  std::shared_ptr<BotHands> hands_;
  BotWalker walker_;
  BotDayLedger ledger_;
  nlohmann::ordered_json days_ = nlohmann::ordered_json::array();
  std::set<std::string> givenUp_;  // boxes left where they lie (no cabinet has room)
  std::set<std::string> outOfReach_;  // boxes nobody can stand to, until a box is taken up
  std::string failure_;
  std::string doing_;
  std::string told_;  // what the log was last told the bot is doing
  bool finished_ = false;
  bool handedBack_ = false;
  bool reached_ = false;
  bool aimed_ = false;
};

}  // namespace game
