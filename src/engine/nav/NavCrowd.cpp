#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "navigation polygon references are 32 bit");

namespace {

constexpr int kMaxPath = 256;  // the crowd's corridor size
constexpr int kAvoidanceQuality = 1;
// With this many others about, an agent samples coarsely (set-up 0): in a throng there is
// little room to choose from, and the fine sampling made a crowd's cost grow with its
// density as well as its size.
constexpr int kCrowdedNeighbours = 3;
// How far (in agent radii) a walker looks for others to avoid and to part from.
constexpr float kQueryRangeRadii = 4.0f;
// In a throng (as many neighbours as the crowd keeps) a walker looks only as far as its
// farthest kept neighbour and this much beyond (what it and they walk in a few frames): the
// crowd keeps the nearest few anyway, and the wider search only found more to throw away.
constexpr float kThrongRangeMargin = 0.1f;
// The neighbour grid's cells, in radii of the largest agent: about how far an agent looks.
constexpr float kGridCellRadii = 2.5f;
// A step's constants: how far along its corridor a walker's path is checked, how long a
// walker goes between looks for a shorter way, the share of its look-around range it moves
// before it gathers the walls about it again, below what speed it is still, and how the
// walkers that overlap are parted (rounds, the share of the overlap mended each round, and
// closer than what two count as one on top of the other).
constexpr int kCheckLookAhead = 10;
constexpr int kAvoidedWalls = 8;  // a boundary keeps at most this many
constexpr float kTopologyDelay = 0.5f;
constexpr float kBoundaryMoveShare = 0.25f;
constexpr float kStillSpeed = 0.0001f;
constexpr int kCollisionRounds = 4;
constexpr float kCollisionResolve = 0.7f;
constexpr float kOnTopOf = 0.0001f;
// The state of a standing agent. Our meshes have no off-mesh links, so the crowd's off-mesh
// state, without a link being crossed, is one it leaves entirely alone.
constexpr unsigned char kParked = DT_CROWDAGENT_STATE_OFFMESH;

void ToParams(const NavAgentParams& in, void* user, dtCrowdAgentParams& out) {
  out = {};
  out.radius = in.radius;
  out.height = in.height;
  out.maxAcceleration = in.acceleration;
  out.maxSpeed = in.maxSpeed;
  out.collisionQueryRange = in.radius * kQueryRangeRadii;
  out.pathOptimizationRange = in.radius * 30.0f;
  // No separation push: it reaches as far as the collision query range and keeps shoving
  // agents that stand near each other off their destinations. Avoidance steers walkers
  // round each other and the crowd's collision step still parts any that touch.
  out.separationWeight = 0;
  out.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
  if (in.steering == NavSteering::Straight) out.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  if (in.steering == NavSteering::Stand) {
    // Without neighbours the collision step has no one to part it from, so nothing nudges
    // it off its place; walkers still see it and go round.
    out.collisionQueryRange = 0;
    out.updateFlags = 0;
  }
  out.obstacleAvoidanceType = kAvoidanceQuality;
  out.queryFilterType = 0;
  out.userData = user;
}

// Velocity sampling set-ups from coarse to fine; agents use kAvoidanceQuality.
void SetAvoidance(dtCrowd& crowd) {
  dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
  const unsigned char levels[4][3] = {{5, 1, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    p.velBias = 0.5f;
    p.adaptiveDivs = levels[i][0];
    p.adaptiveRings = levels[i][1];
    p.adaptiveDepth = levels[i][2];
    crowd.setObstacleAvoidanceParams(i, &p);
  }
}

Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }

// The way to the next corner over the floor. Anticipating turns, it bends toward the corner
// after, the more so the farther the next is, so that it rounds a corner instead of
// walking into it and turning there.
void SteerDirection(const dtCrowdAgent& ag, bool anticipate, float* dir) {
  dtVset(dir, 0, 0, 0);
  if (ag.ncorners == 0) return;
  float toNext[3];
  dtVsub(toNext, &ag.cornerVerts[0], ag.npos);
  toNext[1] = 0;
  if (anticipate) {
    float toAfter[3];
    dtVsub(toAfter, &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3], ag.npos);
    toAfter[1] = 0;
    const float nextLen = dtVlen(toNext);
    const float afterLen = dtVlen(toAfter);
    if (afterLen > 0.001f) dtVscale(toAfter, toAfter, 1.0f / afterLen);
    dtVmad(toNext, toNext, toAfter, -nextLen * 0.5f);
  }
  const float len = dtVlen(toNext);
  if (len > 1e-6f) dtVscale(dir, toNext, 1.0f / len);  // standing on the corner: no way to go
}

// Over the floor, the distance to the end of the path when the end is among the corners in
// view, at most `range`; `range` when it is further.
float DistanceToGoal(const dtCrowdAgent& ag, float range) {
  if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return range;
  return std::min(dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]), range);
}

}  // namespace

NavCrowd::NavCrowd() : crowd_(dtAllocCrowd()), avoidance_(dtAllocObstacleAvoidanceQuery()) {
  // As many others and walls as an agent keeps about it.
  if (avoidance_) avoidance_->init(DT_CROWDAGENT_MAX_NEIGHBOURS, kAvoidedWalls);
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
  dtFreeObstacleAvoidanceQuery(avoidance_);
}

void NavCrowd::Clear() {
  dtFreeCrowd(crowd_);
  crowd_ = dtAllocCrowd();
  ready_ = false;
  capacity_ = count_ = 0;
  steering_.clear();
  agents_.clear();
}

bool NavCrowd::Init(dtNavMesh* nav, dtNavMeshQuery* query, int capacity, float maxAgentRadius,
                    const Vector3& extents) {
  Clear();
  query_ = query;
  extents_ = extents;
  count_ = 0;
  ready_ = crowd_ && avoidance_ && nav && crowd_->init(capacity, maxAgentRadius, nav);
  capacity_ = ready_ ? capacity : 0;
  grid_ = NavNeighbourGrid(maxAgentRadius * kGridCellRadii);
  for (int i = 0; i < capacity_; ++i) agents_.push_back(crowd_->getEditableAgent(i));
  steering_.assign(static_cast<size_t>(capacity_), NavSteering::Avoid);
  if (ready_) SetAvoidance(*crowd_);
  return ready_;
}

bool NavCrowd::full() const { return ready_ && count_ >= capacity_; }

bool NavCrowd::Nearest(const Vector3& pos, unsigned int& ref, Vector3& out) const {
  ref = 0;
  float nearest[3];
  const float p[3] = {pos.x, pos.y, pos.z};
  const float ext[3] = {extents_.x, extents_.y, extents_.z};
  if (dtStatusFailed(query_->findNearestPoly(p, ext, crowd_->getFilter(0), &ref, nearest)) || !ref) return false;
  out = V(nearest);
  return true;
}

int NavCrowd::Add(const Vector3& pos, const NavAgentParams& params) {
  if (!ready_ || full()) return -1;
  unsigned int ref;
  Vector3 onMesh;
  if (!Nearest(pos, ref, onMesh)) return -1;
  dtCrowdAgentParams p;
  ToParams(params, nullptr, p);
  const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
  const int slot = crowd_->addAgent(at, &p);
  if (slot < 0) return -1;
  ++count_;
  steering_[static_cast<size_t>(slot)] = params.steering;
  return slot;
}

void NavCrowd::Remove(int slot) {
  if (!ready_ || slot < 0) return;
  if (crowd_->getAgent(slot)->active) --count_;
  crowd_->removeAgent(slot);
}

void NavCrowd::SetParams(int slot, const NavAgentParams& params) {
  dtCrowdAgentParams p;
  ToParams(params, nullptr, p);
  crowd_->updateAgentParameters(slot, &p);
  steering_[static_cast<size_t>(slot)] = params.steering;
}

bool NavCrowd::SetPath(int slot, const Vector3& target) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
  if (!ag->active) return false;
  if (!query_->isValidPolyRef(ag->corridor.getFirstPoly(), crowd_->getFilter(0)) && !Reposition(slot)) return false;
  unsigned int endRef;
  Vector3 end;
  if (!Nearest(target, endRef, end)) {
    ResetPath(slot);
    return false;
  }
  dtPolyRef path[kMaxPath];
  int n = 0;
  const float endPos[3] = {end.x, end.y, end.z};
  query_->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, endPos, crowd_->getFilter(0), path, &n, kMaxPath);
  if (n <= 0) {
    ResetPath(slot);
    return false;
  }
  float goal[3];
  dtVcopy(goal, endPos);
  const bool partial = path[n - 1] != endRef;
  if (partial) query_->closestPointOnPoly(path[n - 1], endPos, goal, nullptr);
  // What the crowd does itself when a planned path arrives, done here at once.
  ag->corridor.setCorridor(goal, path, n);
  ag->boundary.reset();
  ag->partial = partial;
  ag->targetRef = path[n - 1];
  dtVcopy(ag->targetPos, goal);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  return true;
}

void NavCrowd::ResetPath(int slot) {
  if (slot >= 0) crowd_->resetMoveTarget(slot);
}

bool NavCrowd::NeedsRepair(int slot) const {
  const dtCrowdAgent* ag = crowd_->getAgent(slot);
  if (!ag->active) return false;
  const dtQueryFilter* filter = crowd_->getFilter(0);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return true;
  const dtPolyRef* path = ag->corridor.getPath();
  for (int i = 0; i < ag->corridor.getPathCount(); ++i)
    if (!query_->isValidPolyRef(path[i], filter)) return true;
  return ag->partial;  // a blocked destination may have become reachable
}

bool NavCrowd::Reposition(int slot) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
  unsigned int ref;
  Vector3 at;
  if (!Nearest(V(ag->npos), ref, at)) {
    ag->state = DT_CROWDAGENT_STATE_INVALID;
    return false;
  }
  const float p[3] = {at.x, at.y, at.z};
  ag->corridor.reset(ref, p);
  dtVcopy(ag->npos, p);
  ag->boundary.reset();
  ag->partial = false;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  crowd_->resetMoveTarget(slot);
  return true;
}

void NavCrowd::SnapToPathEnd(int slot) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
  if (!HasPath(slot)) return;
  float target[3];
  dtVcopy(target, ag->corridor.getTarget());
  ag->corridor.movePosition(target, query_, crowd_->getFilter(0));
  dtVcopy(ag->npos, ag->corridor.getPos());
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
}

float NavCrowd::RemainingDistance(int slot, std::vector<Vector3>* corners) const {
  if (corners) corners->clear();
  const dtCrowdAgent* ag = crowd_->getAgent(slot);
  if (!HasPath(slot)) return 0;
  float pts[kMaxPath * 3];
  int n = 0;
  query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                           pts, nullptr, nullptr, &n, kMaxPath);
  float d = 0;
  for (int i = 0; i < n; ++i) {
    if (corners) corners->push_back(V(&pts[i * 3]));
    if (i > 0) d += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
  }
  return d;
}

Vector3 NavCrowd::Position(int slot) const { return V(crowd_->getAgent(slot)->npos); }

Vector3 NavCrowd::Velocity(int slot) const { return V(crowd_->getAgent(slot)->vel); }

Vector3 NavCrowd::PathEnd(int slot) const { return V(crowd_->getAgent(slot)->corridor.getTarget()); }

bool NavCrowd::HasPath(int slot) const {
  const dtCrowdAgent* ag = crowd_->getAgent(slot);
  if (!ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
  const bool following = ag->targetState == DT_CROWDAGENT_TARGET_VALID || PathPending(slot);
  return following && ag->corridor.getPathCount() > 0;
}

bool NavCrowd::PathPending(int slot) const {
  const unsigned char s = crowd_->getAgent(slot)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::PartialPath(int slot) const { return crowd_->getAgent(slot)->partial; }

void NavCrowd::Update(float dt) {
  if (!ready_ || dt <= 0) return;
  Gather();
  CheckPaths();
  OptimizeTopology(dt);
  FindNeighbours();
  FindCorners();
  Steer();
  Avoid();
  Integrate(dt);
  Collide();
  MoveAlongMesh();
}

const dtQueryFilter* NavCrowd::Filter(const dtCrowdAgent& ag) const {
  return crowd_->getFilter(ag.params.queryFilterType);
}

void NavCrowd::Gather() {
  active_.clear();
  walking_.clear();
  for (int i = 0; i < capacity_; ++i) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(i)];
    if (!ag.active) continue;
    active_.push_back(i);
    const NavSteering steering = steering_[static_cast<size_t>(i)];
    if (steering == NavSteering::Stand) {
      Park(ag);
      continue;
    }
    if (ag.state == kParked) ag.state = DT_CROWDAGENT_STATE_WALKING;
    if (ag.state != DT_CROWDAGENT_STATE_WALKING) continue;
    if (steering == NavSteering::Avoid) Crowded(ag);
    walking_.push_back(i);
  }
}

void NavCrowd::CheckPaths() {
  // The world re-plans the agents whose tiles it replaced before the step; this catches
  // whatever else left an agent off the mesh or its path broken, and plans anew at once.
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    const dtQueryFilter* filter = Filter(ag);
    const bool placed = query_->isValidPolyRef(ag.corridor.getFirstPoly(), filter);
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) {
      if (!placed) Reposition(slot);
      continue;
    }
    if (placed && query_->isValidPolyRef(ag.targetRef, filter) &&
        ag.corridor.isValid(kCheckLookAhead, query_, filter))
      continue;
    SetPath(slot, V(ag.targetPos));
  }
  std::erase_if(walking_, [&](int slot) { return agents_[static_cast<size_t>(slot)]->state != DT_CROWDAGENT_STATE_WALKING; });
}

void NavCrowd::OptimizeTopology(float dt) {
  // One walker a step, the one longest without, looks for a shorter way through the
  // polygons ahead (the corridor only shortcuts what it can see).
  dtCrowdAgent* due = nullptr;
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || !(ag.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO)) continue;
    ag.topologyOptTime += dt;
    if (ag.topologyOptTime >= kTopologyDelay && (!due || ag.topologyOptTime > due->topologyOptTime)) due = &ag;
  }
  if (!due) return;
  due->corridor.optimizePathTopology(query_, Filter(*due));
  due->topologyOptTime = 0;
}

void NavCrowd::FindNeighbours() {
  // Every agent in use stands in the grid, the standing ones too: walkers go round them.
  grid_.Clear();
  for (const int slot : active_) {
    const dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    grid_.Add(slot, ag.npos[0], ag.npos[2]);
  }
  grid_.Build();
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    ag.nneis = Neighbours(slot, ag);
    // The walls about it are gathered again once it has moved a quarter of its range. Only
    // avoidance steers by them: a walker that does not avoid this step (hemmed in, or on its
    // last steps) leaves them until it does.
    if (!(ag.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) continue;
    const float range = ag.params.collisionQueryRange;
    const float moved = range * kBoundaryMoveShare;
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > moved * moved || !ag.boundary.isValid(query_, Filter(ag)))
      ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, range, query_, Filter(ag));
  }
}

int NavCrowd::Neighbours(int slot, dtCrowdAgent& ag) {
  // The nearest few within range whose heights overlap, nearest first.
  int n = 0;
  grid_.ForEach(ag.npos[0], ag.npos[2], ag.params.collisionQueryRange, [&](const NavNeighbourGrid::Hit& hit) {
    if (hit.id == slot) return;
    if (n == DT_CROWDAGENT_MAX_NEIGHBOURS && hit.distSqr >= ag.neis[n - 1].dist) return;
    const dtCrowdAgent& other = *agents_[static_cast<size_t>(hit.id)];
    if (std::abs(ag.npos[1] - other.npos[1]) >= (ag.params.height + other.params.height) / 2) return;
    int at = std::min(n, DT_CROWDAGENT_MAX_NEIGHBOURS - 1);
    for (; at > 0 && ag.neis[at - 1].dist > hit.distSqr; --at) ag.neis[at] = ag.neis[at - 1];
    ag.neis[at] = {hit.id, hit.distSqr};
    n = std::min(n + 1, DT_CROWDAGENT_MAX_NEIGHBOURS);
  });
  return n;
}

void NavCrowd::FindCorners() {
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, DT_CROWDAGENT_MAX_CORNERS,
                                          query_, Filter(ag));
    // Where the corner after the next is in plain sight, the corridor cuts across to it.
    if ((ag.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && ag.ncorners > 0)
      ag.corridor.optimizePathVisibility(&ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3],
                                         ag.params.pathOptimizationRange, query_, Filter(ag));
  }
}

void NavCrowd::Steer() {
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    float dir[3];
    SteerDirection(ag, (ag.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS) != 0, dir);
    // Within two radii of the end of its path it slows in proportion to what is left.
    const float slowDown = ag.params.radius * 2;
    ag.desiredSpeed = ag.params.maxSpeed;
    dtVscale(ag.dvel, dir, ag.desiredSpeed * DistanceToGoal(ag, slowDown) / slowDown);
  }
}

void NavCrowd::Avoid() {
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    if (!(ag.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) {
      dtVcopy(ag.nvel, ag.dvel);
      continue;
    }
    avoidance_->reset();
    for (int j = 0; j < ag.nneis; ++j) {
      const dtCrowdAgent& other = *agents_[static_cast<size_t>(ag.neis[j].idx)];
      avoidance_->addCircle(other.npos, other.params.radius, other.vel, other.dvel);
    }
    // Walls it faces; those it has its back to cannot be walked into.
    for (int j = 0; j < ag.boundary.getSegmentCount(); ++j) {
      const float* s = ag.boundary.getSegment(j);
      if (dtTriArea2D(ag.npos, s, s + 3) >= 0) avoidance_->addSegment(s, s + 3);
    }
    avoidance_->sampleVelocityAdaptive(ag.npos, ag.params.radius, ag.desiredSpeed, ag.vel, ag.dvel, ag.nvel,
                                       crowd_->getObstacleAvoidanceParams(ag.params.obstacleAvoidanceType));
  }
}

void NavCrowd::Integrate(float dt) {
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    // Its velocity turns toward the chosen one no faster than its acceleration allows.
    const float maxDelta = ag.params.maxAcceleration * dt;
    float dv[3];
    dtVsub(dv, ag.nvel, ag.vel);
    const float ds = dtVlen(dv);
    if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
    dtVadd(ag.vel, ag.vel, dv);
    if (dtVlen(ag.vel) > kStillSpeed)
      dtVmad(ag.npos, ag.npos, ag.vel, dt);
    else
      dtVset(ag.vel, 0, 0, 0);
  }
}

void NavCrowd::Collide() {
  // Walkers that overlap are parted a share of the overlap at a time, over a few rounds so
  // that a push passes on through a throng; standing agents are never moved.
  for (int round = 0; round < kCollisionRounds; ++round) {
    for (const int slot : walking_) {
      dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
      dtVset(ag.disp, 0, 0, 0);
      int touching = 0;
      for (int j = 0; j < ag.nneis; ++j) {
        const int otherSlot = ag.neis[j].idx;
        const dtCrowdAgent& other = *agents_[static_cast<size_t>(otherSlot)];
        float diff[3];
        dtVsub(diff, ag.npos, other.npos);
        diff[1] = 0;
        const float reach = ag.params.radius + other.params.radius;
        const float distSqr = dtVlenSqr(diff);
        if (distSqr > reach * reach) continue;
        const float dist = std::sqrt(distSqr);
        float push;
        if (dist < kOnTopOf) {
          // One on top of the other: each goes off to its own side of its heading.
          if (slot > otherSlot)
            dtVset(diff, -ag.dvel[2], 0, ag.dvel[0]);
          else
            dtVset(diff, ag.dvel[2], 0, -ag.dvel[0]);
          push = 0.01f;
        } else {
          push = (reach - dist) * 0.5f * kCollisionResolve / dist;
        }
        dtVmad(ag.disp, ag.disp, diff, push);
        ++touching;
      }
      if (touching > 0) dtVscale(ag.disp, ag.disp, 1.0f / static_cast<float>(touching));
    }
    for (const int slot : walking_) {
      dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
      dtVadd(ag.npos, ag.npos, ag.disp);
    }
  }
}

void NavCrowd::MoveAlongMesh() {
  for (const int slot : walking_) {
    dtCrowdAgent& ag = *agents_[static_cast<size_t>(slot)];
    // The corridor keeps it on the mesh: it slides along walls instead of through them.
    ag.corridor.movePosition(ag.npos, query_, Filter(ag));
    dtVcopy(ag.npos, ag.corridor.getPos());
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) {
      ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
      ag.partial = false;
    }
  }
}

void NavCrowd::Park(dtCrowdAgent& ag) {
  if (ag.state != DT_CROWDAGENT_STATE_WALKING) return;
  // The crowd moves, steers and parts only walking agents, yet keeps every active one in its
  // neighbour grid: a parked agent costs nothing and still stands in the walkers' way.
  ag.state = kParked;
  ag.nneis = 0;
  dtVset(ag.vel, 0, 0, 0);
  dtVset(ag.dvel, 0, 0, 0);
  dtVset(ag.nvel, 0, 0, 0);
}

void NavCrowd::Crowded(dtCrowdAgent& ag) {
  // What the agent found about it last step decides how it looks and steers in this one.
  const bool throng = ag.nneis >= DT_CROWDAGENT_MAX_NEIGHBOURS;
  const float full = ag.params.radius * kQueryRangeRadii;
  ag.params.collisionQueryRange =
      throng ? std::min(full, std::sqrt(ag.neis[ag.nneis - 1].dist) + kThrongRangeMargin) : full;
  ag.params.obstacleAvoidanceType = ag.nneis >= kCrowdedNeighbours ? 0 : kAvoidanceQuality;
  // Hemmed in on every side there is no way round to choose: it heads on and the crowd's
  // collision step parts it from the others, which also moves a throng along better than
  // every member sampling for a gap that is not there.
  if (throng)
    ag.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  else
    ag.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

}  // namespace engine
