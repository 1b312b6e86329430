/*
 * Keeps a body's authored settings and forwards motion calls to the Bullet body behind binding_.
 * Without a binding, velocities live in the component's own fields; with one, they are read from
 * and written to Bullet. Setters that change what Bullet was built with store the value and then
 * have PhysicsWorld refresh the body. Forces, torques and sleep calls need a body that is in the
 * world and not kinematic, and otherwise do nothing. Enabling and disabling the component adds it
 * to and removes it from PhysicsWorld.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The Bullet body when the component is simulated (enabled, with at least one collider).
btRigidBody* Simulated(BodyBinding* b) { return b && b->inWorld ? b->body.get() : nullptr; }
}  // namespace

// The velocities and binding_ are left at their defaults, so a copy starts at rest and never
// shares the source's Bullet body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentT<Rigidbody>(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_),
      detection_(other.detection_) {}

Rigidbody::~Rigidbody() = default;

// Without a binding there is nothing to refresh; the stored fields are enough until one exists.
void Rigidbody::Changed() {
  if (binding_)
    if (auto* physics = object()->world()->GetSystem<PhysicsWorld>()) physics->RefreshBody(this);
}

void Rigidbody::SetMass(float mass) {
  // Bullet treats zero mass as a static body, so the mass stays above zero. Clamping before the
  // comparison makes a repeated SetMass(0) return early.
  mass = std::max(mass, 1e-6f);
  if (mass == mass_) return;
  mass_ = mass;
  Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  Changed();
}

void Rigidbody::SetUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  Changed();
}

// Negative damping would speed the body up, so -1 is stored as 0.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetConstraints(uint32_t constraints) {
  if (constraints == constraints_) return;
  constraints_ = constraints;
  Changed();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (mode == detection_) return;
  detection_ = mode;
  Changed();
}

// Tests binding_ rather than Simulated(), so a bound body that is out of the world still answers
// from Bullet.
Vector3 Rigidbody::velocity() const { return binding_ ? FromBt(binding_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  if (!binding_) {
    velocity_ = v;
    return;
  }
  if (binding_->kinematic) return;  // a kinematic body's motion is the code's moves
  binding_->body->setLinearVelocity(ToBt(v));
  // Setting a velocity does not wake a sleeping Bullet body, which would then stay where it is.
  binding_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return binding_ ? FromBt(binding_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!binding_) {
    angularVelocity_ = w;
    return;
  }
  // As in SetVelocity, the value is dropped for a kinematic body, not kept for later.
  if (binding_->kinematic) return;
  binding_->body->setAngularVelocity(ToBt(w));
  binding_->body->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (btRigidBody* body = Simulated(binding_)) return FromBt(body->getCenterOfMassPosition());
  // With no simulated body, the transform's position stands in for the centre of mass.
  return transform()->position();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* body = Simulated(binding_);
  // Order matters: a non-null body proves binding_ is non-null, so it can be dereferenced.
  if (!body || binding_->kinematic) return;
  const btVector3 f = ToBt(force);
  // Bullet divides by the mass, so the modes that ignore mass multiply by it first: an
  // acceleration of 3 on a mass of 2 is applied as a force of 6 and comes out as 3. Forces add up
  // until the next step, while impulses change the velocity at once.
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass_); break;
  }
  body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  btRigidBody* body = Simulated(binding_);
  if (!body || binding_->kinematic) return;
  const btVector3 f = ToBt(force);
  // Bullet wants the point as an offset from the centre of mass in world axes: point (1, 2, 0)
  // with centre (1, 0, 0) gives (0, 2, 0). A zero offset causes no spin.
  const btVector3 arm = ToBt(worldPoint) - body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: body->applyForce(f, arm); break;
    case ForceMode::Acceleration: body->applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: body->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: body->applyImpulse(f * mass_, arm); break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = Simulated(binding_);
  if (!body || binding_->kinematic) return;
  const btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the inertia: turn them into torque through it.
  const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
  // Inertia plays the part that mass plays in AddForce: about an axis with inertia 4, an angular
  // acceleration of 0.5 needs a torque of 2.
  switch (mode) {
    case ForceMode::Force: body->applyTorque(t); break;
    case ForceMode::Acceleration: body->applyTorque(inertia * t); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body->applyTorqueImpulse(inertia * t); break;
  }
  body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = Simulated(binding_);
  // A kinematic body or one outside the simulation is reported as awake.
  return body && !binding_->kinematic && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Simulated(binding_); body && !binding_->kinematic) body->activate(true);
}

void Rigidbody::Sleep() {
  btRigidBody* body = Simulated(binding_);
  if (!body || binding_->kinematic) return;
  // Clears the motion first, so that a later wake-up does not resume the old speed.
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::OnEnable() { object()->world()->System<PhysicsWorld>().AddBody(this); }

void Rigidbody::OnDisable() {
  // Unlike OnEnable, this accepts a world that has no PhysicsWorld and then has nothing to remove.
  if (auto* physics = object()->world()->GetSystem<PhysicsWorld>()) physics->RemoveBody(this);
}

}  // namespace engine
