#include "bot/BotWalker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/BotBody.h"
#include "bot/BotHands.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace game {

namespace {

constexpr float kCornerReach = 0.3f;     // a corner this near counts as passed
constexpr float kStuckSeconds = 2.0f;    // no progress for this long: plan again
constexpr int kMaxReplans = 4;
constexpr float kDegrees = 57.29578f;

float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

std::string Where(const engine::Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
  return text;
}

}  // namespace

void BotWalker::Start(engine::World& world, const engine::Vector3& goal, float arriveDistance) {
  world_ = &world;
  goal_ = goal;
  arrive_ = arriveDistance;
  best_ = 1e9f;
  stillFor_ = 0;
  replans_ = 0;
  problem_.clear();
  Plan();
}

bool BotWalker::Plan() {
  path_.Clear();
  next_ = 1;
  engine::Vector3 from = BotBody::Feet();
  from.y = goal_.y;
  if (!world_->System<engine::NavMeshWorld>().CalculatePath(from, goal_, path_) || path_.corners.empty()) {
    path_.corners = {from, goal_};  // no mesh to follow: head straight for it
    return false;
  }
  return true;
}

engine::Vector3 BotWalker::NextCorner(const engine::Vector3& feet) {
  while (next_ + 1 < path_.corners.size() && Flat(feet, path_.corners[next_]) < kCornerReach) ++next_;
  // The path ends at the mesh point nearest to the goal; the last steps go to the goal itself.
  if (next_ + 1 >= path_.corners.size()) return goal_;
  return path_.corners[next_];
}

void BotWalker::Steer(BotHands& hands, const engine::Vector3& feet, const engine::Vector3& corner, float dt) {
  const float dx = corner.x - feet.x, dz = corner.z - feet.z;
  const float length = std::hypot(dx, dz);
  if (length < 1e-4f) {
    hands.Move(0, 0);
    return;
  }
  const float yaw = BotBody::Yaw() / kDegrees;
  // The joystick moves the body along its own forward and right: split the way ahead so.
  const float forward = (dx * std::sin(yaw) + dz * std::cos(yaw)) / length;
  const float right = (dx * std::cos(yaw) - dz * std::sin(yaw)) / length;
  const float speed = std::clamp(Flat(feet, goal_) / 0.8f, 0.35f, 1.0f);
  hands.Move(right * speed, forward * speed);
  // Face the way ahead, turning at most about a half turn a second.
  const float turn = DeltaAngle(BotBody::Yaw(), std::atan2(dx, dz) * kDegrees);
  const float rate = BotBody::TurnRate();
  const float step = std::clamp(turn * 0.25f, -180.0f * dt, 180.0f * dt);
  hands.Look(dt > 0 ? step / (rate * dt) : 0, 0);
}

bool BotWalker::Progressing(float distance, float dt) {
  if (distance < best_ - 0.05f) {
    best_ = distance;
    stillFor_ = 0;
    return true;
  }
  stillFor_ += dt;
  return stillFor_ < kStuckSeconds;
}

BotWalker::Status BotWalker::Step(BotHands& hands, float dt) {
  if (!world_) return Status::Blocked;
  const engine::Vector3 feet = BotBody::Feet();
  const float distance = Flat(feet, goal_);
  if (distance <= arrive_) {
    hands.Move(0, 0);
    hands.Look(0, 0);
    return Status::Arrived;
  }
  if (!Progressing(distance, dt)) {
    if (++replans_ > kMaxReplans) {
      hands.Move(0, 0);
      hands.Look(0, 0);
      problem_ = "cannot walk from " + Where(feet) + " to " + Where(goal_) + ": no progress for " +
                 std::to_string(kMaxReplans) + " plans";
      return Status::Blocked;
    }
    Plan();
    stillFor_ = 0;
    best_ = distance;
  }
  Steer(hands, feet, NextCorner(feet), dt);
  return Status::Walking;
}

}  // namespace game
