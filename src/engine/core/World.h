#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

// Who frees a template (see World::CreateTemplate).
enum class TemplateLifetime { Scene, Game };

// Owns every object of a running game and steps the frame loop. One world is current at
// a time (the game has one; each test makes its own); components reach it through
// World::Current() or their object's world().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  static World& Get();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }

  // --- objects ---
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A template: kept outside the running scene, never runs, only copied. Who frees it:
  //  - Scene (the default): made while a scene is being built or is running, it belongs to
  //    that scene and is freed when the scene is left, with the scene's objects. Made
  //    before the first scene loads (start-up), it lasts, as there is no scene to own it.
  //  - Game: it lasts for the whole run (DontDestroyOnLoad on a template does the same).
  // Objects made under a template (CreateObject(name, template)) share its owner. Keep a
  // template in a Ref<Object>, which reads empty once the template has been freed; copies
  // made from it are ordinary scene objects and do not depend on it.
  //
  //   Object* box = world.CreateTemplate("CardboardBox");                         // this scene's
  //   Object* car = world.CreateTemplate("Car", TemplateLifetime::Game);          // for good
  Object* CreateTemplate(std::string name, TemplateLifetime lifetime = TemplateLifetime::Scene);
  // Templates that exist now (every object of every template tree).
  size_t templateCount() const { return templates_.size(); }
  // Deep copy of `original` as it is now, with references inside the copied tree pointing
  // at the copies. The copy is a live scene object (even when the original is a template).
  Object* Instantiate(const Object* original, Transform* parent = nullptr, bool worldPositionStays = false);
  Object* Instantiate(const Object* original, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr);
  // A component being destroyed is left out of copies: it has none.
  template <class T>
  T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    if (!originalComponent || originalComponent->destroyed()) return nullptr;
    Object* copy = Instantiate(originalComponent->object(), parent);
    return CopyOf(originalComponent, copy);
  }
  template <class T>
  T* Instantiate(const T* originalComponent, const Vector3& position, const Quaternion& rotation,
                 Transform* parent = nullptr) {
    if (!originalComponent || originalComponent->destroyed()) return nullptr;
    Object* copy = Instantiate(originalComponent->object(), position, rotation, parent);
    return CopyOf(originalComponent, copy);
  }

  // Destruction takes effect at the end of the frame (or after `delaySeconds` of game time).
  void Destroy(Object* object, float delaySeconds = 0);
  void Destroy(Component* component);
  // Now, for teardown and tests; never from inside a component's own lifecycle call.
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);

  // Live objects only. A name, or a path "Root/Child/Grandchild" from a root object.
  Object* Find(const std::string& pathOrName) const;
  std::vector<Object*> FindAll(const std::string& name) const;
  std::vector<Object*> roots() const;
  size_t objectCount() const { return liveCount_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->destroyRequested_ && (includeInactive || o->activeInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->destroyRequested_ && (includeInactive || o->activeInHierarchy()))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }

  // --- frame loop ---
  // One frame of `frameSeconds` real time: start, fixed steps, update, routines and
  // tweens, late update, deferred destroys, then a requested scene load.
  void Step(float frameSeconds);

  // --- engine services ---
  template <class T>
  T* GetSystem() const {
    // Remembered by type: systems are asked for many times a frame and added rarely.
    const TypeId id = TypeIdOf<T>();
    if (id < systemLookups_.size() && systemLookups_[id].known) return static_cast<T*>(systemLookups_[id].system);
    T* found = nullptr;
    for (auto& s : systems_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    if (id >= systemLookups_.size()) systemLookups_.resize(id + 1);
    systemLookups_[id] = {static_cast<void*>(found), true};
    return found;
  }
  // The system of type T, made on first use.
  template <class T>
  T& System() {
    if (T* t = GetSystem<T>()) return *t;
    auto s = std::make_unique<T>();
    T& ref = *s;
    AddSystem(std::move(s));
    return ref;
  }
  void AddSystem(std::unique_ptr<Subsystem> system);

  // Called by SceneManager: destroys every object not marked to survive scene loads.
  void UnloadSceneObjects();

 private:
  friend class Object;
  friend class Component;
  template <class T>
  static T* CopyOf(const T* originalComponent, Object* copy) {
    // The copy leaves out components that are being destroyed: count only the kept ones.
    if (!copy) return nullptr;
    size_t kept = 0;
    for (const auto& c : originalComponent->object()->components()) {
      if (c->destroyed()) continue;
      if (c.get() == originalComponent)
        return kept < copy->components().size() ? copy->components()[kept]->template As<T>() : nullptr;
      ++kept;
    }
    return nullptr;
  }
  Object* MakeLive(std::unique_ptr<Object> o);
  Object* CopyTree(const Object* src, std::vector<std::pair<const Anchored*, Anchored*>>& map);
  void Register(Component* c);
  void RunAwake(Object* root);
  void Finalise(Object* o);
  void FinaliseComponent(Component* c);
  void FlushDestroys();
  void CollectGarbage();
  // Frees the templates that belong to the scene being left.
  void FreeSceneTemplates();

  Time time_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Object>> templates_;
  std::vector<Component*> updateList_;
  std::vector<Component*> startQueue_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct Delayed {
    Ref<Object> object;
    double at;
  };
  std::vector<Delayed> delayedDestroys_;
  std::vector<std::unique_ptr<Subsystem>> systems_;
  struct SystemLookup {
    void* system = nullptr;  // the T* found, or null when the world has none
    bool known = false;
  };
  mutable std::vector<SystemLookup> systemLookups_;  // by TypeIdOf<T>; cleared when systems change
  size_t liveCount_ = 0;
  bool updateListHoles_ = false;
  bool objectHoles_ = false;
  bool stepping_ = false;
  double fixedAccumulator_ = 0;
  World* previous_ = nullptr;
};

}  // namespace engine
