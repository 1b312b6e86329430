#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

// Which sides of the capsule touched something during the last Move.
namespace CollisionFlags {
enum : uint32_t { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
}  // namespace CollisionFlags

// An upright capsule moved by code (the player's body). Move slides along walls, climbs
// steps up to `stepOffset`, walks slopes up to `slopeLimit` and keeps `skinWidth` away from
// what it touches. It is not pushed by the simulation; dynamic bodies bump into it. The
// capsule stays upright whatever the transform's rotation; `center` is in local space.
class CharacterController : public ComponentT<CharacterController, Collider> {
 public:
  // Total height, caps included; never less than twice the radius.
  float height() const { return height_; }
  void SetHeight(float height);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // Degrees from level; steeper surfaces are walls to walk against or slide down.
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float offset) { stepOffset_ = offset > 0 ? offset : 0; }
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width > 1e-4f ? width : 1e-4f; }
  // Moves shorter than this are skipped.
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float d) { minMoveDistance_ = d > 0 ? d : 0; }

  // Moves by `motion` (world units, gravity included by the caller); returns CollisionFlags.
  uint32_t Move(const Vector3& motion);
  // Walks at `speed` (units per second, vertical part ignored) with gravity applied here;
  // returns whether it stands on the ground afterwards.
  bool SimpleMove(const Vector3& speed);

  bool isGrounded() const { return isGrounded_; }
  uint32_t collisionFlags() const { return flags_; }
  // Actual movement of the last Move divided by the frame time.
  const Vector3& velocity() const { return velocity_; }

  // --- used by the physics world ---
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  float Volume(const Vector3& scale) const override;
  void WorldPose(Vector3& position, Quaternion& rotation) const override;
  bool isCharacterController() const override { return true; }
  // World-space capsule dimensions at the transform's present scale.
  float worldRadius() const;
  float worldHeight() const;
  // Centre of the capsule in the world (the transform's position plus the turned `center`).
  Vector3 CapsuleCentre() const;

 private:
  struct Pass;
  struct Contact;
  // Standing still costs no sweep while nothing near it changes.
  bool StillResting(PhysicsWorld& pw, const Vector3& motion) const;
  void UpdateRest(PhysicsWorld& pw, const Vector3& motion, const Vector3& moved);
  Vector3 Resolve(PhysicsWorld& pw, const Vector3& start, const Vector3& motion, uint32_t& flags) const;
  bool TryMove(PhysicsWorld& pw, const Vector3& start, const Vector3& horizontal, float vertical, float lift,
               Pass& pass) const;
  float Sweep(PhysicsWorld& pw, const Vector3& from, const Vector3& delta, Contact& contact) const;
  Vector3 Slide(PhysicsWorld& pw, const Vector3& from, const Vector3& motion, Pass& pass) const;
  Vector3 Descend(PhysicsWorld& pw, const Vector3& from, float distance, Pass& pass) const;
  bool Walkable(const Vector3& normal) const;
  bool StandsOn(PhysicsWorld& pw, const Vector3& centre, const Contact& contact, float feet) const;
  bool OnSlope(PhysicsWorld& pw, const Vector3& centre, const Contact& contact) const;
  // Whether the surface a little `towards` a direction from `point` is one to stand on.
  bool ProbeWalkable(PhysicsWorld& pw, const Vector3& point, const Vector3& towards) const;

  float height_ = 2.0f;
  float radius_ = 0.5f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.02f;
  float minMoveDistance_ = 0;
  bool isGrounded_ = false;
  uint32_t flags_ = CollisionFlags::None;
  Vector3 velocity_{0, 0, 0};
  float fallSpeed_ = 0;
  Vector3 restCentre_{0, 0, 0};  // where the capsule came to rest
};

}  // namespace engine
