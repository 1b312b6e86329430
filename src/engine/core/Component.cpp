/*
 * Covers what a component does through its owner: reporting state, switching itself on and off,
 * and running coroutines on the scheduler of the object's world. Without an object, the getters
 * fall back to null, an empty name or inactive.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

const std::string& Component::name() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string empty;
  return object_ ? object_->name() : empty;
}

bool Component::BeingDestroyed() const { return destroyRequested_ || (object_ && object_->destroyed()); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // The new flag is kept even when nothing runs now; Object::PropagateActivation reads it when the
  // object becomes active.
  if (!object_ || !object_->activeInHierarchy() || destroyRequested_) return;
  if (e) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may have disabled the component again, so the flag is checked afresh. enabledCalled_
    // is set before the call so that a nested SetEnabled does not run OnEnable twice.
    if (!enabledCalled_ && enabled_) {
      enabledCalled_ = true;
      OnEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!object_ || object_->isTemplate() || !object_->activeInHierarchy() || destroyRequested_) return {};
  return object_->world()->System<RoutineScheduler>().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (object_)
    if (auto* s = object_->world()->GetSystem<RoutineScheduler>()) s->Stop(handle);
}

void Component::StopAllCoroutines() {
  if (object_)
    if (auto* s = object_->world()->GetSystem<RoutineScheduler>()) s->StopAll(this);
}

}  // namespace engine
