// An order from the computer as a player places it: walk to the computer, open it, add
// two boxes of dog food and a box of pet food, buy, close, skip the first countdown with
// energy, see the boxes at the kerb, walk out of the door to them and pick one up. Then the game is closed with the pet food still on
// its way and started again later on the same data folder: it arrives with the time it had
// left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SimRun.h"
#include "data/DeliveryDueTime.h"
#include "engine/platform/WallClock.h"

namespace fs = std::filesystem;

namespace {

const char* kStart = "2026-03-02T09:00:00";

// Seconds from `iso` to the due time `due` (both wall-clock texts of the game).
double SecondsUntil(const std::string& due, const std::string& iso) {
  const auto d = game::DeliveryDueTime::Parse(due);
  const auto t = engine::WallClock::ParseIso(iso);
  return d && t ? d->SecondsSince(*t) : -1e9;
}

TEST(SimOrderingTest, AnOrderArrivesAtTheKerbAndOneLeftPendingArrivesLaterWithTheTimeItHad) {
  const fs::path dir = e2e::FreshFolder("ordering");
  int code = 0;
  const std::string script = e2e::Script("order_and_wait.txt");
  const nlohmann::json r = e2e::RunSim(dir, std::string("--now ") + kStart + " --seconds 19 --input '" + script + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  const auto& ordering = r["ordering"];
  EXPECT_FLOAT_EQ(r["cash"].get<float>(), 300 - 50) << "$50.40 of goods charged as $50";
  EXPECT_FLOAT_EQ(ordering["cart"]["supplyCost"].get<float>(), 50.4f);
  EXPECT_FALSE(ordering["cart"]["open"].get<bool>()) << "the screen was closed";
  ASSERT_EQ(ordering["delivered"].size(), 2u) << "two boxes of dog food at the kerb";
  EXPECT_EQ(ordering["delivered"][0]["product"], "DP_2");
  EXPECT_GT(ordering["delivered"][1]["position"][1].get<double>(), 0.2) << "the second box lies on the first";
  EXPECT_EQ(r["energy"], 20 - 2) << "the dog food's skip price";
  EXPECT_EQ(r["player"]["carrying"], "Box_DogFood") << "the player walked out to the kerb and took a box";
  EXPECT_LT(r["player"]["position"][2].get<double>(), -5.2) << "outside the shop";
  ASSERT_EQ(ordering["pending"].size(), 1u) << "the pet food is still on its way";
  EXPECT_EQ(ordering["pending"][0]["product"], "DP_3");
  const std::string due = ordering["pending"][0]["due"];
  EXPECT_TRUE(ordering["countdown"]["running"].get<bool>());

  // Closed now, started again when the pet food has 20 seconds left: it arrives after them,
  // counted from the moment the store is restored.
  const double reached = r["store_reached_at"].get<double>();
  engine::DateTime later = *game::DeliveryDueTime::Parse(due);
  later = later.AddSeconds(-20 - reached);
  const std::string now = engine::WallClock::FormatIso(later);
  for (const auto& [seconds, arrived] : {std::pair{12.0, false}, std::pair{24.0, true}}) {
    SCOPED_TRACE(seconds);
    const fs::path again = e2e::FreshFolder(std::string("ordering-again-") + std::to_string(static_cast<int>(seconds)));
    fs::copy(dir, again, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const nlohmann::json r2 =
        e2e::RunSim(again, "--now " + now + " --seconds " + std::to_string(seconds), code);
    ASSERT_EQ(code, 0);
    const auto& o2 = r2["ordering"];
    EXPECT_EQ(o2["delivered"].size(), arrived ? 3u : 2u);
    EXPECT_EQ(o2["pending"].size(), arrived ? 0u : 1u);
    if (!arrived) {
      ASSERT_EQ(o2["pending"].size(), 1u);
      // The file keeps whole seconds, and so does --now.
      EXPECT_NEAR(SecondsUntil(o2["pending"][0]["due"], now), SecondsUntil(due, now), 1.0) << "due as it was";
    }
    fs::remove_all(again);
  }
  fs::remove_all(dir);
}

}  // namespace
