/*
 * Turns the bot's view towards a world point, a part of the way on each call. Step compares the
 * wanted angles with BotBody's current ones and passes the turn to BotHands as look input,
 * returning the error in degrees from before that turn.
 */
#include "bot/BotAimer.h"

#include <algorithm>
#include <cmath>

#include "bot/BotBody.h"
#include "bot/BotHands.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kGain = 0.35f;            // share of the angle left turned per frame
constexpr float kMaxTurn = 240.0f;        // degrees per second
}  // namespace

engine::Vector2 BotAimer::Angles(const engine::Vector3& eye, const engine::Vector3& point) {
  // Yaw is 0 along +z and grows towards +x: d = (1, 0, 1) gives yaw 45, pitch 0.
  const engine::Vector3 d = point - eye;
  return {std::atan2(d.x, d.z) * kDegrees, std::atan2(d.y, std::hypot(d.x, d.z)) * kDegrees};
}

engine::Vector3 BotAimer::AimPoint(const engine::Object& o, const engine::Vector3& offset) {
  const auto* box = o.GetComponent<engine::BoxCollider>();
  // The offset is in the object's local space, so it turns with the object.
  return o.transform()->TransformPoint((box ? box->center() : engine::Vector3(0)) + offset);
}

float BotAimer::Step(BotHands& hands, float dt, const engine::Vector3& point) {
  const engine::Vector2 want = Angles(BotBody::Eye(), point);
  const float yaw = DeltaAngle(BotBody::Yaw(), want.x);
  const float pitch = want.y - BotBody::Pitch();
  if (dt <= 0) return std::hypot(yaw, pitch);
  const float rate = BotBody::TurnRate() * dt;
  const float limit = kMaxTurn * dt;
  // With dt = 0.02 the limit is 4.8 degrees: 10 degrees left turns 3.5, while 40 would turn 14 and
  // is cut to 4.8.
  hands.Look(std::clamp(yaw * kGain, -limit, limit) / rate, std::clamp(pitch * kGain, -limit, limit) / rate);
  return std::hypot(yaw, pitch);
}

}  // namespace game
