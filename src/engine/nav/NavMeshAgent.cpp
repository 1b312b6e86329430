#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

namespace {
// Within this of the end of its path an arriving agent is set down on the end, so that its
// remaining distance reaches 0 instead of creeping towards it.
constexpr float kArriveSnap = 0.01f;
// Slower than this the agent keeps its facing (it is only being nudged).
constexpr float kTurnMinSpeed = 0.05f;
}  // namespace

NavAgentParams NavMeshAgent::Params(float maxSpeed, NavSteering steering) const {
  return {radius, height, maxSpeed, acceleration, steering};
}

void NavMeshAgent::OnEnable() {
  World* world = object()->world();
  rt_.nav = &world->System<NavMeshWorld>();
  rt_.nav->AddAgent(this, world);
  rt_.triedBuild = -1;
  rt_.paramsApplied = false;
}

void NavMeshAgent::OnDisable() {
  if (rt_.nav) rt_.nav->RemoveAgent(this);
  rt_.nav = nullptr;
  rt_.hasDestination = false;
}

void NavMeshAgent::Placed(NavMeshWorld& nav, int slot) {
  rt_.slot = slot;
  rt_.applied = Params(speed);
  rt_.paramsApplied = true;
  Transform* t = transform();
  const Vector3 at = nav.crowd().Position(slot);
  if (at != t->position()) t->SetPosition(at);
  rt_.writtenVersion = t->version();
  nav.Touch();
}

bool NavMeshAgent::EnsurePlaced() {
  if (!rt_.nav) return false;
  rt_.nav->Sync();
  if (rt_.slot >= 0) FollowTransform(*rt_.nav);
  if (rt_.slot < 0) rt_.nav->PlaceAgent(this);
  return rt_.slot >= 0;
}

void NavMeshAgent::FollowTransform(NavMeshWorld& nav) {
  if (transform()->version() == rt_.writtenVersion) return;
  // Moved by the game: start again from there, still heading for the destination.
  nav.crowd().Remove(rt_.slot);
  rt_.slot = -1;
  if (!nav.PlaceAgent(this)) return;
  if (rt_.hasDestination) rt_.hasDestination = nav.crowd().SetPath(rt_.slot, rt_.destination);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  rt_.destination = target;
  rt_.hasDestination = false;
  if (!isActiveAndEnabled() || !EnsurePlaced()) return false;
  rt_.hasDestination = rt_.nav->crowd().SetPath(rt_.slot, target);
  rt_.nav->Touch();
  return rt_.hasDestination;
}

void NavMeshAgent::ResetPath() {
  rt_.hasDestination = false;
  if (rt_.nav && rt_.slot >= 0) {
    rt_.nav->crowd().ResetPath(rt_.slot);
    rt_.nav->Touch();
  }
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!rt_.nav || !isActiveAndEnabled()) return false;
  NavMeshHit hit;
  const Vector3& ext = rt_.nav->settings().queryExtents;
  if (!rt_.nav->SamplePosition(position, std::max({ext.x, ext.y, ext.z}), hit)) return false;
  if (rt_.slot >= 0) rt_.nav->crowd().Remove(rt_.slot);
  rt_.slot = -1;
  rt_.hasDestination = false;
  transform()->SetPosition(hit.position);
  return rt_.nav->PlaceAgent(this);
}

bool NavMeshAgent::isOnNavMesh() { return isActiveAndEnabled() && EnsurePlaced(); }

float NavMeshAgent::remainingDistance() const {
  if (!hasPath()) return 0;
  if (rt_.cacheStamp != rt_.nav->stamp()) {
    rt_.cachedRemaining = rt_.nav->crowd().RemainingDistance(rt_.slot);
    rt_.cacheStamp = rt_.nav->stamp();
  }
  return rt_.cachedRemaining;
}

bool NavMeshAgent::hasPath() const {
  return rt_.nav && rt_.slot >= 0 && rt_.hasDestination && rt_.nav->crowd().HasPath(rt_.slot);
}

bool NavMeshAgent::pathPending() const {
  return rt_.nav && rt_.slot >= 0 && rt_.hasDestination && rt_.nav->crowd().PathPending(rt_.slot);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  if (!hasPath()) return NavMeshPathStatus::PathInvalid;
  return rt_.nav->crowd().PartialPath(rt_.slot) ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath p;
  if (!hasPath()) return p;
  rt_.nav->crowd().RemainingDistance(rt_.slot, &p.corners);
  p.status = pathStatus();
  return p;
}

Vector3 NavMeshAgent::velocity() const {
  return (rt_.nav && rt_.slot >= 0) ? rt_.nav->crowd().Velocity(rt_.slot) : Vector3(0);
}

// How fast the agent may go this step and how it moves among the others.
NavAgentParams NavMeshAgent::Steering(NavMeshWorld& nav) {
  const NavSteering idle = standWhenArrived ? NavSteering::Stand : NavSteering::Avoid;
  if (rt_.stopped) return Params(0, idle);
  if (!hasPath()) return Params(speed, idle);
  NavCrowd& crowd = nav.crowd();
  // The straight line is never longer than the path: far from the end, no need to measure.
  const float brake = speed * speed / (2.0f * std::max(acceleration, 0.01f));
  if (glm::length(crowd.PathEnd(rt_.slot) - crowd.Position(rt_.slot)) > stoppingDistance + brake + 0.1f)
    return Params(speed);
  return Arrival(nav);
}

NavAgentParams NavMeshAgent::Arrival(NavMeshWorld& nav) {
  const NavSteering idle = standWhenArrived ? NavSteering::Stand : NavSteering::Avoid;
  const float rem = remainingDistance();
  if (rem <= kArriveSnap && stoppingDistance <= kArriveSnap) {
    nav.crowd().SnapToPathEnd(rt_.slot);
    nav.Touch();
    return Params(0, idle);
  }
  if (rem <= stoppingDistance) return Params(0, idle);
  // Brake so as to come to rest just inside the stopping distance: aimed at the distance
  // itself, the speed would fall with the distance left and never quite get there.
  const float a = std::max(acceleration, 0.01f);
  const float v = std::min(speed, std::sqrt(2.0f * a * (rem - stoppingDistance + kArriveSnap)));
  if (!standWhenArrived || rem > stoppingDistance + radius) return Params(v);
  // The crowd itself slows an agent within two radii of the end in proportion to the
  // distance left, which makes the last centimetres a long creep: ask that much more.
  const Vector3 toEnd = nav.crowd().PathEnd(rt_.slot) - nav.crowd().Position(rt_.slot);
  const float slowDown = 2.0f * radius;
  const float left = std::max(std::hypot(toEnd.x, toEnd.z), kArriveSnap);
  return Params(left < slowDown ? v * slowDown / left : v, NavSteering::Straight);
}

void NavMeshAgent::PreStep(NavMeshWorld& nav) {
  if (rt_.slot < 0) {
    // Off the mesh: try again once the agent was moved or the mesh changed.
    const unsigned v = transform()->version();
    if (v == rt_.triedVersion && nav.totalBuiltTiles() == rt_.triedBuild) return;
    rt_.triedVersion = v;
    rt_.triedBuild = nav.totalBuiltTiles();
    if (!nav.PlaceAgent(this)) return;
    if (rt_.hasDestination) rt_.hasDestination = nav.crowd().SetPath(rt_.slot, rt_.destination);
  } else {
    FollowTransform(nav);
    if (rt_.slot < 0) return;
  }
  const NavAgentParams p = Steering(nav);
  if (!rt_.paramsApplied || !(p == rt_.applied)) {
    nav.crowd().SetParams(rt_.slot, p);
    rt_.applied = p;
    rt_.paramsApplied = true;
  }
}

void NavMeshAgent::PostStep(NavMeshWorld& nav, float dt) {
  if (rt_.slot < 0) return;
  WriteTransform(nav, dt);
}

void NavMeshAgent::WriteTransform(NavMeshWorld& nav, float dt) {
  Transform* t = transform();
  const Vector3 at = nav.crowd().Position(rt_.slot);
  if (at != t->position()) t->SetPosition(at);
  Vector3 v = nav.crowd().Velocity(rt_.slot);
  v.y = 0;
  if (updateRotation && dt > 0 && glm::length(v) > kTurnMinSpeed) {
    const Quaternion target = math::LookRotation(glm::normalize(v));
    const Quaternion current = t->rotation();
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(current, target)))));
    const float step = angularSpeed * dt;
    if (angle > 1e-3f) t->SetRotation(step >= angle ? target : glm::slerp(current, target, step / angle));
  }
  rt_.writtenVersion = t->version();
}

}  // namespace engine
