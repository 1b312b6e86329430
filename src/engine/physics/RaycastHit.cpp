/*
 * Resolves a hit collider to its body, transform and object, each step building on the one before,
 * so a null collider gives null from all of them.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  return collider ? collider->transform() : nullptr;
}

Object* RaycastHit::object() const {
  Transform* t = transform();
  return t ? t->object() : nullptr;
}

}  // namespace engine
