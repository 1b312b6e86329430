#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btVector3;

namespace engine {

class CharacterController;
class Collider;
class ContactEvents;
class PhysicsQueries;
class Rigidbody;
class Object;
class Transform;
struct BodyBinding;
struct ColliderBinding;

// The physics of one world (made on first use by world.System<PhysicsWorld>()): owns the
// Bullet world, keeps it in step with the colliders and bodies of the scene, steps it at the
// fixed rate and then delivers trigger and collision callbacks.
class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  int order() const override { return -100; }  // physics first in the fixed step
  void FixedStep(World& world, float dt) override;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);

  // Queries (see Physics). `maxDistance` may be infinite; the direction need not be unit length.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     const QueryFilter& filter);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  const QueryFilter& filter, RaycastHit& hit);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                    const QueryFilter& filter);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter);

  // --- for the character controller ---
  // What a controller collides with: solid colliders on layers its layer collides with,
  // except its own object tree.
  QueryFilter ControllerFilter(const CharacterController& cc) const;
  // Sweeps the controller's capsule from `centre`; surfaces it moves away from are no hits.
  bool SweepController(const CharacterController& cc, const Vector3& centre, const Vector3& direction,
                       float distance, RaycastHit& hit);
  // The shortest push out of the deepest collider the capsule at `centre` sinks into.
  bool ControllerPenetration(const CharacterController& cc, const Vector3& centre, Vector3& push);
  // After the controller's transform moved: its capsule follows at once.
  void PlaceController(const CharacterController& cc);
  // A controller standing still on the ground asks to hear of any change within the box
  // (world units) around it: until then another standing move would end where it is.
  void RestController(const CharacterController& cc, const Vector3& min, const Vector3& max);
  // Whether the controller rests and nothing within its box changed since it came to rest.
  bool ControllerUndisturbed(const CharacterController& cc) const;
  void WakeController(const CharacterController& cc);
  // Sweeps of controllers made so far (what standing still saves).
  uint64_t controllerSweeps() const { return controllerSweeps_; }

  // --- for colliders and bodies (their enable, disable and setters) ---
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void RefreshCollider(Collider* c);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void RefreshBody(Rigidbody* rb);
  // Pushes transforms moved by code (and changed layers) into the Bullet world.
  void SyncTransforms();

  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const { return bodies_.size(); }

  // --- inside the physics module ---
  btDiscreteDynamicsWorld& bullet() { return *world_; }
  const PhysicsQueries& queries() const { return *queries_; }
  const std::vector<std::unique_ptr<ColliderBinding>>& colliders() const { return colliders_; }

 private:
  Rigidbody* FindAttachedBody(const Collider* c) const;
  void Place(ColliderBinding* b);
  void Detach(ColliderBinding* b);
  void MakeOwnObject(ColliderBinding* b, BodyBinding* ridesWith);
  void RebuildBody(BodyBinding* bb);
  void ApplyBodySettings(BodyBinding* bb, bool wasKinematic);
  // Transforms are watched for code moves through one flat list: queries check it each time.
  struct Watch {
    const Transform* transform;
    unsigned seen;  // the transform's version when last pushed to Bullet
    ColliderBinding* collider;
    BodyBinding* body;
  };
  size_t AddWatch(const Transform* t, ColliderBinding* c, BodyBinding* bb);
  void RemoveWatch(size_t index);
  void Seen(const ColliderBinding* b);
  void Seen(const BodyBinding* bb);
  void SyncMoves();
  void SyncLayers();
  void ColliderMoved(ColliderBinding* b);
  void BodyMoved(BodyBinding* bb);
  void Readd(btCollisionObject* object);
  void ReaddAll();
  // `owner` is the object whose collider or body changed there (null when not known).
  void WakeBodiesNear(const btCollisionObject* object, const Object* owner);
  void WakeBodiesIn(const btVector3& min, const btVector3& max, const Object* owner);
  void ApplyDrag(float dt);
  void WriteBack();
  float ClampReach(const Vector3& origin, float maxDistance) const;
  // Something solid changed within the box (or anywhere): resting controllers there wake,
  // unless the change is part of their own object (what the player carries).
  void Disturb(const btVector3& min, const btVector3& max, const Object* owner);
  void DisturbAll();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<PhysicsQueries> queries_;
  std::unique_ptr<ContactEvents> events_;
  std::vector<std::unique_ptr<ColliderBinding>> colliders_;
  std::vector<std::unique_ptr<BodyBinding>> bodies_;
  std::vector<Watch> watches_;
  struct Rest {
    const CharacterController* controller;
    Vector3 min, max;
    bool disturbed;
  };
  std::vector<Rest> resting_;
  uint64_t controllerSweeps_ = 0;
  uint64_t nextId_ = 1;
  unsigned matrixVersion_ = 0;
  Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
