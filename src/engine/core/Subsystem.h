#pragma once

namespace engine {

class World;
class Object;

// An engine service that takes part in the frame loop (physics, navigation, routines,
// tweens, animation, audio, input). Each hook runs once per frame in the order given
// by World::Step; systems run in ascending `order()` within a hook.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual int order() const { return 0; }
  virtual void BeforeUpdate(World&) {}           // input sampling, navigation agents
  virtual void FixedStep(World&, float /*dt*/) {} // physics, at the fixed rate
  virtual void AfterUpdate(World&) {}            // routines, tweens
  virtual void AfterLateUpdate(World&) {}        // animation, audio, particles
  virtual void OnObjectDestroyed(Object*) {}     // the object is about to be freed
  virtual void OnSceneUnloaded(World&) {}
};

}  // namespace engine
