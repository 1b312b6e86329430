/*
 * Finds a point that leads a walker round the customers waiting at the counter when its planned
 * path would cut through them. Around has the waiting customers grouped into rows, tests the path
 * against each row, and for the first one crossed has both ends tried for the shorter way past.
 * All the geometry is done flat on the floor, with heights dropped. Nothing is kept between calls,
 * so the answer holds only for where the customers stand at that moment.
 */
#include "customers/QueueDetour.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "checkout/CashOutManager.h"
#include "customers/CustomerStateManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"

namespace game {

namespace {

using engine::Vector3;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

// A customer without an agent is taken to have a radius of 0.3.
float RadiusOf(const CustomerStateManager& c) { return c.navMeshAgent ? c.navMeshAgent->radius : 0.3f; }

// A crossing this near the end of the path is the walker arriving at the line itself.
constexpr float kArrivingAtLine = 0.3f;
// A way-round point must lie on the mesh about where it was asked for.
constexpr float kOnMesh = 0.2f;

}  // namespace

std::vector<QueueDetour::Row> QueueDetour::Rows(CashOutManager& counter, const CustomerStateManager& walker) {
  struct Waiting {
    int32_t stand;
    Vector3 at;
    float radius;
  };
  std::vector<Waiting> waiting;
  for (const auto& c : counter.customerList) {
    if (!c || c.get() == &walker) continue;
    engine::Transform* stand = counter.StandPoint(c->counterStandIndex);
    const Vector3 at = c->transform()->position();
    // A customer still on its way to its stand is left out, since it does not yet block the line
    // there.
    if (stand && glm::length(Flat(at - stand->position())) <= kAtStand) waiting.push_back({c->counterStandIndex, at, RadiusOf(*c)});
  }
  // The runs below compare only neighbours in this list, so it must be in stand order whatever the
  // order of customerList.
  std::sort(waiting.begin(), waiting.end(), [](const Waiting& a, const Waiting& b) { return a.stand < b.stand; });
  const float walkerWidth = 2 * RadiusOf(walker);
  // The line's own direction, from its stands; for a line with fewer, each run's own.
  engine::Transform* first = counter.StandPoint(0);
  engine::Transform* second = counter.StandPoint(1);
  const Vector3 standsAlong = first && second ? Flat(second->position() - first->position()) : Vector3(0);
  std::vector<Row> rows;
  // With every radius at 0.3 the walker needs 0.6 + 0.3 = 0.9 between two bodies, so customers
  // whose centres are less than 1.5 apart share a row. A customer on its own makes a row whose
  // head and tail are the same point.
  for (size_t i = 0; i < waiting.size();) {
    size_t j = i;
    float radius = waiting[i].radius;
    // The run goes on while the gap to the next is too narrow for the walker's body.
    while (j + 1 < waiting.size() &&
           glm::length(Flat(waiting[j + 1].at - waiting[j].at)) - waiting[j].radius - waiting[j + 1].radius <
               walkerWidth + kClearance) {
      ++j;
      radius = std::max(radius, waiting[j].radius);
    }
    Row row;
    row.head = Flat(waiting[i].at);
    row.tail = Flat(waiting[j].at);
    Vector3 along = standsAlong;
    if (glm::length(along) < 1e-4f) along = row.tail - row.head;
    // One customer and no usable stand direction leaves a zero vector, which cannot be normalized,
    // so a fixed axis stands in.
    if (glm::length(along) < 1e-4f) along = {1, 0, 0};
    row.along = glm::normalize(along);
    // Uses the widest customer of the run: 0.3 + 0.3 gives a reach of 0.6.
    row.reach = radius + RadiusOf(walker);
    rows.push_back(row);
    i = j + 1;
  }
  return rows;
}

bool QueueDetour::Crosses(const std::vector<Vector3>& corners, const Row& row) {
  if (corners.size() < 2) return false;
  const Vector3 normal{-row.along.z, 0, row.along.x};
  const float length = glm::dot(row.tail - row.head, row.along);
  const Vector3 end = Flat(corners.back());
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = Flat(corners[i - 1]), b = Flat(corners[i]);
    const float sa = glm::dot(a - row.head, normal), sb = glm::dot(b - row.head, normal);
    if (sa * sb >= 0) continue;  // on one side, or only touching the line
    // The signed distances to the line give the crossing point: sa = 2 and sb = -1 put it 2/3 of
    // the way from a to b. Their signs differ here, so the divisor is not zero.
    const Vector3 p = a + (b - a) * (sa / (sa - sb));
    const float at = glm::dot(p - row.head, row.along);
    if (at < -row.reach || at > length + row.reach) continue;
    if (glm::length(end - p) <= kArrivingAtLine) continue;
    return true;
  }
  return false;
}

std::optional<Vector3> QueueDetour::WayRound(const Row& row, const Vector3& from, const Vector3& to,
                                             float walkerRadius, engine::NavMeshWorld& nav) {
  const float past = row.reach + kClearance;
  const Vector3 ends[] = {row.tail + row.along * past, row.head - row.along * past};
  std::optional<Vector3> best;
  float shortest = 0;
  for (const Vector3& end : ends) {
    engine::NavMeshHit hit;
    // Row points have height 0, so the walker's height is added back before the mesh is searched.
    if (!nav.SamplePosition(end + Vector3(0, from.y, 0), kOnMesh + walkerRadius, hit)) continue;
    if (glm::length(Flat(hit.position - end)) > kOnMesh) continue;  // the counter or a wall is there
    engine::NavMeshPath there, on;
    if (!nav.CalculatePath(from, hit.position, there) || there.status != engine::NavMeshPathStatus::PathComplete) continue;
    if (!nav.CalculatePath(hit.position, to, on) || on.status != engine::NavMeshPathStatus::PathComplete) continue;
    // A second leg that crosses the same row again would gain nothing, so this end is dropped.
    if (Crosses(on.corners, row)) continue;
    const float length = there.Length() + on.Length();
    // On equal lengths the tail end stays, as it is tried first.
    if (!best || length < shortest) {
      best = hit.position;
      shortest = length;
    }
  }
  return best;
}

std::optional<Vector3> QueueDetour::Around(CashOutManager& counter, const CustomerStateManager& walker,
                                           const engine::NavMeshPath& path, engine::NavMeshWorld& nav) {
  if (path.corners.size() < 2) return std::nullopt;
  for (const Row& row : Rows(counter, walker)) {
    if (!Crosses(path.corners, row)) continue;
    // Only the first crossed row in stand order is dealt with; if neither of its ends will do, the
    // result is none and later rows are not tried.
    return WayRound(row, path.corners.front(), path.corners.back(), RadiusOf(walker), nav);
  }
  return std::nullopt;
}

}  // namespace game
