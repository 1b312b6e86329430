#pragma once
#include "engine/core/Component.h"

namespace game {

// Walks and looks around the demo room with the input's axes: "Horizontal" and
// "Vertical" move, "Mouse X" and "Mouse Y" turn, "Run" hurries.
class DemoWalker : public engine::ComponentT<DemoWalker> {
 public:
  float speed = 2.2f;        // metres per second
  float turnSpeed = 120.0f;  // degrees per second at full axis
  float yaw = 0, pitch = 0;

  void Start() override;
  void Update() override;
};

}  // namespace game
