/*
 * Finds the transform and object of a contact's other party, body first, then collider; both are
 * null when neither is set.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* Collision::transform() const {
  if (rigidbody) return rigidbody->transform();
  return collider ? collider->transform() : nullptr;
}

Object* Collision::object() const {
  Transform* t = transform();
  return t ? t->object() : nullptr;
}

}  // namespace engine
