/*
 * Defines the scene object, which owns its components through unique_ptr, holds its transform by
 * value and answers typed component lookups. A search reads one object's component list, then goes
 * down through the transform's children or up through parent(). Components marked for destruction
 * may still be in the list, and the lookups skip them. The templates after the class forward a
 * component's own lookups to the object that holds it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: name, active flag, layer, tag, one transform and owned components.
class Object : public Anchored {
 public:
  Object(World* world, std::string name, bool isTemplate);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  World* world() const { return world_; }
  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Template objects live outside the running scene: they never run and are only copied.
  bool isTemplate() const { return isTemplate_; }
  // A template that outlives scene loads (see World::CreateTemplate).
  bool lastingTemplate() const { return isTemplate_ && lastingTemplate_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  bool destroyed() const { return destroyRequested_; }
  bool BeingDestroyed() const override { return destroyRequested_; }
  Object* parent() const;
  Object* Child(const std::string& path) const;  // "a/b" below this object, or null

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    // The raw pointer is taken before the move because Attach takes over ownership. The caller
    // gets a borrowed pointer and must not delete it.
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The first match in list order wins, so with two components of type T the later one is
    // reached only through GetComponents.
    for (auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->destroyRequested_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // The test runs again at each level of the recursion, so an inactive child hides its whole
    // subtree. Templates are exempt and can be searched whatever their active state.
    if (!includeInactive && !activeInHierarchy() && !isTemplate_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->object()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    // Appends to out without clearing it, this object's matches first and then each child's
    // subtree, depth first.
    if (!includeInactive && !activeInHierarchy() && !isTemplate_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->object()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    // Starts at this object itself, so a match here wins over one on an ancestor. Active state is
    // not looked at.
    for (const Object* o = this; o; o = o->parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // The raw list, which unlike the lookups can include components already marked for destruction.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void OnHierarchyChanged(bool wasActiveInHierarchy);
  // Runs Awake/OnEnable or OnDisable on this subtree after its active state changed.
  void PropagateActivation(bool nowActive);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool isTemplate_;
  bool dontDestroyOnLoad_ = false;
  bool lastingTemplate_ = false;
  bool destroyRequested_ = false;
  bool finalised_ = false;
  // Held by value, so its address stays the same for the object's whole life and other transforms
  // can point to it.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  // A component without an object finds nothing and returns null.
  return object_ ? object_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_ ? object_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return object_ ? object_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
