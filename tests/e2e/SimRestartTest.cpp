// The shopkeeper bot's game cut short in the middle of a business day (the process ends at
// a given game second, with customers at the counter and in the shop) and started again on
// the same data folder: the customers come back with their goods, and the next day's checks
// (every item that was in the shop is in it or sold) pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

TEST(SimRestartTest, ABotGameCutMidDayPlaysOnAndTheNextDayPassesItsChecks) {
  for (int cut : {230, 300}) {
    SCOPED_TRACE("cut at " + std::to_string(cut) + " s");
    const fs::path dir = e2e::FreshFolder("restart-" + std::to_string(cut));
    int code = -1;
    e2e::RunSim(dir, "--seed 3 --bot --days 1000 --seconds " + std::to_string(cut), code);
    std::ifstream queueFile(dir / "MobileStore" / "CounterCustomerData.json");
    const nlohmann::json queue = nlohmann::json::parse(queueFile, nullptr, false);
    ASSERT_TRUE(queue.is_object());
    ASSERT_FALSE(queue["counterCustomerList"].empty()) << "customers were left at the counter";

    const nlohmann::json r = e2e::RunSim(dir, "--seed 4 --bot --days 1", code);
    ASSERT_TRUE(r.is_object());
    const auto& bot = r["bot"];
    EXPECT_EQ(code, 0) << bot.dump(2);
    ASSERT_EQ(bot["days"].size(), 1u) << bot.dump(2);
    EXPECT_EQ(bot["days"][0]["checks"], "passed") << bot["days"][0].dump(2);
    const std::string check = std::string("'") + WS_SIM_PATH + "' check-save --data-dir '" + dir.string() + "' > /dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0);
    fs::remove_all(dir);
  }
}
