#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "render/HiddenWindow.h"
#include "render/InputBridge.h"
#include "render/Window.h"

namespace {

// The desktop controls through the window's own event path: with the cursor locked, mouse
// sweeps turn the view as far at any frame rate and the movement keys walk.
class InputBridgeTest : public ::testing::Test {
 protected:
  static render::Window* SharedWindow() { return render::testing::HiddenWindow(); }
  void SetUp() override {
    ASSERT_TRUE(SharedWindow());
    bridge = std::make_unique<render::InputBridge>(*SharedWindow());
    world.System<engine::Screen>().SetCursorLocked(true);
  }
  // One frame of `dt` with these events; returns how far the view turned (axis × time).
  float Frame(float dt, std::initializer_list<SDL_Event> events) {
    bridge->BeginFrame(world);
    for (const SDL_Event& e : events) bridge->Handle(e, world);
    world.Step(dt);
    return world.System<engine::Input>().GetAxis("Mouse X") * dt;
  }
  static SDL_Event Motion(int xrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = xrel;
    return e;
  }
  static SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
  }
  std::unique_ptr<render::InputBridge> bridge;
  engine::World world;
};

TEST_F(InputBridgeTest, AMouseSweepTurnsAsFarAtThirtyAndAtOneHundredFortyFourFrames) {
  Frame(1.0f / 60, {});  // the cursor lock takes effect
  // 120 pixels to the right over a quarter second.
  float slow = 0;
  for (int i = 0; i < 8; ++i) slow += Frame(1.0f / 30, {Motion(15)});
  float fast = 0;
  for (int i = 0; i < 36; ++i) fast += Frame(1.0f / 144, {Motion(i % 3 == 0 ? 10 : 0)});
  EXPECT_GT(slow, 0);
  EXPECT_NEAR(fast, slow, slow * 1e-4f);
  EXPECT_EQ(Frame(1.0f / 60, {}), 0) << "a still mouse leaves the view still";
}

TEST_F(InputBridgeTest, MovementKeysWalkAndAllLetGoWhenTheWindowLosesFocus) {
  Frame(1.0f / 60, {KeyEvent(SDLK_w, true), KeyEvent(SDLK_a, true)});
  auto& input = world.System<engine::Input>();
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.7071f, 1e-3f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.7071f, 1e-3f);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Frame(1.0f / 60, {focus});
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
}

}  // namespace
