/*
 * Mirrors the scene's colliders and rigidbodies in a Bullet world and steps that world. A solid
 * collider with a body on or above its object becomes a child shape of that body's compound; a
 * trigger, a controller or a collider without a body gets a collision object of its own. Each
 * registered transform has an entry in a flat watch list, and comparing its version with the one
 * last seen finds what code has moved, before a step and before a general query. After a step the
 * simulated poses go back to the transforms and are marked seen, so they are not taken for code
 * moves. Alongside this runs a list of resting character controllers, each with a box that is
 * flagged as disturbed when something solid changes in it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet multiplies the friction of the two surfaces: two default surfaces give about 0.6.
constexpr float kFriction = 0.775f;
// Below these speeds for two seconds a body falls asleep.
constexpr float kLinearSleep = 0.15f;
constexpr float kAngularSleep = 0.2f;

// The user index says which binding type the user pointer holds, so it has to be tested before the
// cast.
bool IsTrigger(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderObject && static_cast<const ColliderBinding*>(o->getUserPointer())->trigger;
}

bool IsDynamic(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject && !static_cast<const BodyBinding*>(o->getUserPointer())->kinematic;
}

// The layer is read live from the owner, not from the binding's seenLayer. For a compound it is
// the layer of the body's object, whatever layers its child colliders are on.
int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kColliderObject) return static_cast<const ColliderBinding*>(o->getUserPointer())->owner->layer();
  if (o->getUserIndex() == kBodyObject) return static_cast<const BodyBinding*>(o->getUserPointer())->owner->layer();
  return 0;
}

// The simulation handles a pair only when something in it can be pushed: a dynamic body
// against anything solid on a layer it collides with. Triggers are found by contact tests.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (IsTrigger(a) || IsTrigger(b)) return false;
    // Two static or kinematic objects cannot push each other, so the solver is spared the pair.
    if (!IsDynamic(a) && !IsDynamic(b)) return false;
    return !Physics::GetIgnoreLayerCollision(LayerOf(a), LayerOf(b));
  }
};

// Wakes every dynamic body whose bounds meet a box.
bool BoxesOverlap(const Vector3& aMin, const Vector3& aMax, const btVector3& bMin, const btVector3& bMax) {
  // The boxes are apart as soon as one axis separates them. Touching counts as overlap: a box
  // ending at 1 and another starting at 1 pass this test.
  for (int i = 0; i < 3; ++i)
    if (aMax[i] < bMin[i] || bMax[i] < aMin[i]) return false;
  return true;
}

// Handed to the broadphase, which calls it for the proxies in the tested box. The forced
// activation also restarts the sleep timer of a body that was still awake.
class Waker : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (btRigidBody* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
    return true;
  }
};

// The transform carries position and rotation without scale; scale enters through MakeShape, which
// is why a rescaled collider needs a new shape.
btTransform PoseOf(const Collider& c) {
  Vector3 p;
  Quaternion q;
  c.WorldPose(p, q);
  return MakeTransform(p, q);
}

btTransform PoseOf(const Transform& t) { return MakeTransform(t.position(), t.rotation()); }

// Positions may differ by 1e-5 units (1e-10 squared). The absolute value is needed because q and
// -q are the same rotation; the limit lets through about 0.16 degrees. Without this slack,
// rounding in the matrix products would look like a move.
bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-6f;
}

// Group and mask are the same for everything because the pair cache asks PairFilter instead of
// comparing them.
void AddToWorld(btDiscreteDynamicsWorld& world, btCollisionObject* o) {
  if (btRigidBody* rb = btRigidBody::upcast(o))
    world.addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  else
    world.addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void RemoveFromWorld(btDiscreteDynamicsWorld& world, btCollisionObject* o) {
  if (btRigidBody* rb = btRigidBody::upcast(o)) world.removeRigidBody(rb);
  else world.removeCollisionObject(o);
}

}  // namespace

// The Bullet parts are built in the order the members are declared, since the world keeps plain
// pointers to the ones before it. Destruction runs the other way, so the world goes before its
// parts.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      pairFilter_(std::make_unique<PairFilter>()),
      queries_(std::make_unique<PhysicsQueries>(*world_)),
      events_(std::make_unique<ContactEvents>()) {
  world_->setGravity(ToBt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  // Only moving bodies get their bounds refreshed each step; code moves refresh their own.
  world_->setForceUpdateAllAabbs(false);
  // Starting from the current version keeps the first SyncLayers from adding everything again for
  // nothing.
  matrixVersion_ = Physics::layerCollisionVersion();
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders and bodies have left with their objects; take out whatever is still in.
  for (auto& b : colliders_)
    if (b->object) world_->removeCollisionObject(b->object.get());
  for (auto& bb : bodies_)
    if (bb->inWorld) world_->removeRigidBody(bb->body.get());
  // Bodies go before colliders because their compounds point at shapes the collider bindings hold.
  bodies_.clear();
  colliders_.clear();
  // The filter is declared after the world and so is destroyed before it; the pair cache must not
  // keep a pointer to it.
  world_->getPairCache()->setOverlapFilterCallback(nullptr);
}

// --- stepping ---

void PhysicsWorld::FixedStep(World&, float dt) {
  if (dt <= 0) return;
  // The order matters: code moves go in first so the step starts from the scene as it is, drag
  // acts on the velocities the step will use, and callbacks come last, when transforms and
  // triggers agree with the result.
  SyncTransforms();
  ApplyDrag(dt);
  // With zero substeps allowed Bullet takes one step of exactly dt, and carries no remainder into
  // the next call.
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  SyncMoves();  // triggers riding on bodies follow them before the contact tests
  events_->AfterStep(*this);
}

// Dividing by 1 + drag * dt slows a body without ever turning it round, however large the drag. At
// drag 1, dt 0.02 and speed 5 the result is 5 / 1.02, about 4.9. Negative drag counts as zero.
void PhysicsWorld::ApplyDrag(float dt) {
  for (auto& up : bodies_) {
    BodyBinding* bb = up.get();
    if (!bb->inWorld) continue;
    btRigidBody* body = bb->body.get();
    // WriteBack needs this to tell a body that fell asleep in the step from one that slept all
    // through it.
    bb->awakeBeforeStep = body->isActive();
    if (!bb->kinematic && bb->awakeBeforeStep) {
      body->setLinearVelocity(body->getLinearVelocity() / (1.0f + std::max(0.0f, bb->rb->drag()) * dt));
      body->setAngularVelocity(body->getAngularVelocity() / (1.0f + std::max(0.0f, bb->rb->angularDrag()) * dt));
    }
    // Taken after drag, so it is the velocity the body enters the step with.
    bb->velocityBeforeStep = body->getLinearVelocity();
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& up : bodies_) {
    BodyBinding* bb = up.get();
    if (!bb->inWorld || bb->kinematic) continue;
    btRigidBody* body = bb->body.get();
    // A body that fell asleep during this step still moved in it.
    if (!bb->awakeBeforeStep && !body->isActive()) continue;
    // Bullet's pose sits at the centre of mass, the transform's at the object's origin. An
    // unrotated object at x 10 with its centre of mass 0.5 further along x has its body at 10.5,
    // and the inverse brings it back to 10.
    const btTransform pose = body->getWorldTransform() * bb->centreOfMass.inverse();
    bb->transform->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Without this the next SyncMoves would take the simulated motion for a teleport.
    Seen(bb);
    // Where it was matters as much as where it is: reach back along its motion.
    if (!resting_.empty()) {
      btVector3 lo, hi;
      body->getAabb(lo, hi);
      // The margin grows with speed: at 3 units per second it is 0.3 + 0.05 = 0.35 on every side,
      // enough to cover where the body was before a short step.
      const btScalar back = body->getLinearVelocity().length() * btScalar(0.1) + btScalar(0.05);
      Disturb(lo - btVector3(back, back, back), hi + btVector3(back, back, back), bb->owner);
    }
    // Solid children moved rigidly with the body, so their local poses still hold. Triggers riding
    // on it are not in this list and stay unseen, for SyncMoves to move.
    for (ColliderBinding* c : bb->children) Seen(c);
  }
}

// Each body carries its own gravity, because ApplyBodySettings turns the world's off for it.
// Setting the world's value alone would therefore not reach them.
void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  DisturbAll();
  for (auto& bb : bodies_)
    if (!bb->kinematic && bb->rb->useGravity()) bb->body->setGravity(ToBt(g));
}

// --- keeping Bullet in step with the scene ---

void PhysicsWorld::SyncTransforms() {
  SyncLayers();
  SyncMoves();
}

// An unmoved transform costs one comparison. The handlers may rebuild colliders and bodies but do
// not add or remove watches, so the reference and the indices stay valid through the loop.
void PhysicsWorld::SyncMoves() {
  for (size_t i = 0; i < watches_.size(); ++i) {
    const Watch& w = watches_[i];
    if (w.transform->version() == w.seen) continue;
    // A watch has either a collider or a body set, not both.
    if (w.collider) ColliderMoved(w.collider);
    else BodyMoved(w.body);
  }
}

void PhysicsWorld::SyncLayers() {
  // Queries read each collider's layer as it is; only the simulation's pairs need refiltering.
  if (matrixVersion_ != Physics::layerCollisionVersion()) {
    matrixVersion_ = Physics::layerCollisionVersion();
    // A changed layer matrix can affect any pair, so everything is filtered again.
    ReaddAll();
  }
  for (auto& b : colliders_) {
    if (b->owner->layer() == b->seenLayer) continue;
    b->seenLayer = b->owner->layer();
    // A collider inside a compound has no object of its own, and its layer plays no part in the
    // pair filter, so noting the new layer is enough.
    if (b->object) Readd(b->object.get());
  }
  for (auto& bb : bodies_) {
    if (bb->owner->layer() == bb->seenLayer) continue;
    bb->seenLayer = bb->owner->layer();
    // A body waiting outside the world needs nothing more: its pairs are filtered when it is
    // added.
    if (bb->inWorld) Readd(bb->body.get());
  }
}

// The current version is stored, so a new watch starts as unmoved. The caller keeps the returned
// index in its binding.
size_t PhysicsWorld::AddWatch(const Transform* t, ColliderBinding* c, BodyBinding* bb) {
  watches_.push_back({t, t->version(), c, bb});
  return watches_.size() - 1;
}

// Constant-time removal that changes the order. With three watches, removing index 0 moves entry 2
// there, and that entry's binding must then be told its watch is 0.
void PhysicsWorld::RemoveWatch(size_t index) {
  // The last entry takes the freed place.
  watches_[index] = watches_.back();
  watches_.pop_back();
  // The removed entry was the last one, so no other binding needs a new index.
  if (index == watches_.size()) return;
  if (ColliderBinding* c = watches_[index].collider) c->watch = index;
  if (BodyBinding* bb = watches_[index].body) bb->watch = index;
}

void PhysicsWorld::Seen(const ColliderBinding* b) { watches_[b->watch].seen = b->transform->version(); }

void PhysicsWorld::Seen(const BodyBinding* bb) { watches_[bb->watch].seen = bb->transform->version(); }

// When a whole body moves, its child colliders arrive here too. Their pose relative to the body is
// unchanged, so nothing is rebuilt and BodyMoved does the work.
void PhysicsWorld::ColliderMoved(ColliderBinding* b) {
  Seen(b);
  // Looked up again on each move, because a new parent may have put the collider under another
  // body or under none. Triggers also store the body they ride on, so the comparison below serves
  // them as well.
  Rigidbody* rb = FindAttachedBody(b->collider);
  BodyBinding* attached = rb ? rb->binding_ : nullptr;
  const bool rescaled = glm::length(b->transform->lossyScale() - b->seenScale) > 1e-6f;
  if (attached != b->body || rescaled) {  // reparented or resized: build it anew
    RefreshCollider(b->collider);
    return;
  }
  if (b->object) {
    const bool solid = !b->trigger && !b->controller;
    if (solid) WakeBodiesNear(b->object.get(), b->owner);  // boxes resting on a moved counter fall
    b->object->setWorldTransform(PoseOf(*b->collider));
    // Forced bounds updates are off and these objects are marked asleep, so the broadphase would
    // otherwise keep the old box.
    world_->updateSingleAabb(b->object.get());
    if (solid) WakeBodiesNear(b->object.get(), b->owner);
    return;
  }
  // A child collider moved relative to its body.
  if (b->body && !SamePose(PoseOf(*b->body->transform).inverse() * PoseOf(*b->collider), b->local))
    RebuildBody(b->body);
}

void PhysicsWorld::BodyMoved(BodyBinding* bb) {
  Seen(bb);
  // Nothing is lost by leaving: RebuildBody reads the transform afresh when the body gets a
  // collider.
  if (!bb->inWorld) return;
  btRigidBody* body = bb->body.get();
  // The old bounds must be read before the pose changes, as the place left behind is disturbed
  // too.
  btVector3 oldMin, oldMax;
  body->getAabb(oldMin, oldMax);
  const btTransform pose = PoseOf(*bb->transform) * bb->centreOfMass;
  // A kinematic body reaches the new pose at the next step, pushing what is in the way;
  // a dynamic one is teleported and keeps its velocity.
  bb->motion->setWorldTransform(pose);
  body->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the difference between its interpolation pose
  // and the new one. That old pose is therefore kept for kinematic bodies and overwritten for
  // dynamic ones.
  if (!bb->kinematic) {
    body->setInterpolationWorldTransform(pose);
    body->activate(true);
  }
  world_->updateSingleAabb(body);
  // Teleported: it may have left from under a controller, or come into one.
  btVector3 newMin, newMax;
  body->getAabb(newMin, newMax);
  Disturb(oldMin, oldMax, bb->owner);
  Disturb(newMin, newMax, bb->owner);
}

void PhysicsWorld::Readd(btCollisionObject* object) {
  DisturbAll();  // a layer changed: what a controller collides with may have too
  // A fresh broadphase entry makes Bullet filter its pairs again.
  RemoveFromWorld(*world_, object);
  AddToWorld(*world_, object);
}

void PhysicsWorld::ReaddAll() {
  for (auto& b : colliders_)
    if (b->object) Readd(b->object.get());
  for (auto& bb : bodies_)
    if (bb->inWorld) Readd(bb->body.get());
}

// Works from the object's present shape and pose, so callers that move, replace or remove it call
// this first, while it still describes the old place.
void PhysicsWorld::WakeBodiesNear(const btCollisionObject* object, const Object* owner) {
  btVector3 lo, hi;
  object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
  // Reaches bodies that rest with a small gap: one hovering 0.01 above the surface is still woken.
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  WakeBodiesIn(lo - pad, hi + pad, owner);
}

// Does both halves of a solid change: flags the resting controllers in the box, then wakes the
// sleeping dynamic bodies there.
void PhysicsWorld::WakeBodiesIn(const btVector3& min, const btVector3& max, const Object* owner) {
  Disturb(min, max, owner);
  Waker waker;
  broadphase_->aabbTest(min, max, waker);
}

// --- colliders ---

Rigidbody* PhysicsWorld::FindAttachedBody(const Collider* c) const {
  if (c->isCharacterController()) return nullptr;
  // The search starts at the collider's own object and goes up, so the nearest body wins. A
  // Rigidbody without a binding is not in the simulation and is passed over.
  for (const Object* o = c->object(); o; o = o->parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->binding_) return rb;
  return nullptr;
}

void PhysicsWorld::AddCollider(Collider* c) {
  if (!c || c->binding_) return;
  auto b = std::make_unique<ColliderBinding>();
  b->collider = c;
  b->transform = c->transform();
  b->owner = c->object();
  // Ids count up and are not reused, so an id still means the same collider after its binding is
  // gone.
  b->id = nextId_++;
  b->controller = c->isCharacterController();
  // A controller is solid even if its trigger flag is set.
  b->trigger = c->isTrigger() && !b->controller;
  b->seenScale = b->transform->lossyScale();
  b->shape = c->MakeShape(b->seenScale);
  // The binding lives on the heap, so this pointer stays good when colliders_ grows.
  b->shape->setUserPointer(b.get());
  b->seenLayer = b->owner->layer();
  ColliderBinding* raw = b.get();
  // Must come before Place, which calls Seen and uses the watch index.
  raw->watch = AddWatch(raw->transform, raw, nullptr);
  c->binding_ = raw;
  colliders_.push_back(std::move(b));
  Place(raw);
  if (!raw->trigger && !raw->controller) DisturbAll();
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  ColliderBinding* b = c ? c->binding_ : nullptr;
  if (!b) return;
  // This covers a collider with its own object. For one inside a compound, Detach rebuilds the
  // body, and that wakes the neighbours.
  if (b->object && !b->trigger && !b->controller) WakeBodiesNear(b->object.get(), b->owner);
  Detach(b);
  // Copied out because the erase below destroys the binding, while the event still needs the id.
  const uint64_t id = b->id;
  c->binding_ = nullptr;
  // The resting list holds a plain pointer to the controller, which must not outlast its
  // registration.
  if (b->controller) WakeController(static_cast<const CharacterController&>(*c));
  RemoveWatch(b->watch);
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [b](auto& up) { return up.get() == b; }));
  // Last, with the world consistent again: the exits run game code.
  events_->ColliderRemoved(id, c);
}

// Gives the collider a new shape while keeping its binding, id and watch, so ContactEvents is not
// told of a removal.
void PhysicsWorld::RefreshCollider(Collider* c) {
  ColliderBinding* b = c ? c->binding_ : nullptr;
  if (!b) return;
  if (b->object && !b->trigger && !b->controller) WakeBodiesNear(b->object.get(), b->owner);
  // Has to come before the new shape is assigned: until then the collision object or the compound
  // points at the old one.
  Detach(b);
  b->trigger = c->isTrigger() && !b->controller;
  b->seenScale = b->transform->lossyScale();
  b->shape = c->MakeShape(b->seenScale);
  b->shape->setUserPointer(b);
  Place(b);
  if (!b->trigger) DisturbAll();
}

// Decides how a collider is represented. A solid one below a body joins that body's compound,
// which changes its mass distribution and so forces a rebuild; a trigger there keeps its own
// object and remembers the body.
void PhysicsWorld::Place(ColliderBinding* b) {
  Rigidbody* rb = FindAttachedBody(b->collider);
  BodyBinding* bb = rb ? rb->binding_ : nullptr;
  Seen(b);
  if (bb && !b->trigger) {
    b->body = bb;
    bb->children.push_back(b);
    RebuildBody(bb);
    return;
  }
  MakeOwnObject(b, bb);
}

void PhysicsWorld::Detach(ColliderBinding* b) {
  // The object is tested first because a trigger can have both an object and a body. Such a
  // trigger is not among the body's children, so the body needs no rebuild.
  if (b->object) {
    world_->removeCollisionObject(b->object.get());
    b->object.reset();
  } else if (BodyBinding* bb = b->body) {
    bb->children.erase(std::remove(bb->children.begin(), bb->children.end(), b), bb->children.end());
    b->body = nullptr;
    RebuildBody(bb);
  }
  b->body = nullptr;
  b->childIndex = -1;
}

// ridesWith is null for a collider without a body. Otherwise it is kept so ColliderMoved can
// notice a change of parent and RemoveBody can find the triggers riding along.
void PhysicsWorld::MakeOwnObject(ColliderBinding* b, BodyBinding* ridesWith) {
  b->body = ridesWith;
  b->childIndex = -1;
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(b->shape.get());
  o->setUserPointer(b);
  o->setUserIndex(kColliderObject);
  int flags = b->controller ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Contact tests still report the trigger, but it pushes nothing.
  if (b->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setFriction(kFriction);
  o->setWorldTransform(PoseOf(*b->collider));
  // Never simulated: Bullet leaves its bounds alone until code moves it.
  o->setActivationState(ISLAND_SLEEPING);
  world_->addCollisionObject(o.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b->object = std::move(o);
}

// --- bodies ---

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (!rb || rb->binding_) return;
  auto bb = std::make_unique<BodyBinding>();
  bb->rb = rb;
  bb->transform = rb->transform();
  bb->owner = rb->object();
  bb->kinematic = rb->isKinematic();
  bb->compound = std::make_unique<btCompoundShape>(false);
  bb->motion = std::make_unique<btDefaultMotionState>(PoseOf(*bb->transform));
  // The inertia is left at zero here; RebuildBody sets mass and inertia once the colliders are
  // known.
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), bb->motion.get(), bb->compound.get());
  bb->body = std::make_unique<btRigidBody>(info);
  bb->body->setUserPointer(bb.get());
  bb->body->setUserIndex(kBodyObject);
  BodyBinding* raw = bb.get();
  raw->watch = AddWatch(raw->transform, nullptr, raw);
  // Set before the search below, because FindAttachedBody skips a body that has no binding.
  rb->binding_ = raw;
  bodies_.push_back(std::move(bb));
  // Colliders already in the world below this body now move with it.
  for (Collider* c : rb->object()->GetComponentsInChildren<Collider>()) {
    ColliderBinding* b = c->binding_;
    // A collider with another registered body nearer to it stays with that one.
    if (b && b->body != raw && FindAttachedBody(c) == rb) {
      Detach(b);
      Place(b);
    }
  }
  RebuildBody(raw);
  DisturbAll();
  // RemoveBody saved these, so a body taken out and added again goes on with the motion it had.
  raw->body->setLinearVelocity(ToBt(rb->velocity_));
  raw->body->setAngularVelocity(ToBt(rb->angularVelocity_));
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  BodyBinding* bb = rb ? rb->binding_ : nullptr;
  if (!bb) return;
  rb->velocity_ = bb->kinematic ? Vector3(0) : FromBt(bb->body->getLinearVelocity());
  rb->angularVelocity_ = bb->kinematic ? Vector3(0) : FromBt(bb->body->getAngularVelocity());
  if (bb->inWorld) {
    WakeBodiesNear(bb->body.get(), bb->owner);
    world_->removeRigidBody(bb->body.get());
    bb->inWorld = false;
  }
  // Cleared before the colliders are placed again, or FindAttachedBody would hand them back to
  // this body.
  rb->binding_ = nullptr;
  // Its colliders stay: now static, or parts of a body further up.
  std::vector<ColliderBinding*> moving = bb->children;
  // The list is emptied in one go instead of through Detach, which would rebuild the departing
  // body for each child.
  bb->children.clear();
  // Triggers riding on the body are not in its children; they are found by their link to it.
  for (auto& up : colliders_)
    if (up->object && up->body == bb) moving.push_back(up.get());
  for (ColliderBinding* b : moving) {
    if (b->object) {
      world_->removeCollisionObject(b->object.get());
      b->object.reset();
    }
    b->body = nullptr;
    Place(b);
  }
  RemoveWatch(bb->watch);
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [bb](auto& up) { return up.get() == bb; }));
}

void PhysicsWorld::RefreshBody(Rigidbody* rb) {
  if (BodyBinding* bb = rb ? rb->binding_ : nullptr) RebuildBody(bb);
}

// Builds the compound, mass and settings again from the current children and adds the body back.
// The work is done with the body out of the world, because Bullet looks at its shape, flags and
// mass when it is added.
void PhysicsWorld::RebuildBody(BodyBinding* bb) {
  btRigidBody* body = bb->body.get();
  const bool wasKinematic = bb->kinematic;
  bb->kinematic = bb->rb->isKinematic();
  if (bb->inWorld) {
    WakeBodiesNear(body, bb->owner);
    world_->removeRigidBody(body);
    bb->inWorld = false;
  }
  auto compound = std::make_unique<btCompoundShape>(false);
  // The body is pointed at the new compound before the next line destroys the old one.
  body->setCollisionShape(compound.get());
  bb->compound = std::move(compound);
  if (bb->children.empty()) return;  // a body without colliders waits outside the world

  const btTransform objectPose = PoseOf(*bb->transform);
  const btTransform toBody = objectPose.inverse();
  std::vector<btScalar> masses;
  btScalar volume = 0;
  for (size_t i = 0; i < bb->children.size(); ++i) {
    ColliderBinding* c = bb->children[i];
    // Kept relative to the object, not to the centre of mass, since ColliderMoved compares against
    // it in that form.
    c->local = toBody * PoseOf(*c->collider);
    c->childIndex = static_cast<int>(i);
    Seen(c);
    bb->compound->addChildShape(c->local, c->shape.get());
    // The floor keeps the total above zero, so a shape without volume cannot cause a division by
    // zero.
    masses.push_back(std::max(c->collider->Volume(c->seenScale), 1e-9f));
    volume += masses.back();
  }
  // The body's mass is shared by volume; the shapes are placed about the centre of mass.
  const btScalar mass = std::max(bb->rb->mass(), 1e-6f);
  // With a mass of 8 and volumes of 1 and 3, the factor is 8 / 4 = 2 and the shares are 2 and 6.
  for (btScalar& m : masses) m *= mass / volume;
  btTransform principal;
  btVector3 inertia;
  // Bullet expects the centre of mass at the body's origin and the inertia along its axes. This
  // finds the frame in which both hold, relative to the object.
  bb->compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  const btTransform toPrincipal = principal.inverse();
  // Shapes move the opposite way to the frame. Leaving rotation aside, two equal boxes at x 0 and
  // 2 have their centre at 1 and end up at -1 and 1. Bounds are recalculated once afterwards
  // instead of per child.
  for (size_t i = 0; i < bb->children.size(); ++i)
    bb->compound->updateChildTransform(static_cast<int>(i), toPrincipal * bb->children[i]->local, false);
  bb->compound->recalculateLocalAabb();
  bb->centreOfMass = principal;

  // Zero mass means immovable to the solver, so a kinematic body pushes others without being
  // pushed.
  body->setMassProps(bb->kinematic ? 0 : mass, bb->kinematic ? btVector3(0, 0, 0) : inertia);
  ApplyBodySettings(bb, wasKinematic);
  const btTransform pose = objectPose * principal;
  // All three poses are set together, so that a shifted centre of mass does not show up as motion
  // in the next step.
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  bb->motion->setWorldTransform(pose);
  world_->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  bb->inWorld = true;
  Seen(bb);
  bb->seenLayer = bb->owner->layer();
  if (!bb->kinematic) body->activate(true);
}

void PhysicsWorld::ApplyBodySettings(BodyBinding* bb, bool wasKinematic) {
  btRigidBody* body = bb->body.get();
  const Rigidbody& rb = *bb->rb;
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (bb->kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  // A kinematic body must stay awake so that its moves and bounds are picked up. The forced call
  // is needed on the way back, because the plain setter does not leave DISABLE_DEACTIVATION.
  if (bb->kinematic) body->forceActivationState(DISABLE_DEACTIVATION);
  else if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
  if (bb->kinematic != wasKinematic) {
    // A carried box let go starts from rest, not with the motion of the hand that held it.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
  body->updateInertiaTensor();
  const uint32_t c = rb.constraints();
  using namespace RigidbodyConstraints;
  // A frozen axis gets factor 0, which cancels forces and impulses along it: freezing only Y gives
  // (1, 0, 1).
  body->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
  body->setDamping(0, 0);  // drag is applied before each step, as the component documents
  body->setFriction(kFriction);
  body->setRestitution(0);
  body->setSleepingThresholds(kLinearSleep, kAngularSleep);
  // Otherwise adding the body to the world would overwrite its gravity with the world's, even
  // where useGravity is off.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(!bb->kinematic && rb.useGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
  // Zero switches continuous detection off in Bullet.
  btScalar ccd = 0;
  if (!bb->kinematic && rb.collisionDetectionMode() == CollisionDetectionMode::Continuous) {
    btVector3 lo, hi;
    // Measured in the body's own frame, so the result does not depend on how it is turned. A size
    // of 1 by 0.4 by 2 gives 0.25 * 0.4 = 0.1.
    bb->compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    ccd = 0.25f * std::min({size.x(), size.y(), size.z()});
  }
  // Past a quarter of its thinnest size per step a body is swept, so it cannot pass a wall.
  body->setCcdMotionThreshold(ccd);
  body->setCcdSweptSphereRadius(ccd);
}

// --- queries ---

float PhysicsWorld::ClampReach(const Vector3& origin, float maxDistance) const {
  if (!(maxDistance > 0)) return 0;  // also refuses NaN
  // Brings an infinite distance down to a finite one.
  return std::min(maxDistance, queries_->Reach(origin));
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit* hit) {
  const float len = glm::length(direction);
  // Written as a negation so that a NaN length is refused along with a zero one.
  if (!(len > 1e-6f)) return false;
  // Picks up what code moved since the last step, so the ray meets the scene as it is now.
  SyncMoves();
  const float reach = ClampReach(origin, maxDistance);
  // Dividing by the length keeps the distance in world units: direction (0, 0, 2) with a maximum
  // of 5 reaches 5 units, not 10.
  return reach > 0 && queries_->Raycast(origin, direction / len, reach, filter, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
  const float len = glm::length(direction);
  if (!(len > 1e-6f)) return {};
  SyncMoves();
  const float reach = ClampReach(origin, maxDistance);
  if (reach <= 0) return {};
  return queries_->RaycastAll(origin, direction / len, reach, filter);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
  // A radius of zero, below zero or NaN makes the cast a plain ray.
  if (!(radius > 0)) return Raycast(origin, direction, maxDistance, filter, &hit);
  const float len = glm::length(direction);
  if (!(len > 1e-6f)) return false;
  SyncMoves();
  const float reach = ClampReach(origin, maxDistance);
  if (reach <= 0) return false;
  btSphereShape sphere(radius);
  // The probe stays on the stack and is not added to the world, so it cannot be found by the query
  // itself.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(MakeTransform(origin, math::Identity()));
  // What the sphere already overlaps where it starts is not a hit (it could never be left).
  std::vector<const Collider*> skip;
  // The caller's ignore list is copied, since the filter below holds one list and must still
  // honour the caller's.
  if (filter.ignore) skip = *filter.ignore;
  for (const ContactResult& r : queries_->Contacts(probe, filter))
    if (r.distance < 0) skip.push_back(r.binding->collider);
  QueryFilter f = filter;
  // Points at a local list, which is fine because the sweep finishes before this function returns.
  f.ignore = &skip;
  return queries_->Sweep(sphere, math::Identity(), origin, direction / len, reach, f, false, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, const QueryFilter& filter) {
  SyncMoves();
  // Negative half extents count by their size.
  std::unique_ptr<btBoxShape> box = MakeBoxShape(ToBt(glm::abs(halfExtents)));
  return queries_->Overlap(*box, MakeTransform(center, glm::normalize(rotation)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
  if (!(radius > 0)) return {};
  SyncMoves();
  btSphereShape sphere(radius);
  return queries_->Overlap(sphere, MakeTransform(center, math::Identity()), filter);
}

// --- the character controller ---

QueryFilter PhysicsWorld::ControllerFilter(const CharacterController& cc) const {
  QueryFilter f;
  f.layerMask = Physics::GetLayerCollisionMask(cc.object()->layer());
  f.hitTriggers = false;
  f.ignoreTree = cc.object();
  return f;
}

bool PhysicsWorld::SweepController(const CharacterController& cc, const Vector3& centre, const Vector3& direction,
                                   float distance, RaycastHit& hit) {
  const ColliderBinding* b = static_cast<const Collider&>(cc).binding_;
  // A controller that is not registered has no capsule to sweep; this and a distance of zero or
  // less report no hit and are not counted.
  if (!b || distance <= 0) return false;
  ++controllerSweeps_;
  const auto& shape = static_cast<const btConvexShape&>(*b->shape);
  // Unlike the general queries, this passes the direction on without normalising it and does not
  // sync moved transforms first.
  return queries_->Sweep(shape, math::Identity(), centre, direction, distance, ControllerFilter(cc), true, hit);
}

bool PhysicsWorld::ControllerPenetration(const CharacterController& cc, const Vector3& centre, Vector3& push) {
  const ColliderBinding* b = static_cast<const Collider&>(cc).binding_;
  if (!b) return false;
  btCollisionObject probe;
  probe.setCollisionShape(b->shape.get());
  probe.setWorldTransform(MakeTransform(centre, math::Identity()));
  // Contacts no deeper than the tolerance are ignored, so a capsule merely touching a surface is
  // not pushed. The push adds the tolerance on top: at three times the tolerance deep it is four
  // times the tolerance long. When the result is false, push is left as it was.
  float deepest = -PhysicsQueries::kOverlapTolerance;
  for (const ContactResult& r : queries_->Contacts(probe, ControllerFilter(cc)))
    if (r.distance < deepest) {
      deepest = r.distance;
      push = r.normal * (-r.distance + PhysicsQueries::kOverlapTolerance);
    }
  return deepest < -PhysicsQueries::kOverlapTolerance;
}

void PhysicsWorld::PlaceController(const CharacterController& cc) {
  ColliderBinding* b = static_cast<const Collider&>(cc).binding_;
  if (!b || !b->object) return;
  b->object->setWorldTransform(PoseOf(cc));
  world_->updateSingleAabb(b->object.get());
  // The capsule is already in place, so the next SyncMoves has nothing to do for it.
  Seen(b);
  // Another controller walking into a resting one's box may push it.
  btVector3 lo, hi;
  b->object->getCollisionShape()->getAabb(b->object->getWorldTransform(), lo, hi);
  for (Rest& r : resting_)
    if (r.controller != &cc && BoxesOverlap(r.min, r.max, lo, hi)) r.disturbed = true;
}

// --- resting controllers ---

void PhysicsWorld::RestController(const CharacterController& cc, const Vector3& min, const Vector3& max) {
  // One entry per controller: resting again replaces its box and clears the disturbed flag.
  for (Rest& r : resting_)
    if (r.controller == &cc) {
      r = {&cc, min, max, false};
      return;
    }
  resting_.push_back({&cc, min, max, false});
}

bool PhysicsWorld::ControllerUndisturbed(const CharacterController& cc) const {
  for (const Rest& r : resting_)
    if (r.controller == &cc) return !r.disturbed;
  // A controller without an entry has not come to rest, so it cannot skip its move.
  return false;
}

void PhysicsWorld::WakeController(const CharacterController& cc) {
  resting_.erase(std::remove_if(resting_.begin(), resting_.end(), [&](const Rest& r) { return r.controller == &cc; }),
                 resting_.end());
}

void PhysicsWorld::Disturb(const btVector3& min, const btVector3& max, const Object* owner) {
  for (Rest& r : resting_) {
    // A flagged entry stays flagged until RestController renews it, so testing it again would
    // change nothing.
    if (r.disturbed || !BoxesOverlap(r.min, r.max, min, max)) continue;
    // The controller's sweeps pass through its own object's tree, so changes there (a held
    // item swaying with the look) cannot change where it stands.
    const bool own = owner && owner->transform()->IsChildOf(r.controller->transform());
    if (!own) r.disturbed = true;
  }
}

// Used where no box describes the change, such as new gravity or layers. Entries are kept and
// flagged, not removed.
void PhysicsWorld::DisturbAll() {
  for (Rest& r : resting_) r.disturbed = true;
}

}  // namespace engine
