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

}  // namespace

NavCrowd::NavCrowd() : crowd_(dtAllocCrowd()) {}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

void NavCrowd::Clear() {
  dtFreeCrowd(crowd_);
  crowd_ = dtAllocCrowd();
  ready_ = false;
  capacity_ = count_ = 0;
  steering_.clear();
}

bool NavCrowd::Init(dtNavMesh* nav, dtNavMeshQuery* query, int capacity, float maxAgentRadius,
                    const Vector3& extents) {
  Clear();
  query_ = query;
  extents_ = extents;
  count_ = 0;
  ready_ = crowd_ && nav && crowd_->init(capacity, maxAgentRadius, nav);
  capacity_ = ready_ ? capacity : 0;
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
  for (int i = 0; i < crowd_->getAgentCount(); ++i) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(i);
    if (!ag->active) continue;
    if (steering_[static_cast<size_t>(i)] == NavSteering::Stand) {
      Park(*ag);
      continue;
    }
    if (ag->state == kParked) ag->state = DT_CROWDAGENT_STATE_WALKING;
    if (steering_[static_cast<size_t>(i)] == NavSteering::Avoid) Crowded(*ag);
  }
  crowd_->update(dt, nullptr);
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
