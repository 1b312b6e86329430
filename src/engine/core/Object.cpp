/*
 * Keeps components in step with whether their object is active in the hierarchy. SetActive and
 * OnHierarchyChanged compare the state before and after a change and call PropagateActivation only
 * when it differs; that runs the lifecycle calls on the components, then goes down to the
 * children. Attach does the same for one new component. The awoken_ and enabledCalled_ flags are
 * shared with Component::SetEnabled, so Awake is not repeated and OnEnable pairs with OnDisable.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object::Object(World* world, std::string name, bool isTemplate)
    : world_(world), name_(std::move(name)), isTemplate_(isTemplate), transform_(this) {}

Object::~Object() {
  // Children are owned by the world; here only the links go.
  for (Transform* c : transform_.children_) c->parent_ = nullptr;
  transform_.DetachFromParent();
}

Object* Object::parent() const { return transform_.parent() ? transform_.parent()->object() : nullptr; }

Object* Object::Child(const std::string& path) const {
  Transform* t = transform_.Find(path);
  return t ? t->object() : nullptr;
}

void Object::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_.children()) c->object()->SetLayerRecursively(layer);
}

bool Object::activeInHierarchy() const {
  if (isTemplate_ || destroyRequested_) return false;
  for (const Object* o = this; o; o = o->parent())
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Has to be read before the flag changes. Under an inactive parent both readings are false, so
  // only the flag is stored.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

void Object::OnHierarchyChanged(bool wasActiveInHierarchy) {
  const bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void Object::PropagateActivation(bool nowActive) {
  if (isTemplate_) return;
  // Children whose own flag is off stay inactive and are left alone.
  if (nowActive) {
    // Loops by index because a handler may attach a component, and growing the vector would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyRequested_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Checked after Awake, which may have disabled the component or deactivated the object.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      // Coroutines stop before OnDisable runs, and also for components that were not enabled.
      c->StopAllCoroutines();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  const auto children = transform_.children();  // a handler may reparent
  for (Transform* t : children) {
    Object* child = t->object();
    if (child->activeSelf_ && !child->destroyRequested_) child->PropagateActivation(nowActive);
  }
}

void Object::Attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Components of a template are stored but neither registered with the world nor woken.
  if (isTemplate_) return;
  world_->Register(raw);
  // On an inactive object Awake waits until PropagateActivation first activates it.
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->enabledCalled_ && !raw->destroyRequested_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

}  // namespace engine
