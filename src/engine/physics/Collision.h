#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

// One point where two colliders touch.
struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // from the other collider towards this one
  float separation = 0;     // negative while the two interpenetrate
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// Handed to Component::OnCollisionEnter: the other party of a new contact. Valid for the
// duration of the call.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, or null when it is static
  Vector3 relativeVelocity{0, 0, 0};  // other's velocity minus this one's, just before contact
  Vector3 impulse{0, 0, 0};           // total impulse that resolved the contact
  std::vector<ContactPoint> contacts;

  // The body's object when the other collider belongs to a body, else the collider's.
  Object* object() const;
  Transform* transform() const;
};

}  // namespace engine
