/*
 * Turns the bot's wishes into virtual axes, virtual buttons and finger taps for the world's input
 * and pointer router. It remembers the last value sent on each axis and the buttons held down, so
 * repeated calls send nothing new, and LetGo() uses that memory to undo whatever is still active.
 */
#include "bot/BotHands.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BotHands::SetAxis(const char* name, float value, float& last) {
  // An axis holds its value until set again: only changes need sending.
  if (value == last) return;
  last = value;
  world_->System<engine::Input>().SetVirtualAxis(name, value);
}

void BotHands::Move(float horizontal, float vertical) {
  SetAxis("Horizontal", horizontal, h_);
  SetAxis("Vertical", vertical, v_);
}

void BotHands::Look(float mouseX, float mouseY) {
  SetAxis("Mouse X", mouseX, x_);
  SetAxis("Mouse Y", mouseY, y_);
}

void BotHands::Press(const std::string& button) {
  // insert reports false for a button already held, so a repeated press never reaches the input.
  if (!held_.insert(button).second) return;
  world_->System<engine::Input>().PressVirtualButton(button);
}

void BotHands::Release(const std::string& button) {
  if (held_.erase(button) == 0) return;
  world_->System<engine::Input>().ReleaseVirtualButton(button);
}

bool BotHands::Tap(const engine::ui::RectTransform& rect) {
  const engine::ui::Rect r = rect.ScreenRect();
  const engine::Vector2 middle = r.center();
  const engine::Vector2 screen = world_->System<engine::Input>().screenSize();
  // A middle outside the screen is not tapped. True means the tap was sent, not that the control
  // reacted.
  if (middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y) return false;
  TapAt(middle);
  return true;
}

void BotHands::TapAt(const engine::Vector2& screenPoint) {
  // The router takes window pixels from the top-left corner, as a finger reports them.
  const engine::Vector2 screen = world_->System<engine::Input>().screenSize();
  // Screen points count y from the bottom, so it is flipped: on a screen 1080 high, 200 becomes
  // 880.
  engine::ui::PointerRouter::Of(*world_).Tap(engine::Input::kScriptTapFinger,
                                             {screenPoint.x, screen.y - screenPoint.y});
}

void BotHands::LetGo() {
  Move(0, 0);
  Look(0, 0);
  // Loops over a copy because Release() erases from held_, which would invalidate the iterator and
  // the name being released.
  for (const std::string& b : std::set<std::string>(held_)) Release(b);
}

}  // namespace game
