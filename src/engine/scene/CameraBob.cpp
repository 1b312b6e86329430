/*
 * Eases a stored offset towards the bob of the animator's current state in each LateUpdate, then
 * writes rest place plus offset to the local position. Awake has to run first, because it records
 * the rest place.
 */
#include "engine/scene/CameraBob.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Also wraps negative times forwards: -0.25 becomes 0.75.
float LoopFraction(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }
}  // namespace

void CameraBob::SetShape(const std::string& state, Shape shape) {
  for (auto& [name, s] : shapes_)
    if (name == state) {
      s = shape;
      return;
    }
  shapes_.emplace_back(state, shape);
}

void CameraBob::Awake() {
  rest_ = transform()->localPosition();
  // An animator assigned before waking is kept.
  if (animator) return;
  animator = GetComponent<Animator>();
  if (!animator && transform()->parent()) animator = transform()->parent()->object()->GetComponent<Animator>();
}

Vector3 CameraBob::Evaluate(const Shape& shape, float loopTime) {
  const float t = LoopFraction(loopTime);
  // The doubled frequency gives two vertical swings a loop: the first peak is at t = 0.125, the
  // sideways one at 0.25.
  return {shape.lateral * std::sin(kTwoPi * t), shape.vertical * std::sin(2 * kTwoPi * t), 0};
}

const CameraBob::Shape* CameraBob::Find(const std::string& state) const {
  for (const auto& [name, s] : shapes_)
    if (name == state) return &s;
  return nullptr;
}

// The current state's bob, blended from the state it fades from.
Vector3 CameraBob::Target() const {
  if (!animator) return Vector3(0);
  const AnimatorStateInfo now = animator->currentStateInfo();
  const Shape* shape = Find(now.name);
  Vector3 target = shape ? Evaluate(*shape, now.normalizedTime) : Vector3(0);
  if (animator->isInTransition()) {
    const AnimatorStateInfo before = animator->previousStateInfo();
    const Shape* from = Find(before.name);
    const Vector3 old = from ? Evaluate(*from, before.normalizedTime) : Vector3(0);
    target = glm::mix(old, target, animator->blendWeight());
  }
  return target;
}

void CameraBob::LateUpdate() {
  const float dt = object()->world()->time().deltaTime;
  // The exponential makes easing independent of frame rate for a steady target: at rate 10, a 0.1
  // s frame closes about 63% of the gap, as two of 0.05 s do.
  applied_ += (Target() - applied_) * (1 - std::exp(-easeRate * dt));
  transform()->SetLocalPosition(rest_ + applied_);
}

void CameraBob::OnDisable() {
  // Cleared so that enabling it again eases in from rest.
  applied_ = Vector3(0);
  transform()->SetLocalPosition(rest_);
}

}  // namespace engine
