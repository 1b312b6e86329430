#include "engine/physics/ContactEvents.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Contact points this close count as touching: resting contacts hover about zero.
constexpr float kTouchDistance = 0.005f;

enum class TriggerCall { Enter, Stay, Exit };

// Calls `call` on every enabled component of the collider's object and, when the collider
// belongs to a body on another object, of the body's object too.
template <class F>
void ForEachReceiver(Collider* self, F call) {
  Object* targets[2] = {self->object(), nullptr};
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->object() != targets[0]) targets[1] = rb->object();
  for (Object* target : targets) {
    if (!target || !target->activeInHierarchy()) continue;
    // A handler may add components or switch objects off: hold references and re-check each.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
      Component* c = ref.get();
      if (c && !c->destroyed() && c->isActiveAndEnabled()) call(c);
    }
  }
}

void SendTrigger(TriggerCall which, Collider* self, Collider* other) {
  ForEachReceiver(self, [&](Component* c) {
    switch (which) {
      case TriggerCall::Enter: c->OnTriggerEnter(other); break;
      case TriggerCall::Stay: c->OnTriggerStay(other); break;
      case TriggerCall::Exit: c->OnTriggerExit(other); break;
    }
  });
}

bool Moves(const ColliderBinding& b) { return b.body != nullptr || b.controller; }

// Whether a trigger and another collider report to each other: something of the two must
// move (a body or the controller), parts of one body never do, and the layers must collide.
bool Reports(const ColliderBinding& a, const ColliderBinding& b) {
  if (a.body && a.body == b.body) return false;
  if (!Moves(a) && !Moves(b)) return false;
  return !Physics::GetIgnoreLayerCollision(a.owner->layer(), b.owner->layer());
}

// Whether Bullet simulates the collider's object this step (statics never are).
bool Awake(const ColliderBinding& b) {
  if (b.object) return b.object->isActive();
  return b.body && b.body->inWorld && b.body->body->isActive();
}

Vector3 VelocityBeforeStep(const ColliderBinding& b) {
  return b.body ? FromBt(b.body->velocityBeforeStep) : Vector3(0, 0, 0);
}

template <class Map, class Key>
bool Has(const Map& m, const Key& k) {
  return m.find(k) != m.end();
}

}  // namespace

std::map<ContactEvents::Key, ContactEvents::Pair> ContactEvents::FindTriggerPairs(PhysicsWorld& world) {
  std::map<Key, Pair> out;
  const QueryFilter everything;
  for (const auto& up : world.colliders()) {
    const ColliderBinding* t = up.get();
    if (!t->trigger || !t->object) continue;
    // A trigger that stands still reports only what moves (see Reports): the shelves and
    // walls it stands among need no shape test.
    for (const ContactResult& r : world.queries().Contacts(*t->object, everything, !Moves(*t))) {
      const ColliderBinding* o = r.binding;
      if (o == t || r.distance >= -PhysicsQueries::kOverlapTolerance || !Reports(*t, *o)) continue;
      const Key key = t->id < o->id ? Key{t->id, o->id} : Key{o->id, t->id};
      if (Has(out, key)) continue;
      out[key] = t->id < o->id ? Pair{t->collider, o->collider} : Pair{o->collider, t->collider};
    }
  }
  return out;
}

void ContactEvents::FindTouches(PhysicsWorld& world, std::vector<TouchKey>& keys,
                                std::map<Key, Touch>& began) const {
  keys.clear();
  // Bullet leaves the contacts of resting pairs alone: nothing asleep can have changed.
  for (const TouchKey& t : touches_)
    if (!Awake(*t.a) && !Awake(*t.b)) keys.push_back(t);
  btDispatcher* dispatcher = world.bullet().getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (!m->getBody0()->isActive() && !m->getBody1()->isActive()) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > kTouchDistance) continue;
      ColliderBinding* a = BindingAt(m->getBody0(), p.m_index0);
      ColliderBinding* b = BindingAt(m->getBody1(), p.m_index1);
      if (!a || !b || a == b) continue;
      // Bullet's normal points from body 1 to body 0; keep it from b towards a.
      btVector3 n = p.m_normalWorldOnB;
      if (a->id > b->id) {
        std::swap(a, b);
        n = -n;
      }
      const Key key{a->id, b->id};
      keys.push_back({key, a, b});
      if (Touching(key)) continue;  // an old contact: only new ones need their details
      Touch& t = began[key];
      if (t.contacts.empty()) {
        t.a = a->collider;
        t.b = b->collider;
        t.velocityA = VelocityBeforeStep(*a);
        t.velocityB = VelocityBeforeStep(*b);
      }
      ContactPoint cp;
      cp.point = FromBt(p.getPositionWorldOnB());
      cp.normal = FromBt(n);
      cp.separation = p.getDistance();
      t.contacts.push_back(cp);
      t.impulse += FromBt(n * p.getAppliedImpulse());
    }
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

bool ContactEvents::Touching(const Key& key) const {
  return std::binary_search(touches_.begin(), touches_.end(), TouchKey{key, nullptr, nullptr});
}

void ContactEvents::AfterStep(PhysicsWorld& world) {
  struct Pending {
    TriggerCall call;
    Key key;
    Pair pair;
  };
  std::map<Key, Pair> now = FindTriggerPairs(world);
  std::vector<Pending> pending;
  for (const auto& [key, pair] : triggers_)
    if (!Has(now, key)) pending.push_back({TriggerCall::Exit, key, pair});
  for (const auto& [key, pair] : now)
    pending.push_back({Has(triggers_, key) ? TriggerCall::Stay : TriggerCall::Enter, key, pair});
  triggers_ = std::move(now);

  std::map<Key, Touch> began;
  FindTouches(world, scratch_, began);
  touches_.swap(scratch_);

  // A handler may switch a party off, which ends its pairs at once: skip what no longer holds.
  delivering_ = true;
  for (const Pending& e : pending) {
    for (int side = 0; side < 2; ++side) {
      if (e.call != TriggerCall::Exit && !Has(triggers_, e.key)) break;
      Collider* a = e.pair.a.get();
      Collider* b = e.pair.b.get();
      if (!a || !b) break;
      if (side == 0) SendTrigger(e.call, a, b);
      else SendTrigger(e.call, b, a);
    }
    DeliverExits();
  }
  for (const auto& [key, touch] : began) {
    DeliverCollision(key, touch);
    DeliverExits();
  }
  delivering_ = false;
}

void ContactEvents::DeliverCollision(const Key& key, const Touch& touch) const {
  for (int side = 0; side < 2; ++side) {
    if (!Touching(key)) return;
    Collider* a = touch.a.get();
    Collider* b = touch.b.get();
    if (!a || !b) return;
    Collider* self = side == 0 ? a : b;
    Collider* other = side == 0 ? b : a;
    const float sign = side == 0 ? 1.0f : -1.0f;
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.relativeVelocity = side == 0 ? touch.velocityB - touch.velocityA : touch.velocityA - touch.velocityB;
    c.impulse = touch.impulse * sign;
    for (ContactPoint p : touch.contacts) {
      p.normal *= sign;
      p.thisCollider = self;
      p.otherCollider = other;
      c.contacts.push_back(p);
    }
    ForEachReceiver(self, [&](Component* comp) { comp->OnCollisionEnter(c); });
  }
}

void ContactEvents::ColliderRemoved(uint64_t id, Collider* collider) {
  std::vector<Ref<Collider>> others;
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    if (it->first.first == id || it->first.second == id) {
      others.push_back(it->first.first == id ? it->second.b : it->second.a);
      it = triggers_.erase(it);
    } else {
      ++it;
    }
  }
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [id](const TouchKey& t) { return t.key.first == id || t.key.second == id; }),
                 touches_.end());
  for (auto& other : others) exits_.push_back({Ref<Collider>(collider), other});
  if (delivering_) return;
  delivering_ = true;
  DeliverExits();
  delivering_ = false;
}

void ContactEvents::DeliverExits() {
  while (!exits_.empty()) {
    std::vector<Exit> batch = std::move(exits_);
    exits_.clear();
    for (const Exit& e : batch) {
      // The collider that left is switching off: its own object is usually inactive and
      // hears nothing; the other party hears it leave.
      if (Collider* gone = e.gone.get(); gone && e.other) SendTrigger(TriggerCall::Exit, e.other.get(), gone);
      if (Collider* gone = e.gone.get(); gone && e.other) SendTrigger(TriggerCall::Exit, gone, e.other.get());
    }
  }
}

}  // namespace engine
