/*
 * Moves and turns its object every frame from the input axes. Start takes yaw and pitch from the
 * pose the object already has, and Update then rebuilds the rotation from those two angles.
 */
#include "content/demo/DemoWalker.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace game {

void DemoWalker::Start() {
  const engine::Vector3 e = transform()->eulerAngles();
  yaw = e.y;
  // An upward look can read as 350 degrees; it becomes -10 here, which the clamp in Update needs.
  pitch = e.x > 180 ? e.x - 360 : e.x;
  // Look with the mouse, as the game's first-person view does.
  object()->world()->System<engine::Screen>().SetCursorLocked(true);
}

void DemoWalker::Update() {
  engine::World& world = *object()->world();
  const engine::Input& input = world.System<engine::Input>();
  const float dt = world.time().deltaTime;
  yaw += input.GetAxis("Mouse X") * turnSpeed * dt;
  pitch = std::clamp(pitch - input.GetAxis("Mouse Y") * turnSpeed * dt, -80.0f, 80.0f);
  transform()->SetRotation(engine::math::Euler(pitch, yaw, 0));
  // Yaw alone gives the walking direction, so looking down neither slows the walk nor drives it
  // into the floor.
  const engine::Vector3 forward = engine::math::Euler(0, yaw, 0) * engine::math::kForward;
  const engine::Vector3 right = engine::math::Euler(0, yaw, 0) * engine::math::kRight;
  const float run = input.GetButton("Run") ? 1.8f : 1.0f;
  engine::Vector3 p = transform()->position() +
                      (forward * input.GetAxis("Vertical") + right * input.GetAxis("Horizontal")) * speed * run * dt;
  // Stay inside the room.
  p.x = std::clamp(p.x, -5.4f, 5.4f);
  p.z = std::clamp(p.z, -4.4f, 4.4f);
  transform()->SetPosition(p);
}

}  // namespace game
