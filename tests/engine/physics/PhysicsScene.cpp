/*
 * Builds the boxes that physics tests are made of and writes callbacks down as text. Trigger is a
 * Box without mass whose collider is then switched over, and ContactLog adds to a list owned by
 * its creator, or records no text when given null.
 */
#include "PhysicsScene.h"

#include "engine/physics/Collision.h"

namespace engine::test {

void ContactLog::OnCollisionEnter(const Collision& c) {
  if (out_) out_->push_back(name() + " hit " + (c.object() ? c.object()->name() : "?"));
}

void ContactLog::Note(const char* what, Collider* other) {
  if (out_) out_->push_back(name() + " " + what + " " + (other ? other->name() : "null"));
}

Object* PhysicsScene::Box(const std::string& name, const Vector3& position, const Vector3& size, float mass,
                          const Quaternion& rotation) {
  Object* o = world.CreateObject(name);
  o->transform()->SetPositionAndRotation(position, rotation);
  o->AddComponent<BoxCollider>()->SetSize(size);
  // Without a Rigidbody the box stays static.
  if (mass > 0) o->AddComponent<Rigidbody>()->SetMass(mass);
  return o;
}

Object* PhysicsScene::Trigger(const std::string& name, const Vector3& position, const Vector3& size) {
  Object* o = Box(name, position, size);
  o->GetComponent<BoxCollider>()->SetTrigger(true);
  return o;
}

}  // namespace engine::test
