#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

// The part of the screen where dragging a finger turns the view. It is no raycast
// target: the touches that the UI did not take reach the game as usual (so a tap there
// still uses what it lands on), and a finger that went down inside the area sets the
// look axes from how fast it moves.
class TouchLookArea : public ComponentT<TouchLookArea> {
 public:
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";
  // Axis units per pixel per second, for a 1080-pixel-high screen.
  float sensitivity = 0.0015f;

  void Update() override;
  void OnDisable() override;
  // Whether a finger is turning the view now.
  bool looking() const { return finger_ >= 0; }

 private:
  void Set(float x, float y);
  int finger_ = -1;
  bool moving_ = false;
};

}  // namespace engine::ui
