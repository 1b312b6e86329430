#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavNeighbourGrid.h"

class dtCrowd;
struct dtCrowdAgent;
class dtNavMesh;
class dtNavMeshQuery;
class dtObstacleAvoidanceQuery;
class dtQueryFilter;

namespace engine {

// How an agent moves among the others.
enum class NavSteering {
  Avoid,     // steers round others, and is parted from any it touches
  Straight,  // the last steps of an arrival: no steering round, only the parting
  Stand,     // neither steers nor is pushed: walkers treat it as a post. Costs nothing.
};

// What the crowd needs to know of one agent.
struct NavAgentParams {
  float radius = 0.3f;
  float height = 1.8f;
  float maxSpeed = 3.5f;
  float acceleration = 8.0f;
  NavSteering steering = NavSteering::Avoid;
  bool operator==(const NavAgentParams&) const = default;
};

// The crowd: steering, local avoidance between agents and movement along the mesh. Detour's
// crowd keeps the agents (their corridors, boundaries and neighbours); the step is our own,
// built from Detour's corridor, boundary and avoidance pieces, so that the search for
// neighbours goes through our grid and its cost grows with the crowd, not with its square.
// Paths are planned at once (not over several frames) so that a destination set during a
// frame is followed, and measured, from that moment on.
class NavCrowd {
 public:
  NavCrowd();
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Drops every agent. `query` is used for path planning and must outlive the crowd.
  bool Init(dtNavMesh* nav, dtNavMeshQuery* query, int capacity, float maxAgentRadius, const Vector3& extents);
  // Frees the crowd (before its mesh goes away); Init makes a new one.
  void Clear();
  int capacity() const { return capacity_; }
  bool ready() const { return ready_; }

  // The slot of a new agent at the mesh point nearest to `pos`; -1 when no mesh is near or
  // the crowd is full (see full()).
  int Add(const Vector3& pos, const NavAgentParams& params);
  bool full() const;
  void Remove(int slot);
  void SetParams(int slot, const NavAgentParams& params);

  // Plans a path from the agent to the mesh point nearest `target` and follows it. Returns
  // false when the target is off the mesh; a target that cannot be reached gives a partial
  // path to the nearest reachable point.
  bool SetPath(int slot, const Vector3& target);
  void ResetPath(int slot);
  // After tiles were replaced: whether the agent's place or path refers to a replaced tile.
  bool NeedsRepair(int slot) const;
  // Puts the agent back on the mesh where it stands (nearest point); false if none is near.
  bool Reposition(int slot);
  // Puts the agent on the end of its path, at rest (the last few millimetres of an arrival).
  void SnapToPathEnd(int slot);

  // Distance along the path corners from the agent to the end of its path, and the corners.
  float RemainingDistance(int slot, std::vector<Vector3>* corners = nullptr) const;
  Vector3 Position(int slot) const;
  Vector3 Velocity(int slot) const;
  Vector3 PathEnd(int slot) const;
  bool HasPath(int slot) const;
  bool PathPending(int slot) const;
  bool PartialPath(int slot) const;

  void Update(float dt);

 private:
  bool Nearest(const Vector3& pos, unsigned int& ref, Vector3& out) const;
  // A standing agent leaves the crowd's update (see NavSteering::Stand) and comes back
  // when it walks again.
  static void Park(dtCrowdAgent& ag);
  // How far a walker looks and whether it samples velocities, from how crowded it is.
  static void Crowded(dtCrowdAgent& ag);

  // The parts of a step, in the order each needs the one before.
  void Gather();
  void CheckPaths();
  void OptimizeTopology(float dt);
  void FindNeighbours();
  int Neighbours(int slot, dtCrowdAgent& ag);
  void FindCorners();
  void Steer();
  void Avoid();
  void Integrate(float dt);
  void Collide();
  void MoveAlongMesh();
  const dtQueryFilter* Filter(const dtCrowdAgent& ag) const;

  dtCrowd* crowd_ = nullptr;
  dtObstacleAvoidanceQuery* avoidance_ = nullptr;
  std::vector<dtCrowdAgent*> agents_;  // per slot
  std::vector<int> active_;            // the slots in use this step
  std::vector<int> walking_;           // and of those the ones that move
  NavNeighbourGrid grid_;
  dtNavMeshQuery* query_ = nullptr;
  Vector3 extents_{2, 2.5f, 2};
  int capacity_ = 0;
  int count_ = 0;
  bool ready_ = false;
  std::vector<NavSteering> steering_;  // per slot, as last set
};

}  // namespace engine
