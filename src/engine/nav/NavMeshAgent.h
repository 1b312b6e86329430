#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshWorld;

// A character that walks over the navigation mesh. While enabled it belongs to the world's
// crowd: it follows the path to its destination, keeps clear of other agents, and moves its
// transform (position, and rotation toward its motion). Disabled, it leaves the crowd and the
// transform is the game's again; enabled again, it starts from wherever the transform is.
// Moving the transform of an enabled agent from outside puts it there (like Warp) and keeps
// its destination.
class NavMeshAgent : public ComponentT<NavMeshAgent> {
 public:
  float speed = 3.5f;           // units per second
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;    // units per second squared; also the braking
  float stoppingDistance = 0;   // it comes to rest this far (along the path) from the end
  float radius = 0.3f;          // for avoidance between agents
  float height = 1.8f;
  bool updateRotation = true;
  // Once it has arrived (within its stopping distance), is stopped or has no path, the agent
  // stands its ground: it no longer steers round others nor lets them push it, and it
  // walks its last steps (within its radius of the stopping distance) without steering
  // round those already standing. So agents can stand in a tight line (a queue, shoulder
  // to shoulder) and come to rest; walkers go round a standing agent as round a post. It
  // walks and avoids again as soon as it has further to go. Off, an arrived agent gives
  // way to those that brush past it and steers round others to the end.
  bool standWhenArrived = true;

  // Plans a path to the mesh point nearest `target` and starts walking. False when the
  // agent is disabled or off the mesh, or the target is off the mesh. An unreachable target
  // gives a partial path (pathStatus) to the nearest reachable point.
  bool SetDestination(const Vector3& target);
  // The last destination asked for.
  const Vector3& destination() const { return rt_.destination; }
  // Along the current path corners from the agent's position to the end of its path; 0 when
  // it has no path.
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  NavMeshPathStatus pathStatus() const;
  // The current path's corners from the agent's position.
  NavMeshPath path() const;

  // A stopped agent keeps its path but brakes to a halt.
  bool isStopped() const { return rt_.stopped; }
  void SetStopped(bool stopped) { rt_.stopped = stopped; }
  // Puts the agent at the mesh point nearest `position`, at rest and without a path. False
  // (nothing changes) when no mesh is near.
  bool Warp(const Vector3& position);
  void ResetPath();
  Vector3 velocity() const;
  // Whether the agent stood its ground in the last crowd step (see standWhenArrived).
  bool isStanding() const { return rt_.slot >= 0 && rt_.applied.steering == NavSteering::Stand; }
  bool isOnNavMesh();

  void OnEnable() override;
  void OnDisable() override;

  // Called by NavMeshWorld around each crowd update.
  void PreStep(NavMeshWorld& nav);
  void PostStep(NavMeshWorld& nav, float dt);

 private:
  friend class NavMeshWorld;
  // Runtime state, never copied with a template.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    NavMeshWorld* nav = nullptr;
    int slot = -1;
    bool hasDestination = false;
    Vector3 destination{0, 0, 0};
    bool stopped = false;
    unsigned writtenVersion = 0;
    unsigned triedVersion = 0;
    int triedBuild = -1;
    NavAgentParams applied{};
    bool paramsApplied = false;
    mutable unsigned cacheStamp = 0;
    mutable float cachedRemaining = 0;
  };

  // Syncs the mesh and makes sure the agent is in the crowd where its transform is.
  bool EnsurePlaced();
  void FollowTransform(NavMeshWorld& nav);
  NavAgentParams Params(float maxSpeed, NavSteering steering = NavSteering::Avoid) const;
  NavAgentParams Steering(NavMeshWorld& nav);
  NavAgentParams Arrival(NavMeshWorld& nav);
  void WriteTransform(NavMeshWorld& nav, float dt);
  void Placed(NavMeshWorld& nav, int slot);

  Runtime rt_;
};

}  // namespace engine
