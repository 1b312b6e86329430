#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Anchored.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeCasts.h"

namespace engine {

class Object;
class Transform;
class Collider;
class Routine;
class RoutineHandle;
struct Collision;

// Behaviour attached to an object. The world calls the lifecycle functions:
// Awake and OnEnable when an active object is created (or first activated), Start before
// the first Update, Update and LateUpdate once per frame in creation order, OnDisable when
// the object is deactivated or the component disabled, OnDestroy at the end of the frame
// that destroyed it.
class Component : public Anchored {
 public:
  Component() = default;
  // Copies keep authored fields only; the runtime state (owner, lifecycle) is fresh.
  Component(const Component& other) : Anchored(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object* object() const { return object_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // This component as a T (a class or an interface it derives from), or null: a
  // dynamic_cast whose answer per component class is remembered.
  template <class T>
  T* As() {
    return TypeCasts::As<T>(this, typeSlot_);
  }
  template <class T>
  const T* As() const {
    return TypeCasts::As<const T>(this, typeSlot_);
  }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Timed routines owned by this component (see Routine.h).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Lifecycle, overridden by game components.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  // Shows every Ref field to the visitor (used when an object tree is copied).
  virtual void VisitRefs(RefVisitor& /*visitor*/) {}
  // A copy of this component with its authored fields; see ComponentT.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on the copy after Instantiate has remapped its references, before Awake.
  virtual void OnCloned(const Component& /*original*/) {}

  // Where the component is in its lifecycle.
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }
  bool destroyed() const { return destroyRequested_; }
  // Itself or its object.
  bool BeingDestroyed() const override;
  // OnEnable has run without a matching OnDisable: enabled on an object active in the hierarchy.
  bool running() const { return enabledCalled_; }

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable called without a matching OnDisable
  bool destroyRequested_ = false;
  bool finalised_ = false;      // OnDestroy called
  size_t updateSlot_ = SIZE_MAX;
  mutable uint32_t typeSlot_ = 0;  // the dynamic type's number for TypeCasts, 0 until asked
};

// Base for concrete components: gives Clone() through the copy constructor.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

// The GetComponent templates above are defined with Object; every user of a component gets
// them, so a call compiles to a definition wherever it is made.
#include "engine/core/Object.h"
