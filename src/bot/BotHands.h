#pragma once
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

// The shopkeeper bot's fingers: everything it does reaches the game the way a player's
// input does. Movement and look go to the touch-controls kit's axes (as the on-screen
// joystick and look area set them), buttons are pressed and let go there, and taps land
// on the UI first at a screen position (as a finger on the screen), so a panel button
// is pressed only where it is drawn.
//
//   hands.Move(0, 1);                   // walk forward
//   hands.Press("Interact");            // ... and hold the interact button
//   hands.Tap(*button->rectTransform()); // a finger on the middle of the button
//   hands.LetGo();                      // nothing held, nothing moving
class BotHands {
 public:
  explicit BotHands(engine::World& world) : world_(&world) {}

  void Move(float horizontal, float vertical);
  void Look(float mouseX, float mouseY);
  void Press(const std::string& button);
  void Release(const std::string& button);
  bool Holding(const std::string& button) const { return held_.count(button) != 0; }
  // A tap in the middle of an element; false when its middle is off the screen.
  bool Tap(const engine::ui::RectTransform& rect);
  // A tap at a screen point (pixels from the bottom-left corner).
  void TapAt(const engine::Vector2& screenPoint);
  // Every axis back to rest and every button let go.
  void LetGo();

 private:
  void SetAxis(const char* name, float value, float& last);

  engine::World* world_;
  std::set<std::string> held_;
  float h_ = 0, v_ = 0, x_ = 0, y_ = 0;
};

}  // namespace game
