#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

struct BotDayLedger;

struct BotDayResult {
  nlohmann::ordered_json entry;       // the day's report entry, with its checks
  std::vector<std::string> failures;  // why a check failed; empty when all passed
  bool ok() const { return failures.empty(); }
};

// The checks at the end of a business day, run while its summary is shown:
// - money: the cash equals the day's start plus what customers paid, minus what the cart
//   really charged and any other cash spent, to the cent; the summary's own tallies agree
//   with the bot's book (the supply cost is the exact cart totals, the other cost the
//   extra change, which does not leave the cash);
// - items: what was in the shop in the morning plus what came in equals what is there now
//   plus what was sold, product by product;
// - the day: it ended, and no customer is left at the counter;
// - saves: the save checker finds every file sound, and the loader reading the folder back
//   brings back the same stock, boxes, prices and cash.
// The entry holds the figures the run report lists for the day.
class BotDayChecks {
 public:
  static BotDayResult Run(const BotDayLedger& ledger, engine::World& world, double wallNow);
};

}  // namespace game
