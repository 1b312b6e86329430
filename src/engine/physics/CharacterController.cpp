#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const Vector3 kUp(0, 1, 0);
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;

PhysicsWorld& PhysicsOf(const Component& c) { return c.object()->world()->System<PhysicsWorld>(); }

float FrameTime(const World& w) {
  const Time& t = w.time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Where one attempt at a move got to.
struct CharacterController::Pass {
  float feet = 0;  // height of the capsule's bottom when the move began
  Vector3 position{0, 0, 0};
  uint32_t flags = CollisionFlags::None;
  bool onSteep = false;  // ended on a surface too steep to stand on
};

// What a sweep of the capsule touched.
struct CharacterController::Contact {
  bool hit = false;
  Vector3 normal{0, 0, 0};
  Vector3 point{0, 0, 0};
};

void CharacterController::SetHeight(float height) {
  height = std::max(height, 0.0f);
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  radius = std::max(radius, 1e-3f);
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

float CharacterController::worldRadius() const {
  const Vector3 s = glm::abs(transform()->lossyScale());
  return std::max(radius_ * std::max(s.x, s.z), 1e-3f);
}

float CharacterController::worldHeight() const {
  return std::max(height_ * std::abs(transform()->lossyScale().y), 2 * worldRadius());
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  const float r = std::max(radius_ * std::max(s.x, s.z), 1e-3f);
  const float h = std::max(height_ * s.y, 2 * r);
  return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

float CharacterController::Volume(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  const float r = std::max(radius_ * std::max(s.x, s.z), 1e-3f);
  const float h = std::max(height_ * s.y, 2 * r);
  const float pi = static_cast<float>(M_PI);
  return pi * r * r * (h - 2 * r) + 4.0f / 3.0f * pi * r * r * r;
}

void CharacterController::WorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform* t = transform();
  position = t->position() + t->rotation() * (center() * t->lossyScale());
  rotation = math::Identity();  // the capsule stands upright however the body turns
}

Vector3 CharacterController::CapsuleCentre() const {
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  return p;
}

uint32_t CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled() || !inWorld()) return CollisionFlags::None;
  if (!Finite(motion) || glm::length(motion) < minMoveDistance_) {
    velocity_ = Vector3(0);
    return flags_;
  }
  PhysicsWorld& pw = PhysicsOf(*this);
  pw.SyncTransforms();
  if (StillResting(pw, motion)) {
    velocity_ = Vector3(0);
    return flags_;
  }
  const Vector3 start = CapsuleCentre();
  uint32_t flags = CollisionFlags::None;
  const Vector3 end = Resolve(pw, start, motion, flags);
  Transform* t = transform();
  t->SetPosition(t->position() + (end - start));
  pw.PlaceController(*this);
  const float dt = FrameTime(*object()->world());
  velocity_ = dt > 0 ? (end - start) / dt : Vector3(0);
  flags_ = flags;
  isGrounded_ = (flags & CollisionFlags::Below) != 0;
  UpdateRest(pw, motion, end - start);
  return flags;
}

namespace {
// A move that only presses down (standing, with gravity) on the ground it stands on.
bool PressesDown(const Vector3& motion) { return std::abs(motion.x) + std::abs(motion.z) <= kTiny && motion.y <= 0; }
// Around a resting capsule, what could change where it stands: its ground, and anything
// that might move into it.
constexpr float kRestMargin = 0.25f;
// A press down that moved less than this (rounding at the ground's skin) found it still there.
constexpr float kRestDrift = 1e-4f;
}  // namespace

bool CharacterController::StillResting(PhysicsWorld& pw, const Vector3& motion) const {
  // Standing on unchanged ground, another press down ends where the last one did. The
  // capsule's place, not the transform's version, tells whether it was moved: turning to
  // look around rewrites the rotation every frame but leaves the upright capsule be.
  return isGrounded_ && PressesDown(motion) && CapsuleCentre() == restCentre_ && pw.ControllerUndisturbed(*this);
}

void CharacterController::UpdateRest(PhysicsWorld& pw, const Vector3& motion, const Vector3& moved) {
  if (!isGrounded_ || !PressesDown(motion) || glm::length(moved) > kRestDrift) {
    pw.WakeController(*this);
    return;
  }
  const Vector3 c = CapsuleCentre();
  const Vector3 half(worldRadius() + skinWidth_ + kRestMargin, worldHeight() / 2 + skinWidth_ + kRestMargin,
                     worldRadius() + skinWidth_ + kRestMargin);
  pw.RestController(*this, c - half, c + half);
  restCentre_ = c;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  if (!isActiveAndEnabled() || !inWorld()) return false;
  const float dt = FrameTime(*object()->world());
  const float g = PhysicsOf(*this).gravity().y;
  // Standing still presses lightly on the ground, so that the ground is still felt.
  fallSpeed_ = isGrounded_ ? g * dt : fallSpeed_ + g * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded_;
}

Vector3 CharacterController::Resolve(PhysicsWorld& pw, const Vector3& start, const Vector3& motion,
                                     uint32_t& flags) const {
  // Out of anything that was moved into the capsule (or that it grew into) first.
  Vector3 p = start;
  for (int i = 0; i < 4; ++i) {
    Vector3 push;
    if (!pw.ControllerPenetration(*this, p, push)) break;
    p += push;
  }
  const Vector3 horizontal(motion.x, 0, motion.z);
  const bool stepping = isGrounded_ && stepOffset_ > 0 && glm::length(horizontal) > kTiny;
  const float feet = p.y - worldHeight() / 2;
  Pass pass{feet};
  if (!TryMove(pw, p, horizontal, motion.y, stepping ? stepOffset_ : 0, pass)) {
    pass = Pass{feet};
    TryMove(pw, p, horizontal, motion.y, 0, pass);
  }
  flags = pass.flags;
  return pass.position;
}

bool CharacterController::TryMove(PhysicsWorld& pw, const Vector3& start, const Vector3& horizontal, float vertical,
                                  float lift, Pass& pass) const {
  // Up by the caller's rise and the step lift, across, then down by the lift and the fall:
  // an edge lower than the lift is walked over and stood on.
  Vector3 p = start;
  const float rise = std::max(vertical, 0.0f);
  if (rise + lift > 0) {
    Contact c;
    p += kUp * Sweep(pw, p, kUp * (rise + lift), c);
    if (c.hit && rise > 0) pass.flags |= CollisionFlags::Above;
  }
  const float lifted = std::clamp(p.y - start.y - rise, 0.0f, lift);
  p = Slide(pw, p, horizontal, pass);
  p = Descend(pw, p, lifted + std::max(-vertical, 0.0f), pass);
  pass.position = p;
  // Lifted onto a surface too steep to stand on: that was no step, so walk without the lift.
  return !(lift > 0 && pass.onSteep && p.y > start.y + 1e-4f);
}

float CharacterController::Sweep(PhysicsWorld& pw, const Vector3& from, const Vector3& delta, Contact& contact) const {
  contact = Contact{};
  const float len = glm::length(delta);
  if (len < kTiny) return 0;
  const Vector3 dir = delta / len;
  // Reaching a skin further finds what is touched; stopping a skin short keeps the gap.
  RaycastHit h;
  if (!pw.SweepController(*this, from, dir, len + skinWidth_, h)) return len;
  contact.hit = true;
  contact.normal = h.normal;
  contact.point = h.point;
  const float facing = std::max(-glm::dot(dir, h.normal), 0.05f);
  return std::clamp(h.distance - skinWidth_ / facing, 0.0f, len);
}

Vector3 CharacterController::Slide(PhysicsWorld& pw, const Vector3& from, const Vector3& motion, Pass& pass) const {
  Vector3 p = from;
  const float total = glm::length(motion);
  if (total < kTiny) return p;
  const Vector3 heading = motion / total;
  Vector3 remaining = motion;
  Vector3 previous(0);
  for (int i = 0; i < kSlideIterations; ++i) {
    const float len = glm::length(remaining);
    if (len < kTiny) break;
    const Vector3 dir = remaining / len;
    Contact c;
    const float travel = Sweep(pw, p, remaining, c);
    p += dir * travel;
    if (!c.hit) break;
    remaining = dir * (len - travel);
    Vector3 n = c.normal;
    if (!Walkable(n) || !OnSlope(pw, p, c)) {
      // A wall, or the edge of a step too high for the lift: slide along it sideways, never up it.
      pass.flags |= CollisionFlags::Sides;
      n.y = 0;
      const float nl = glm::length(n);
      if (nl < 1e-4f) break;
      n /= nl;
    }
    remaining -= n * glm::dot(remaining, n);
    if (i > 0 && glm::dot(remaining, previous) < 0) {
      // Into a corner: follow the crease of the two surfaces.
      Vector3 crease = glm::cross(previous, n);
      const float cl = glm::length(crease);
      if (cl < 1e-4f) break;
      crease /= cl;
      remaining = crease * glm::dot(remaining, crease);
    }
    previous = n;
    if (glm::dot(remaining, heading) <= kTiny) break;  // never turned back against the walk
  }
  return p;
}

Vector3 CharacterController::Descend(PhysicsWorld& pw, const Vector3& from, float distance, Pass& pass) const {
  Vector3 p = from;
  if (distance <= 0) return p;
  Vector3 remaining = -kUp * distance;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float len = glm::length(remaining);
    if (len < kTiny) break;
    const Vector3 dir = remaining / len;
    Contact c;
    const float travel = Sweep(pw, p, remaining, c);
    p += dir * travel;
    if (!c.hit) break;
    if (StandsOn(pw, p, c, pass.feet)) {
      pass.flags |= CollisionFlags::Below;
      pass.onSteep = false;
      break;
    }
    // Too steep to stand on: slide down along it.
    pass.flags |= CollisionFlags::Sides;
    pass.onSteep = true;
    remaining = dir * (len - travel);
    remaining -= c.normal * glm::dot(remaining, c.normal);
  }
  return p;
}

bool CharacterController::Walkable(const Vector3& normal) const {
  return normal.y >= std::cos(glm::radians(slopeLimit_)) - 1e-4f;
}

bool CharacterController::StandsOn(PhysicsWorld& pw, const Vector3& centre, const Contact& contact,
                                   float feet) const {
  if (Walkable(contact.normal)) return true;
  // Resting on the edge of a step the contact normal leans over although the top is level:
  // look at the surface just beyond the edge. Only a step within reach of the feet counts.
  if (contact.point.y > feet + stepOffset_ + skinWidth_) return false;
  return ProbeWalkable(pw, contact.point, contact.point - centre);
}

bool CharacterController::OnSlope(PhysicsWorld& pw, const Vector3& centre, const Contact& contact) const {
  // The rounded foot meets a step's edge with a normal that looks like a gentle slope; a
  // real slope is still there just behind the contact, an edge has nothing below it.
  return ProbeWalkable(pw, contact.point, centre - contact.point);
}

bool CharacterController::ProbeWalkable(PhysicsWorld& pw, const Vector3& point, const Vector3& towards) const {
  Vector3 side(towards.x, 0, towards.z);
  const float len = glm::length(side);
  if (len < 1e-4f) return true;  // right under the axis: the contact is the surface itself
  side /= len;
  const Vector3 origin = point + side * 0.02f + kUp * 0.05f;
  RaycastHit hit;
  return pw.Raycast(origin, -kUp, 0.15f, pw.ControllerFilter(*this), &hit) && Walkable(hit.normal);
}

}  // namespace engine
