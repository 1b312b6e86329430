#include "bot/BotFloorSpots.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "checkout/CashCounterInteractable.h"
#include "content/GameLayers.h"
#include "delivery/DustBinInteractable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fixtures/CheckOtherObjectsHelper.h"
#include "fixtures/FurnitureManager.h"
#include "fixtures/ObjectMoveHelper.h"
#include "fixtures/PlacementRoutes.h"
#include "player/AtmInteractable.h"
#include "store/ShopSignInteractable.h"
#include "store/StoreHandler.h"
#include "store/TrollyInteractable.h"

namespace game {

namespace {

using engine::Vector3;

// How far a wall behind a piece still counts as at its back.
constexpr float kLookBehind = 3.0f;
// Height above the floor of the rays that look in front of and behind a piece.
constexpr float kRayHeight = 0.5f;
// Height above the floor where only the walls stand, above every shelf and toss.
constexpr float kWallHeight = 2.3f;
// How far a wall's foot may lie behind its face (a skirting, a slant).
constexpr float kFlatWall = 0.1f;

bool Under(const engine::Object* o, const engine::Object* root) {
  if (!root) return false;
  for (const engine::Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
    if (t->object() == root) return true;
  return false;
}

// The piece's overlap box, as its corners seen from the piece itself.
struct Footprint {
  Vector3 lo{0}, hi{0};
  Vector3 Center() const { return (lo + hi) * 0.5f; }
};

Footprint FootprintOf(const FurnitureManager& piece) {
  Footprint f{Vector3(1e30f), Vector3(-1e30f)};
  const CheckOtherObjectsHelper* box = piece.objectMoveHelper ? piece.objectMoveHelper->checkObjectsHelper.get() : nullptr;
  const engine::Transform* shape = box ? (box->meshRenderer ? box->meshRenderer->transform() : box->transform()) : nullptr;
  if (!shape) return {};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const Vector3 p = piece.transform()->InverseTransformPoint(shape->TransformPoint(local));
    f.lo = glm::min(f.lo, p);
    f.hi = glm::max(f.hi, p);
  }
  return f;
}

// The nearest solid along a ray that is not under `ignore`, or `far` when there is none.
float Clearance(const Vector3& from, const Vector3& dir, float far, const engine::Object* ignore) {
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, dir, far, engine::Physics::kAllLayers,
                                                                  engine::QueryTriggerInteraction::Ignore))
    if (hit.collider && !Under(hit.collider->object(), ignore)) return hit.distance;
  return far;
}

// Nothing solid in the world box lo..hi but what lies under `ignore` or `own`.
bool NothingSolid(const Vector3& lo, const Vector3& hi, const engine::Object* ignore, const engine::Object* own) {
  for (engine::Collider* c : engine::Physics::OverlapBox((lo + hi) * 0.5f, (hi - lo) * 0.5f, engine::math::Identity(),
                                                         engine::Physics::kAllLayers,
                                                         engine::QueryTriggerInteraction::Ignore))
    if (!Under(c->object(), ignore) && !Under(c->object(), own)) return false;
  return true;
}

// Across the floor, from the box lo..hi to the point (0 inside it).
float Apart(const Vector3& lo, const Vector3& hi, const Vector3& p) {
  const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x}), dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
  return std::sqrt(dx * dx + dz * dz);
}

// The places nothing may be put near: the way in, where the player starts the day, the
// counter's queue, what the player walks up to and uses, and where people stand at the
// furniture (all of it but `skip`'s own, the piece being placed).
class Keepouts {
 public:
  Keepouts(engine::World& world, const FurnitureManager* skip) {
    if (const auto* routes = world.FindObjectOfType<PlacementRoutes>()) {
      for (const auto& p : {routes->streetPoint, routes->doorPoint})
        if (p) doorway_.push_back(p->position());
      for (const auto& p : routes->queueStandPoints)
        if (p) used_.push_back(p->position());
    }
    AddUsed<TrollyInteractable>(world);
    AddUsed<ShopSignInteractable>(world);
    AddUsed<DustBinInteractable>(world);
    AddUsed<AtmInteractable>(world);
    AddUsed<CashCounterInteractable>(world);
    const StoreHandler* store = StoreHandler::Current(&world);
    if (!store) return;
    for (const auto& p : {store->playerSpawnPoint, store->storeEnterPoint})
      if (p) doorway_.push_back(p->position());
    for (const auto& other : store->furnitureInStore)
      if (other && other.get() != skip)
        for (const auto& side : {other->rightSide, other->leftSide})
          if (side) stands_.push_back(side->position());
  }

  // The world box lo..hi comes nearer than their room to any of them; `standRoom` is what
  // the furniture's stand points keep.
  bool InTheWay(const Vector3& lo, const Vector3& hi, float standRoom) const {
    for (const Vector3& p : stands_)
      if (Apart(lo, hi, p) < standRoom) return true;
    for (const Vector3& p : used_)
      if (Apart(lo, hi, p) < BotFloorSpots::kUseRoom) return true;
    for (const Vector3& p : doorway_)
      if (Apart(lo, hi, p) < BotFloorSpots::kDoorRoom) return true;
    return false;
  }

 private:
  template <class T>
  void AddUsed(engine::World& world) {
    for (const T* thing : world.FindObjectsOfType<T>()) used_.push_back(thing->transform()->position());
  }

  std::vector<Vector3> stands_;
  std::vector<Vector3> used_;
  std::vector<Vector3> doorway_;
};

// Sizes up the shop for one piece.
class Survey {
 public:
  Survey(engine::World& world, const FurnitureManager& piece, const engine::Object* ignore)
      : piece_(piece), helper_(*piece.objectMoveHelper), ignore_(ignore), foot_(FootprintOf(piece)), keep_(world, &piece) {}

  bool Fits(const Vector3& at, float yaw, float& backGap) const {
    const engine::Quaternion turn = engine::math::Euler({0, yaw, 0});
    const Vector3 root{at.x, helper_.objHeightVector.y, at.z};
    engine::RaycastHit floor;
    if (!engine::Physics::Raycast(root + helper_.rayStartOffsetVector, {0, -1, 0}, floor, helper_.rayMaxDistance,
                                  helper_.placeableLayerMask.value, engine::QueryTriggerInteraction::Ignore))
      return false;
    Vector3 lo, hi;
    Box(root, turn, foot_.lo, foot_.hi, lo, hi);
    if (keep_.InTheWay(lo, hi, BotFloorSpots::kKeepClear)) return false;
    if (!Clear(lo, hi)) return false;
    // An aisle on either side and in front, where customers walk past and stand.
    const Vector3 aisle{BotFloorSpots::kAisle, 0, BotFloorSpots::kAisle};
    Box(root, turn, foot_.lo - Vector3(aisle.x, 0, 0), foot_.hi + aisle, lo, hi);
    if (!Clear(lo, hi)) return false;
    // Room in front for the customers, on the shop floor, and what lies behind.
    const Vector3 forward = turn * Vector3(0, 0, 1);
    const Vector3 middle = root + turn * foot_.Center();
    const Vector3 eye{middle.x, floor.point.y + kRayHeight, middle.z};
    const float halfDepth = (foot_.hi.z - foot_.lo.z) * 0.5f;
    const float room = halfDepth + BotFloorSpots::kFrontRoom;
    if (Clearance(eye, forward, room, ignore_) < room) return false;
    const Vector3 front = eye + forward * (halfDepth + BotFloorSpots::kFrontRoom * 0.5f);
    if (!engine::Physics::Raycast(front, {0, -1, 0}, kRayHeight + 0.5f, helper_.placeableLayerMask.value,
                                  engine::QueryTriggerInteraction::Ignore))
      return false;
    backGap = Clearance(eye, -forward, halfDepth + kLookBehind, ignore_) - halfDepth;
    return true;
  }

 private:
  // The world box round the piece-frame box lo..hi with the piece at `root`, turned.
  static void Box(const Vector3& root, const engine::Quaternion& turn, const Vector3& localLo, const Vector3& localHi,
                  Vector3& lo, Vector3& hi) {
    lo = Vector3(1e30f);
    hi = Vector3(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 local((corner & 1) ? localHi.x : localLo.x, (corner & 2) ? localHi.y : localLo.y,
                          (corner & 4) ? localHi.z : localLo.z);
      const Vector3 p = root + turn * local;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  // Nothing solid in the box but the player and the piece itself.
  bool Clear(const Vector3& lo, const Vector3& hi) const { return NothingSolid(lo, hi, ignore_, piece_.object()); }

  const FurnitureManager& piece_;
  const ObjectMoveHelper& helper_;
  const engine::Object* ignore_;
  Footprint foot_;
  Keepouts keep_;
};

}  // namespace

std::vector<BotFloorSpot> BotFloorSpots::For(engine::World& world, const FurnitureManager& piece,
                                             const engine::Object* ignore) {
  if (!piece.objectMoveHelper || !piece.objectMoveHelper->checkObjectsHelper) return {};
  const Survey survey(world, piece, ignore);
  const uint32_t floors = piece.objectMoveHelper->placeableLayerMask.value;
  struct Scored {
    BotFloorSpot spot;
    float backGap;
  };
  std::vector<Scored> found;
  for (engine::Collider* floor : world.FindObjectsOfType<engine::Collider>()) {
    if (!floor->enabled() || floor->isTrigger() || !((floors >> floor->object()->layer()) & 1u)) continue;
    Vector3 lo, hi;
    if (!floor->GetWorldBounds(lo, hi)) continue;
    for (float x = lo.x + kGrid / 2; x < hi.x; x += kGrid)
      for (float z = lo.z + kGrid / 2; z < hi.z; z += kGrid)
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
          float backGap = 0;
          if (survey.Fits({x, 0, z}, yaw, backGap)) found.push_back({{{x, 0, z}, yaw}, backGap});
        }
  }
  std::stable_sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) { return a.backGap < b.backGap; });
  std::vector<BotFloorSpot> spots;
  spots.reserve(found.size());
  for (const Scored& s : found) spots.push_back(s.spot);
  return spots;
}

std::vector<BotFloorSpot> BotFloorSpots::Aside(engine::World& world, const engine::Object* ignore) {
  const Keepouts keep(world, nullptr);
  const Vector3 half{kBoxRoom * 0.5f, 0, kBoxRoom * 0.5f};
  struct Scored {
    BotFloorSpot spot;
    float wallGap;
  };
  std::vector<Scored> found;
  for (engine::Collider* floor : world.FindObjectsOfType<engine::Collider>()) {
    if (!floor->enabled() || floor->isTrigger() || floor->object()->layer() != GameLayers::kShopFloor) continue;
    Vector3 lo, hi;
    if (!floor->GetWorldBounds(lo, hi)) continue;
    for (float x = lo.x + kGrid / 2; x < hi.x; x += kGrid)
      for (float z = lo.z + kGrid / 2; z < hi.z; z += kGrid) {
        const Vector3 at{x, hi.y, z};
        // Room for a box and for the bot beside it, and the people's places kept as far
        // as any piece keeps them.
        if (keep.InTheWay(at - half, at + half, kUseRoom)) continue;
        if (!NothingSolid(at - half + Vector3(0, 0.05f, 0), at + half + Vector3(0, 1.0f, 0), ignore, nullptr)) continue;
        // By a wall, facing it: the box is tossed against it and stays at its foot. A wall
        // stands higher than any toss, and nothing lower stands before it.
        float gap = kWallNear, yaw = 0;
        for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
          const Vector3 way = engine::math::Euler({0, turn, 0}) * Vector3(0, 0, 1);
          const float high = Clearance({x, hi.y + kWallHeight, z}, way, kWallNear, ignore);
          const float low = Clearance({x, hi.y + kRayHeight, z}, way, kWallNear, ignore);
          if (high < gap && low > high - kFlatWall) gap = high, yaw = turn;
        }
        if (gap < kWallNear) found.push_back({{at, yaw}, gap});
      }
  }
  std::stable_sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) { return a.wallGap < b.wallGap; });
  std::vector<BotFloorSpot> spots;
  for (const Scored& s : found) spots.push_back(s.spot);
  return spots;
}

}  // namespace game
