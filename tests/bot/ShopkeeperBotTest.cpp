// The bot in the window hands control back to the player: a key or a mouse button of the
// player's own stops it at once, with nothing left held or moving.
#include <gtest/gtest.h>

#include "bot/ShopkeeperBot.h"
#include "engine/input/Input.h"
#include "store/StockScene.h"

namespace game::testing {

namespace {

class ShopkeeperBotTest : public StockScene {};

TEST_F(ShopkeeperBotTest, APlayersKeyOrMouseButtonTakesControlBack) {
  Open("stock_boxes");
  engine::Input& input = world->System<engine::Input>();
  struct Row {
    const char* what;
    void (*touch)(engine::Input&);
  };
  const Row rows[] = {
      {"a key", [](engine::Input& in) { in.KeyDown("W"); }},
      {"the right mouse button", [](engine::Input& in) { in.MouseButtonDown(1, 600, 300); }},
  };
  for (const Row& row : rows) {
    ShopkeeperBot* bot = ShopkeeperBot::Start(*world, 1);
    bot->handBackOnPlayerInput = true;
    // The bot sets out for the box of dog food: it walks and turns.
    ASSERT_TRUE(RunUntil(600, [&] { return input.GetAxis("Vertical") != 0 || input.GetAxis("Horizontal") != 0; }))
        << row.what << ": " << bot->doing();
    row.touch(input);
    Step(2);
    EXPECT_TRUE(bot->handedBack()) << row.what;
    EXPECT_FALSE(bot->failed()) << bot->failure();
    input.KeyUp("W");
    input.MouseButtonUp(1, 600, 300);
    Step(2);
    EXPECT_EQ(input.GetAxis("Vertical"), 0) << row.what;
    EXPECT_EQ(input.GetAxis("Horizontal"), 0) << row.what;
    EXPECT_EQ(input.GetAxis("Mouse X"), 0) << row.what;
    EXPECT_FALSE(input.GetButton("Interact")) << row.what;
    const engine::Vector3 at = player->transform()->position();
    Step(30);
    EXPECT_LT(glm::length(player->transform()->position() - at), 0.01f) << row.what << ": the body still moves";
    world->Destroy(bot->object());
    Step(1);
  }
}

}  // namespace

}  // namespace game::testing
