#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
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
  static SDL_Event Text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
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

// Typing into a focused text field through the window: SDL's text events carry the
// characters, Backspace repeats while held, and the platform's text entry is on only
// while a field is being edited.
TEST_F(InputBridgeTest, TypedTextReachesTheFocusedFieldAndKeysStayOutOfTheGame) {
  world.System<engine::Screen>().SetCursorLocked(false);
  engine::Object* canvas = engine::ui::UIBuilder::Canvas(world, "Canvas");
  auto* field = engine::ui::UIBuilder::MakeInputField(canvas, "Amount",
                                                      engine::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {400, 80}), "", 40);
  field->contentType = engine::ui::InputContentType::DecimalNumber;
  Frame(1.0f / 60, {});
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no text entry while nothing is edited";
  field->ActivateInputField();
  auto& input = world.System<engine::Input>();
  Frame(1.0f / 60, {Text("6"), Text("9.4"), Text("2x"), KeyEvent(SDLK_w, true)});
  EXPECT_TRUE(SDL_IsTextInputActive());
  EXPECT_EQ(field->text(), "69.42");
  EXPECT_EQ(input.GetAxis("Vertical"), 0) << "W typed into a field does not walk";
  SDL_Event held = KeyEvent(SDLK_BACKSPACE, true);
  SDL_Event repeat = held;
  repeat.key.repeat = 1;
  Frame(1.0f / 60, {held, repeat, repeat, KeyEvent(SDLK_BACKSPACE, false), KeyEvent(SDLK_w, false)});
  EXPECT_EQ(field->text(), "69");
  Frame(1.0f / 60, {KeyEvent(SDLK_RETURN, true)});
  EXPECT_FALSE(field->isFocused());
  Frame(1.0f / 60, {Text("5"), KeyEvent(SDLK_w, true)});
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_EQ(field->text(), "69");
  EXPECT_GT(input.GetAxis("Vertical"), 0) << "with the edit over, W walks again";
}

}  // namespace
