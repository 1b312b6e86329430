/*
 * Owns the game's objects, templates and systems and moves objects through their lives. New
 * objects go into objects_, and Register puts components on updateList_ and startQueue_, which
 * Step works through. Destruction has three stages: Destroy marks and queues, Finalise runs the
 * closing lifecycle calls, and CollectGarbage frees the memory. While stepping_ is set the last
 * stage does nothing, so the raw pointers and indices held by the frame loops stay valid.
 * Templates have a list of their own, so the frame loop and the searches here do not see them.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Routine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Whether a component takes part in this frame's calls.
// `running()` already means enabled on an active object, kept by the lifecycle calls, so
// the frame loop need not walk up the hierarchy for every component.
bool Runs(const Component* c) {
  return c && c->running() && !c->destroyed() && !c->object()->destroyed();
}

// Runs a frame hook over the systems that exist when it begins. A hook may make a system
// (a routine's first tween makes the tween manager), which must not disturb the loop.
template <class Fn>
void RunHook(const std::vector<std::unique_ptr<Subsystem>>& systems, Fn&& hook) {
  // Up to 16 pointers fit on the stack, so a hook over that many systems allocates nothing. A
  // system added during the loop is first called by the next hook.
  Subsystem* fixed[16];
  std::vector<Subsystem*> more;
  Subsystem** list = fixed;
  const size_t n = systems.size();
  if (n > 16) {
    more.resize(n);
    list = more.data();
  }
  for (size_t i = 0; i < n; ++i) list[i] = systems[i].get();
  for (size_t i = 0; i < n; ++i) hook(*list[i]);
}

void CollectTree(Object* root, std::vector<Object*>& out) {
  out.push_back(root);
  for (Transform* c : root->transform()->children()) CollectTree(c->object(), out);
}

// Remaps references that point into the copied tree onto the copies.
class RemapVisitor : public RefVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Anchored*, Anchored*>& map) : map_(map) {}
  void Visit(RefBase& ref) override {
    const Anchored* t = ref.target();
    if (!t) return;
    auto it = map_.find(t);
    if (it != map_.end()) ref.retarget(it->second);
  }

 private:
  const std::unordered_map<const Anchored*, Anchored*>& map_;
};
}  // namespace

World::World() : scenes_(*this) {
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  // Tear down in reverse creation order with the usual calls, then the systems.
  std::vector<Object*> rootsNow = roots();
  for (auto it = rootsNow.rbegin(); it != rootsNow.rend(); ++it) {
    Object* o = *it;
    if (o->finalised_) continue;
    std::vector<Object*> tree;
    CollectTree(o, tree);
    for (Object* t : tree) t->destroyRequested_ = true;
    Finalise(o);
  }
  objects_.clear();
  templates_.clear();
  systemLookups_.clear();
  // Systems go after the objects, whose closing calls may still look one up, as
  // ParticleEffect::OnDisable does.
  systems_.clear();
  // A lookup made by a system's destructor would have filled the table again with pointers that
  // are now dead.
  systemLookups_.clear();
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

World& World::Get() { return *g_current; }

Object* World::MakeLive(std::unique_ptr<Object> o) {
  Object* raw = o.get();
  objects_.push_back(std::move(o));
  ++liveCount_;
  return raw;
}

Object* World::CreateObject(std::string name, Object* parent) {
  if (parent && parent->isTemplate()) {
    Object* raw = CreateTemplate(std::move(name),
                                 parent->lastingTemplate_ ? TemplateLifetime::Game : TemplateLifetime::Scene);
    // CreateTemplate makes a template lasting whenever no scene is active, even if the parent
    // belongs to a scene. The child must share its parent's owner, so the parent's flag overrides
    // that.
    raw->lastingTemplate_ = parent->lastingTemplate_;
    raw->transform_.SetParent(&parent->transform_, false);
    return raw;
  }
  Object* o = MakeLive(std::make_unique<Object>(this, std::move(name), false));
  if (parent) o->transform_.SetParent(&parent->transform_, false);
  return o;
}

Object* World::CreateTemplate(std::string name, TemplateLifetime lifetime) {
  auto t = std::make_unique<Object>(this, std::move(name), true);
  Object* raw = t.get();
  // Before the first scene there is no scene to own it: start-up templates last.
  raw->lastingTemplate_ = lifetime == TemplateLifetime::Game || !scenes_.activeScene();
  templates_.push_back(std::move(t));
  return raw;
}

void World::FreeSceneTemplates() {
  std::vector<Object*> trees;
  for (auto& t : templates_)
    if (!t->parent() && !t->lastingTemplate_) CollectTree(t.get(), trees);
  if (trees.empty()) return;
  const std::unordered_set<Object*> doomed(trees.begin(), trees.end());
  // Out of the list first, then freed: destructors unlink parents and children.
  std::vector<std::unique_ptr<Object>> dead;
  for (auto& t : templates_)
    if (doomed.count(t.get())) dead.push_back(std::move(t));
  templates_.erase(std::remove(templates_.begin(), templates_.end(), nullptr), templates_.end());
  dead.clear();
}

// Copies depth first and records original and copy for each object, transform and kept component.
// Parts marked for destruction are left out, and CopyOf relies on that when it counts kept
// components. The clones are not registered and may still refer to the originals, so the caller
// must remap, place and register them before waking the tree.
Object* World::CopyTree(const Object* src, std::vector<std::pair<const Anchored*, Anchored*>>& map) {
  Object* copy = MakeLive(std::make_unique<Object>(this, src->name_, false));
  copy->tag_ = src->tag_;
  copy->layer_ = src->layer_;
  copy->activeSelf_ = src->activeSelf_;
  copy->transform_.localPosition_ = src->transform_.localPosition_;
  copy->transform_.localRotation_ = src->transform_.localRotation_;
  copy->transform_.localScale_ = src->transform_.localScale_;
  map.emplace_back(src, copy);
  map.emplace_back(&src->transform_, &copy->transform_);
  for (auto& c : src->components_) {
    if (c->destroyRequested_) continue;
    std::unique_ptr<Component> clone = c->Clone();
    clone->object_ = copy;
    map.emplace_back(c.get(), clone.get());
    copy->components_.push_back(std::move(clone));
  }
  for (Transform* child : src->transform_.children()) {
    if (child->object()->destroyRequested_) continue;
    Object* cc = CopyTree(child->object(), map);
    cc->transform_.parent_ = &copy->transform_;
    copy->transform_.children_.push_back(&cc->transform_);
  }
  return copy;
}

// The order is fixed: copy, remap references, set the pose, register, wake. With a parent the
// copied local pose is kept unless worldPositionStays is set; without one the root takes the
// original's world pose. An original at local x 2 under an unrotated, unscaled parent at x 3
// stands at world x 5, so its parentless copy is put at 5, not 2.
Object* World::Instantiate(const Object* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  std::vector<std::pair<const Anchored*, Anchored*>> pairs;
  Object* root = CopyTree(original, pairs);
  std::unordered_map<const Anchored*, Anchored*> map(pairs.begin(), pairs.end());
  RemapVisitor remap(map);
  for (auto& [from, to] : pairs)
    if (auto* comp = dynamic_cast<Component*>(to)) {
      // Remapped before OnCloned, so the handler can follow its own references into the copy.
      // Components later in the list are not remapped yet at that point.
      comp->VisitRefs(remap);
      comp->OnCloned(*static_cast<const Component*>(from));
    }
  // Place the copy while it is still inactive so nothing runs before its pose is final.
  const bool active = root->activeSelf_;
  root->activeSelf_ = false;
  if (parent) {
    root->transform_.SetParent(parent, false);
    if (worldPositionStays) {
      root->transform_.SetPosition(original->transform()->position());
      root->transform_.SetRotation(original->transform()->rotation());
    }
  } else {
    root->transform_.SetPosition(original->transform()->position());
    root->transform_.SetRotation(original->transform()->rotation());
  }
  std::vector<Object*> tree;
  CollectTree(root, tree);
  for (Object* o : tree)
    for (auto& c : o->components_) Register(c.get());
  root->activeSelf_ = active;
  RunAwake(root);
  return root;
}

Object* World::Instantiate(const Object* original, const Vector3& position, const Quaternion& rotation,
                           Transform* parent) {
  if (!original) return nullptr;
  // Same as above, but the pose is set before anything wakes.
  Object* copy = nullptr;
  {
    std::vector<std::pair<const Anchored*, Anchored*>> pairs;
    copy = CopyTree(original, pairs);
    std::unordered_map<const Anchored*, Anchored*> map(pairs.begin(), pairs.end());
    RemapVisitor remap(map);
    for (auto& [from, to] : pairs)
      if (auto* comp = dynamic_cast<Component*>(to)) {
        comp->VisitRefs(remap);
        comp->OnCloned(*static_cast<const Component*>(from));
      }
  }
  const bool active = copy->activeSelf_;
  copy->activeSelf_ = false;
  if (parent) copy->transform_.SetParent(parent, false);
  copy->transform_.SetPosition(position);
  copy->transform_.SetRotation(rotation);
  std::vector<Object*> tree;
  CollectTree(copy, tree);
  for (Object* o : tree)
    for (auto& c : o->components_) Register(c.get());
  copy->activeSelf_ = active;
  RunAwake(copy);
  return copy;
}

// A root that is inactive, or under an inactive parent, stays asleep. Its components wait in
// startQueue_, where Step puts them back until they are enabled.
void World::RunAwake(Object* root) {
  if (root->activeInHierarchy()) root->PropagateActivation(true);
}

// updateSlot_ is the index in updateList_, so finalising can empty the entry without a search. A
// component added during a frame lands past the count Step took earlier, so its first update comes
// in the next frame.
void World::Register(Component* c) {
  c->updateSlot_ = updateList_.size();
  updateList_.push_back(c);
  startQueue_.push_back(c);
}

// With a delay nothing is marked yet, so the object can still be found until it is due. At time 10
// a delay of 2 is stored as 12, and the first Step whose game time reaches 12 destroys it; a
// timeScale of 0 holds it back. Without a delay the whole tree is marked now, but only its root is
// queued.
void World::Destroy(Object* object, float delaySeconds) {
  if (!object || object->destroyRequested_) return;
  if (object->isTemplate_) {
    Log::Warning("Destroy called on template '" + object->name() + "'; ignored");
    return;
  }
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + delaySeconds});
    return;
  }
  std::vector<Object*> tree;
  CollectTree(object, tree);
  for (Object* o : tree) o->destroyRequested_ = true;
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(Object* object) {
  if (!object || object->finalised_) return;
  std::vector<Object*> tree;
  CollectTree(object, tree);
  for (Object* o : tree) o->destroyRequested_ = true;
  Finalise(object);
  CollectGarbage();
}

void World::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  if (object->isTemplate_) {
    // As with scene objects, it leaves its parent, which may be freed with its scene.
    if (object->parent()) object->transform_.SetParent(nullptr, false);
    std::vector<Object*> tree;
    CollectTree(object, tree);
    for (Object* o : tree) o->lastingTemplate_ = true;
    return;
  }
  // UnloadSceneObjects tests the flag on roots only, so the object must become a root to survive.
  // If it is later put under an unmarked root, it is destroyed with that root.
  if (object->parent()) object->transform_.SetParent(nullptr, true);
  object->dontDestroyOnLoad_ = true;
}

// A second call returns at once, as when a component was queued by itself and also went with its
// object. enabledCalled_ is cleared before OnDisable, so a nested finalise from inside the handler
// does not repeat it. OnDestroy goes only to components that were awoken.
void World::FinaliseComponent(Component* c) {
  if (c->finalised_) return;
  c->StopAllCoroutines();
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->finalised_ = true;
  if (c->updateSlot_ < updateList_.size() && updateList_[c->updateSlot_] == c) {
    // Emptied, not erased: erasing would shift later components under the index Step is using.
    updateList_[c->updateSlot_] = nullptr;
    updateListHoles_ = true;
  }
  c->KillAnchor();
}

void World::Finalise(Object* root) {
  std::vector<Object*> tree;
  CollectTree(root, tree);
  // Every OnDisable before any OnDestroy, so that nothing disabled late sees a dead sibling.
  for (Object* o : tree)
    for (auto& c : o->components_) {
      c->StopAllCoroutines();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  for (Object* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) FinaliseComponent(o->components_[i].get());
  for (Object* o : tree) {
    RunHook(systems_, [o](Subsystem& s) { s.OnObjectDestroyed(o); });
    o->finalised_ = true;
    o->KillAnchor();
    o->transform_.KillAnchor();
  }
  // Only the root leaves its parent, since the links inside the tree die with it. Otherwise a
  // living parent would still list the root and CollectTree would walk into it.
  root->transform_.DetachFromParent();
  objectHoles_ = true;
}

// Work still queued after 64 rounds waits for the next call, so handlers that keep destroying new
// objects cannot hang the frame.
void World::FlushDestroys() {
  // OnDestroy handlers may destroy more; keep going until nothing is left.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : objs)
      if (!o->finalised_) Finalise(o);
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      FinaliseComponent(c);
      objectHoles_ = true;
    }
  }
}

void World::CollectGarbage() {
  // Inside a frame the loops hold indices and pointers: freeing waits for the frame's end.
  if (stepping_) return;
  if (updateListHoles_) {
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    // A list of A, null, C becomes A, C, and C's slot goes from 2 to 1. FinaliseComponent finds
    // its entry only if the slot is exact.
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
    updateListHoles_ = false;
  }
  if (!objectHoles_) return;
  objectHoles_ = false;
  auto finalisedComp = [](Component* c) { return c && c->finalised_; };
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), finalisedComp), startQueue_.end());
  for (auto& o : objects_)
    if (o && !o->finalised_) {
      auto& cs = o->components_;
      cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->finalised_; }), cs.end());
    }
  // Free the objects outside the vector first: destructors touch sibling links.
  std::vector<std::unique_ptr<Object>> dead;
  for (auto& o : objects_)
    if (o->finalised_) dead.push_back(std::move(o));
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  liveCount_ = objects_.size();
  dead.clear();
}

// A plain name matches at any depth. "A/B/C" splits into the root name A and the rest B/C; if
// several roots are called A, they are tried in turn until one has the path.
Object* World::Find(const std::string& pathOrName) const {
  const auto slash = pathOrName.find('/');
  if (slash == std::string::npos) {
    for (auto& o : objects_)
      if (!o->destroyRequested_ && o->name() == pathOrName) return o.get();
    return nullptr;
  }
  const std::string head = pathOrName.substr(0, slash);
  for (auto& o : objects_)
    if (!o->destroyRequested_ && !o->parent() && o->name() == head)
      if (Transform* t = o->transform_.Find(pathOrName.substr(slash + 1))) return t->object();
  return nullptr;
}

std::vector<Object*> World::FindAll(const std::string& name) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->destroyRequested_ && o->name() == name) out.push_back(o.get());
  return out;
}

// Filters on finalised_, not destroyRequested_, because the destructor and UnloadSceneObjects must
// still get roots that are marked but have not had their closing calls.
std::vector<Object*> World::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->finalised_ && !o->parent()) out.push_back(o.get());
  return out;
}

void World::AddSystem(std::unique_ptr<Subsystem> system) {
  systemLookups_.clear();  // a lookup that found nothing may find this one now
  systems_.push_back(std::move(system));
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

void World::UnloadSceneObjects() {
  for (Object* o : roots())
    if (!o->dontDestroyOnLoad_ && !o->finalised_) {
      std::vector<Object*> tree;
      CollectTree(o, tree);
      for (Object* t : tree) t->destroyRequested_ = true;
      Finalise(o);
    }
  RunHook(systems_, [this](Subsystem& s) { s.OnSceneUnloaded(*this); });
  CollectGarbage();
  FreeSceneTemplates();
}

void World::Step(float frameSeconds) {
  // A frame's saves land together: a change that touches two records is never half saved.
  SaveQueue::Batch frameSaves(SaveQueue::Shared());
  g_current = this;
  stepping_ = true;
  // After a long stall only maximumDeltaTime is counted, so unscaledTime falls behind the real
  // clock. With a timeScale of 0.5, a 0.02 s frame gives a deltaTime of 0.01; a negative scale
  // counts as 0.
  time_.unscaledDeltaTime = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * std::max(0.0f, time_.timeScale);
  time_.time += time_.deltaTime;
  time_.unscaledTime += time_.unscaledDeltaTime;

  // Components that exist now take part in this frame; those made during it wait for the next.
  const size_t n = updateList_.size();
  {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : queue) {
      if (c->finalised_ || c->started_) continue;
      if (c->enabledCalled_ && !c->destroyRequested_) {
        c->started_ = true;
        c->Start();
      } else {
        startQueue_.push_back(c);  // not yet active: starts when it first runs
      }
    }
  }

  RunHook(systems_, [this](Subsystem& s) { s.BeforeUpdate(*this); });

  fixedAccumulator_ += time_.deltaTime;
  // With 0.05 s saved up and a fixedDeltaTime of 0.02, two steps run and 0.01 is kept for the next
  // frame. The 1e-7 lets a step run when rounding leaves the sum just short.
  for (int steps = 0; fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 12; ++steps) {
    time_.inFixedStep = true;
    RunHook(systems_, [this](Subsystem& s) { s.FixedStep(*this, time_.fixedDeltaTime); });
    for (size_t i = 0; i < n; ++i)
      if (Component* c = updateList_[i]; Runs(c) && c->started_) c->FixedUpdate();
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
  }
  // With 0.5 s saved up at a step of 0.02, twelve steps use 0.24 and the other 0.26 is thrown
  // away, so later frames need not catch up.
  if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;  // a long stall is dropped

  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!Runs(c) || !c->enabledCalled_) continue;
    // Reached by a component enabled after the start queue was handled this frame. It is still
    // queued, and started_ makes the next pass skip it. Start may disable the component, hence the
    // second check.
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->enabledCalled_) continue;
    }
    c->Update();
  }

  RunHook(systems_, [this](Subsystem& s) { s.AfterUpdate(*this); });

  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (Runs(c) && c->started_) c->LateUpdate();
  }

  RunHook(systems_, [this](Subsystem& s) { s.AfterLateUpdate(*this); });

  if (!delayedDestroys_.empty()) {
    std::vector<Delayed> keep;
    std::vector<Object*> due;
    for (auto& d : delayedDestroys_) {
      if (!d.object) continue;
      if (time_.time >= d.at) due.push_back(d.object.get());
      else keep.push_back(d);
    }
    delayedDestroys_ = std::move(keep);
    for (Object* o : due) Destroy(o);
  }
  // Flushed with stepping_ still set, so a DestroyImmediate inside a handler cannot free objects
  // that FlushDestroys is still walking. The memory goes once the flag is cleared.
  FlushDestroys();
  stepping_ = false;
  CollectGarbage();
  ++time_.frameCount;
  scenes_.ProcessPending();
}

}  // namespace engine
