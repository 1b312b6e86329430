#pragma once
// Inside the physics module only: trigger and collision callbacks.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct ColliderBinding;

// Remembers which colliders touched at the last physics step and tells the components of
// both parties what changed: trigger enter, stay and exit, and collision enter. Trigger
// membership comes from contact tests of each trigger's real shape. Callbacks run after
// the Bullet step (never inside it) and only reach active objects and enabled components.
class ContactEvents {
 public:
  // Called after each step: finds the pairs touching now and delivers the callbacks.
  void AfterStep(PhysicsWorld& world);
  // A collider left the world (disabled, deactivated or destroyed): the triggers it was
  // in get their exit now, while both colliders are still alive (or, when another
  // callback caused it, as soon as that callback is over).
  void ColliderRemoved(uint64_t id, Collider* collider);

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // collider ids, smaller first
  struct Pair {
    Ref<Collider> a;  // the one with the smaller id
    Ref<Collider> b;
  };
  struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    std::vector<ContactPoint> contacts;  // normals from b towards a
    Vector3 impulse{0, 0, 0};            // on a
    Vector3 velocityA{0, 0, 0};
    Vector3 velocityB{0, 0, 0};
  };

  struct Exit {
    Ref<Collider> gone;
    Ref<Collider> other;
  };

  static std::map<Key, Pair> FindTriggerPairs(PhysicsWorld& world);
  struct TouchKey {
    Key key;
    const ColliderBinding* a;
    const ColliderBinding* b;
    bool operator<(const TouchKey& o) const { return key < o.key; }
    bool operator==(const TouchKey& o) const { return key == o.key; }
  };
  // Fills `keys` with every touching pair (sorted) and `began` with those that were not
  // touching at the last step.
  void FindTouches(PhysicsWorld& world, std::vector<TouchKey>& keys, std::map<Key, Touch>& began) const;
  bool Touching(const Key& key) const;
  void DeliverCollision(const Key& key, const Touch& touch) const;
  void DeliverExits();

  std::map<Key, Pair> triggers_;
  std::vector<TouchKey> touches_;  // sorted
  std::vector<TouchKey> scratch_;
  // Exits caused while another callback runs wait until it is over, so that every
  // component hears of a pair in order: enter before exit.
  std::vector<Exit> exits_;
  bool delivering_ = false;
};

}  // namespace engine
