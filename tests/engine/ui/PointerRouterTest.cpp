// The pointer router hands a finger to the UI first and the rest to the game's input, for
// the window's touches and for scripts alike.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 1920 x 1080 screen with one button whose centre is at window pixel (300, 880), that is
// 200 pixels above the bottom edge.
class PointerRouterTest : public UiFixture {
 protected:
  void SetUp() override {
    world.System<Input>().SetScreenSize(1920, 1080);
    button = UIBuilder::TextButton(canvas, "Button", RectSpec::At({0, 0}, {200, 150}, {200, 100}), "Go", Color::White());
    button->onClick.Subscribe([this] { ++clicks; });
    Layout();
  }
  Input& input() { return world.System<Input>(); }
  PointerRouter& router() { return PointerRouter::Of(world); }

  Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(PointerRouterTest, TapOnAButtonPressesItAndTheGameSeesNoTouch) {
  EXPECT_TRUE(router().Tap(7, {300, 880}));
  world.Step(0.02f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(PointerRouterTest, TapBesideTheUiIsTheGamesTouch) {
  EXPECT_FALSE(router().Tap(7, {900, 300}));
  world.Step(0.02f);
  EXPECT_EQ(clicks, 0);
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).position, Vector2(900, 780)) << "the input's own bottom-left pixels";
}

TEST_F(PointerRouterTest, APressKeepsItsPointerOnTheSideThatTookIt) {
  // Pressed on the button and dragged off: the game never sees the finger.
  router().Down(1, {300, 880});
  router().Move(1, {900, 300});
  router().Up(1, {900, 300});
  world.Step(0.02f);
  EXPECT_EQ(input().touchCount(), 0);
  // Pressed on the view and dragged onto the button: the button is not clicked and the
  // game sees the whole drag.
  router().Down(2, {900, 300});
  world.Step(0.02f);
  router().Move(2, {300, 880});
  world.Step(0.02f);
  EXPECT_EQ(input().touchCount(), 1);
  router().Up(2, {300, 880});
  world.Step(0.02f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, ScriptedTapPressesTheButtonUnderIt) {
  std::string error;
  auto script = InputScript::Parse("at 0 tap 300 880\nat 0 tap 900 300\n", error);
  ASSERT_TRUE(script) << error;
  world.System<InputScriptPlayer>().SetScript(std::move(*script));
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(input().touchCount(), 1) << "the tap beside the button is the game's";
}
