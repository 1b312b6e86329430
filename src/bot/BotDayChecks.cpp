/*
 * Compares the bot's ledger with the hub, the counted stock and the save folder at the end of a
 * day, then builds the day's report entry. Each check appends readable lines to one shared failure
 * list and never stops the others, so a single run reports every mismatch it finds. Only a missing
 * hub or store ends the run early. The entry is built after the checks, and its verdict comes from
 * that list.
 */
#include "bot/BotDayChecks.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "bot/BotDayLedger.h"
#include "bot/BotSaveReadBack.h"
#include "bot/BotStockCount.h"
#include "data/EnumNames.h"
#include "data/SaveChecker.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/JsonRecord.h"
#include "customers/CustomerSpawner.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// The sign is printed apart from the digits because integer division would lose it: -5 cents
// divides to 0 dollars, yet prints as "-$0.05".
std::string Money(long long cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%s$%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100, std::llabs(cents) % 100);
  return text;
}

void CheckMoney(const BotDayLedger& l, const MarketManager& hub, std::vector<std::string>& out) {
  const long long cash = Cents(hub.playerCash);
  // Both sides are whole cents, so the comparison is exact and needs no tolerance.
  if (cash != l.ExpectedCashCents())
    out.push_back("money: the cash is " + Money(cash) + ", the day began with " + Money(Cents(l.startCash)) + ", took " +
                  Money(Cents(l.paid)) + ", was charged " + Money(Cents(l.charged)) + " and spent " +
                  Money(Cents(l.otherSpent)) + ": " + Money(l.ExpectedCashCents()) + " expected");
  // Compares one of the summary's figures with the bot's own, both rounded to cents first, and
  // names the figure in the failure.
  auto tally = [&](const char* name, float hubValue, float botValue) {
    if (Cents(hubValue) != Cents(botValue))
      out.push_back(std::string("money: the summary's ") + name + " is " + Money(Cents(hubValue)) + ", the bot booked " +
                    Money(Cents(botValue)));
  };
  tally("supply cost", hub.supplyCostValue, l.supplyBooked);
  tally("income", hub.incomeValue, l.paid);
  tally("other cost", hub.otherCostValue, l.extraChange);
  if (hub.satisfiedCustomer != l.servedCustomers)
    out.push_back("customers: the summary counts " + std::to_string(hub.satisfiedCustomer) + " served, the bot served " +
                  std::to_string(l.servedCustomers));
}

void CheckItems(const BotDayLedger& l, const BotStockCount& now, std::vector<std::string>& out) {
  std::map<Product_Type, int> before = l.startStock.Total(), after = now.Total();
  std::map<Product_Type, int> all = before;
  // Adding zero creates a missing key without changing a count, so a product absent in the morning
  // still gets its turn in the loop below.
  for (const auto& [t, n] : after) all[t] += 0;
  for (const auto& [t, n] : l.ordered) all[t] += 0;
  for (const auto& [type, unused] : all) {
    // The maps are const, so operator[] is not available; a product without an entry counts as 0.
    const auto get = [type = type](const std::map<Product_Type, int>& m) {
      auto it = m.find(type);
      return it == m.end() ? 0 : it->second;
    };
    // With 10 in the morning and 5 bought, 12 left and 3 sold balance at 15 on both sides; 11 left
    // would be reported.
    const int in = get(before) + get(l.ordered), left = get(after) + get(l.sold);
    if (in != left)
      out.push_back("items: " + std::string(EnumName(type)) + ": " + std::to_string(get(before)) + " in the morning and " +
                    std::to_string(get(l.ordered)) + " bought, but " + std::to_string(get(after)) + " in the shop and " +
                    std::to_string(get(l.sold)) + " sold");
  }
}

void CheckFurniture(const BotDayLedger& l, const BotStockCount& now, std::vector<std::string>& out) {
  // A piece placed today left its box: boxes and pieces together are what the morning had
  // plus what was bought.
  const int expected = l.startStock.furnitureBoxes + l.startStock.furniturePieces + l.orderedFurniture;
  // Setting up a piece moves it from one count to the other: 3 boxes and 2 pieces become 2 and 3,
  // and the sum stays 5.
  const int now_ = now.furnitureBoxes + now.furniturePieces;
  if (now_ != expected)
    out.push_back("items: " + std::to_string(now.furnitureBoxes) + " furniture boxes in the shop or on their way and " +
                  std::to_string(now.furniturePieces) + " pieces standing, " + std::to_string(expected) + " expected");
}

void CheckSaves(engine::World& world, const StoreHandler& store, const MarketManager& hub, std::vector<std::string>& out) {
  // Saves still queued must reach the folder first, or the checks below would read older files.
  engine::SaveQueue::Shared().Flush();
  std::ostringstream checker;
  if (CheckSaveFolder(engine::AppPaths::DataFolder(), checker) != 0) {
    // Reading a corrupt file back would set it aside: the folder stays as the checker found it.
    out.push_back("saves: check-save: " + checker.str());
    return;
  }
  for (const std::string& d : BotSaveReadBack::Compare(world, store, hub)) out.push_back("saves: " + d);
}

// On Linux ru_maxrss is in KiB and is the peak of the whole process so far, so it never falls from
// one day to the next. -1 means it could not be read.
long PeakMemoryKiB() {
  rusage usage{};
  return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : -1;
}

nlohmann::ordered_json Entry(const BotDayLedger& l, const MarketManager& hub, const BotStockCount& now,
                             engine::World& world, double wallNow) {
  nlohmann::ordered_json e;
  e["day"] = l.day;
  e["customers_served"] = l.servedCustomers;
  const int refused = CustomerSpawner::instance ? CustomerSpawner::instance->RefusedCount() : 0;
  // The spawner's count runs on across days, so the morning's figure is taken off. With no spawner
  // the count reads 0, and the floor keeps a start of 7 from giving -7.
  e["customers_refused"] = std::max(0, refused - l.startRefused);
  e["income"] = engine::FloatForJson(hub.incomeValue);
  e["supply_cost"] = engine::FloatForJson(hub.supplyCostValue);
  e["other_cost"] = engine::FloatForJson(hub.otherCostValue);
  // This need not match the change in cash: the supply cost is the exact cart total rather than
  // the sum charged, and the other cost never left the cash.
  e["profit"] = engine::FloatForJson(hub.incomeValue - hub.supplyCostValue - hub.otherCostValue);
  e["cash"] = engine::FloatForJson(hub.playerCash);
  e["charged"] = engine::FloatForJson(l.charged);
  int shelves = 0, boxes = 0, held = 0;
  for (const auto& [t, n] : now.shelves) shelves += n;
  for (const auto& [t, n] : now.customers) held += n;
  for (const auto& [t, n] : now.boxes) boxes += n;
  e["stock"] = shelves;
  e["stock_in_boxes"] = boxes;
  e["with_customers"] = held;
  const StoreHandler* store = StoreHandler::Current(&world);
  e["boxes"] = store ? store->spawnDeliveryBoxesList.size() : 0;
  e["watchdog_interventions"] = BotStockCount::WatchdogInterventions() - l.startWatchdog;
  // Read after the checks have run, so error lines logged during them count towards this day.
  e["error_lines"] = engine::Log::ErrorCount() - l.startErrors;
  e["game_seconds"] = world.time().time - l.startGameTime;
  e["wall_seconds"] = wallNow - l.startWallTime;
  e["peak_memory_kib"] = PeakMemoryKiB();
  return e;
}

}  // namespace

BotDayResult BotDayChecks::Run(const BotDayLedger& ledger, engine::World& world, double wallNow) {
  BotDayResult result;
  MarketManager* hub = MarketManager::instance;
  StoreHandler* store = StoreHandler::Current(&world);
  // The result returned here carries the failure but no entry: `entry` stays a null JSON value,
  // without "checks" or "failures".
  if (!hub || !store) {
    result.failures.push_back("no store is running");
    return result;
  }
  // One count serves the item check, the furniture check and the entry, so their figures describe
  // the same moment.
  const BotStockCount now = BotStockCount::Of(*store);
  CheckMoney(ledger, *hub, result.failures);
  CheckItems(ledger, now, result.failures);
  CheckFurniture(ledger, now, result.failures);
  // A missing clock counts as a day that has not ended, whereas a missing counter or spawner below
  // counts as having no customers.
  if (!hub->gameClockHandler || !hub->gameClockHandler->IsDayEnded) result.failures.push_back("the day has not ended");
  if (hub->cashOutCounter && hub->cashOutCounter->HasCustomerAtCounter())
    result.failures.push_back("customers: the queue at the counter has not emptied");
  if (const int inShop = hub->customerSpawner ? hub->customerSpawner->CustomerWentToshopCount() : 0; inShop > 0)
    result.failures.push_back("customers: " + std::to_string(inShop) + " still in the shop");
  CheckSaves(world, *store, *hub, result.failures);
  result.entry = Entry(ledger, *hub, now, world, wallNow);
  // Made an array explicitly so that a day without failures writes [] and not null.
  nlohmann::ordered_json failures = nlohmann::ordered_json::array();
  for (const auto& f : result.failures) failures.push_back(f);
  // ok() only looks at whether the list is empty, so this must follow the last check that can add
  // to it.
  result.entry["checks"] = result.ok() ? "passed" : "failed";
  result.entry["failures"] = failures;
  return result;
}

}  // namespace game
