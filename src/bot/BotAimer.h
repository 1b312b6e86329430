#pragma once
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace game {

class BotHands;

// Turns the bot's view onto a point with the look axes, as a finger dragging over the look
// area would: a little less than the whole way each frame, so that the view settles on the
// point instead of swinging past it.
//
//   while (BotAimer::Step(hands, dt, plate) > 1.5f) co_await engine::NextFrame();
class BotAimer {
 public:
  // One frame of turning; the angle still left between the view and the point, in degrees.
  static float Step(BotHands& hands, float dt, const engine::Vector3& point);
  // The yaw and pitch (degrees) that look from `eye` at `point`.
  static engine::Vector2 Angles(const engine::Vector3& eye, const engine::Vector3& point);
  // Where the aim should go on an object: the middle of its box collider, else its origin.
  // `offset` moves the point in the collider's own axes (towards the front of a shelf, so
  // that the aim is not caught by the shelf above).
  static engine::Vector3 AimPoint(const engine::Object& target, const engine::Vector3& offset = {0, 0, 0});
};

}  // namespace game
