/*
 * Keeps a tiled Detour mesh in step with a list of box sources and moves agents over it. Frames
 * and queries both go through Sync, which finds the sources whose box differs from the one last
 * built, queues the tiles under the old and new box in dirty_, and rebuilds some or all of them.
 * The query object and the crowd work on the mesh, so it is made before them and freed after them.
 * An agent is tied to the crowd by the slot in its rt_, where -1 means none; code that drops or
 * remakes the crowd must reset it.
 */
#include "engine/nav/NavMeshWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/nav/NavBoxSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Sizes the stack buffers for both polygons and corners in CalculatePath. A route through more
// polygons is cut short and reported as partial.
constexpr int kMaxPath = 256;
constexpr int kQueryNodes = 4096;

// Finite and within a million units: anything else would overflow the tile grid.
bool Reasonable(const Vector3& v) {
  // The isfinite test is needed for NaN, which would pass the size comparison.
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(v[i]) || std::abs(v[i]) > 1e6f) return false;
  return true;
}

// Bits needed to number v things: 1024 and 1000 both give 10, while 1 or less gives 0.
int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

}  // namespace

NavMeshWorld::NavMeshWorld() : builder_(std::make_unique<NavTileBuilder>(settings_)) {}

// Agents are not owned here and may live on, so their back pointers are cleared first.
NavMeshWorld::~NavMeshWorld() {
  for (NavMeshAgent* a : agents_) {
    a->rt_.nav = nullptr;
    a->rt_.slot = -1;
  }
  DestroyMesh();
}

// Unscaled time lets a moved source settle while the game is paused. It is 0 until a source, an
// agent or a frame has supplied a world.
double NavMeshWorld::now() const { return world_ ? world_->time().unscaledTime : 0.0; }

void NavMeshWorld::SetSettings(const NavMeshSettings& settings) {
  settings_ = settings;
  builder_ = std::make_unique<NavTileBuilder>(settings_);
  DestroyMesh();
  // Clearing `built` also skips the settling wait, so Sync queues each source's tiles at once.
  for (Source& s : sources_) s.built = s.settled = false;  // rebuilt from scratch at the next sync
}

void NavMeshWorld::CreateMesh() {
  nav_ = dtAllocNavMesh();
  dtNavMeshParams p{};
  // The origin must stay at zero, because TileBounds and MarkDirty both count tiles from there.
  p.orig[0] = p.orig[1] = p.orig[2] = 0;
  p.tileWidth = p.tileHeight = builder_->tileWidth();
  // The default 1024 tiles take 10 bits, which leaves 12 bits, or 4096 polygons, for each tile.
  p.maxTiles = settings_.maxTiles;
  // Polygon references are 32 bits: tile and polygon indices share 22 of them.
  p.maxPolys = 1 << std::max(8, 22 - Log2Ceil(settings_.maxTiles));
  if (!nav_ || dtStatusFailed(nav_->init(&p))) {
    Log::Error("NavMesh: could not create the navigation mesh");
    dtFreeNavMesh(nav_);
    nav_ = nullptr;
    return;
  }
  query_ = dtAllocNavMeshQuery();
  query_->init(nav_, kQueryNodes);
  // At least one slot, since GrowCrowd doubles the capacity and zero would stay zero.
  crowd_.Init(nav_, query_, std::max(1, settings_.initialAgentCapacity), settings_.maxAgentRadius,
              settings_.queryExtents);
  tileCount_ = 0;
}

void NavMeshWorld::DestroyMesh() {
  crowd_.Clear();
  for (NavMeshAgent* a : agents_) a->rt_.slot = -1;
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(nav_);
  query_ = nullptr;
  nav_ = nullptr;
  tileCount_ = 0;
  dirty_.clear();
}

void NavMeshWorld::AddSource(NavBoxSource* source, World* world) {
  world_ = world;
  Source s;
  s.source = source;
  s.walkable = source->walkable();
  // The complement differs from the real version whatever that is, so Observe cannot return early
  // and fills in the box.
  s.version = ~source->transform()->version();  // seen as changed at the next sync
  sources_.push_back(s);
}

void NavMeshWorld::RemoveSource(NavBoxSource* source) {
  auto it = std::find_if(sources_.begin(), sources_.end(), [&](const Source& s) { return s.source == source; });
  if (it == sources_.end()) return;
  // The tiles are queued while the entry still holds its box. They are rebuilt at a later sync,
  // when the source is no longer in the list and so drops out of them.
  if (it->built) MarkDirty(it->builtBox);
  sources_.erase(it);
}

void NavMeshWorld::AddAgent(NavMeshAgent* agent, World* world) {
  world_ = world;
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent* agent) {
  auto it = std::find(agents_.begin(), agents_.end(), agent);
  if (it == agents_.end()) return;
  if (agent->rt_.slot >= 0) crowd_.Remove(agent->rt_.slot);
  agent->rt_.slot = -1;
  agents_.erase(it);
  ++stamp_;
}

// The cheap comparisons come first, so WorldBox is worked out only after a change. Each change
// restarts the settling time, so a source in constant motion stays where it was last built.
void NavMeshWorld::Observe(Source& s, double t) {
  const NavBoxSource& src = *s.source;
  const unsigned v = src.transform()->version();
  if (v == s.version && src.center == s.center && src.size == s.size) return;
  s.version = v;
  s.center = src.center;
  s.size = src.size;
  s.box = src.WorldBox();
  s.changedAt = t;
  s.settled = false;
}

// Queues each tile whose build could read the box, which includes tiles up to a border width away.
// With the default settings a tile is 2.4 wide and the border 0.75, so a box from x = 0 to 2
// touches columns -1 to 1. RebuildTile gathers boxes with the same margin, and the two must agree.
void NavMeshWorld::MarkDirty(const NavBox& box) {
  if (!Reasonable(box.min) || !Reasonable(box.max)) {
    Log::Warning("NavMesh: a source far outside the world is ignored");
    return;
  }
  const float w = builder_->tileWidth(), border = builder_->borderWidth();
  // floor and not a plain cast, which would round -0.3 to tile 0 instead of -1.
  const int x0 = static_cast<int>(std::floor((box.min.x - border) / w));
  const int z0 = static_cast<int>(std::floor((box.min.z - border) / w));
  int x1 = static_cast<int>(std::floor((box.max.x + border) / w));
  int z1 = static_cast<int>(std::floor((box.max.z + border) / w));
  // A source larger than the mesh can hold in tiles is cut to what fits.
  const int most = std::max(1, settings_.maxTiles);
  if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > most) {
    Log::Warning("NavMesh: a source covers more tiles than maxTiles; only part of it is used");
    // With 1024 tiles allowed, a box of 100 by 100 tiles keeps its 100 columns and gets 1024 / 100
    // = 10 rows.
    x1 = std::min(x1, x0 + most - 1);
    z1 = std::min(z1, z0 + std::max(0, most / (x1 - x0 + 1) - 1));
  }
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) dirty_.push_back({x, z});
}

void NavMeshWorld::Sync(bool force) {
  const double t = now();
  for (Source& s : sources_) {
    Observe(s, t);
    if (s.settled) continue;  // most sources, most frames: no box to compare
    // A source that was moved and put back exactly where it was built settles here without a
    // rebuild.
    if (s.built && s.box.SameAs(s.builtBox)) {
      s.settled = true;
      continue;
    }
    // New sources go in at once; moved ones once they have stood still long enough.
    if (s.built && !force && t - s.changedAt < settings_.settleSeconds) continue;
    // The old place is queued too, so that the box disappears from it.
    if (s.built) MarkDirty(s.builtBox);
    MarkDirty(s.box);
    // RebuildTile reads builtBox, so it is set as soon as the tiles are queued. Until dirty_ is
    // empty the mesh can lag behind it, which is why Reflects checks both.
    s.builtBox = s.box;
    s.built = true;
  }
  if (dirty_.empty()) return;
  // Also true for an empty list. Remaining obstacles keep `built`, so a walkable box added later
  // still finds them when its tiles are built.
  if (std::none_of(sources_.begin(), sources_.end(), [](const Source& s) { return s.walkable; })) {
    DestroyMesh();  // nothing walkable left (the scene was unloaded): no mesh at all
    return;
  }
  // Several syncs can run in one frame, one per query for instance, and they share a single
  // budget.
  const int64_t frame = world_ ? world_->time().frameCount : 0;
  if (frame != budgetFrame_) {
    budgetFrame_ = frame;
    budgetUsed_ = 0;
  }
  const bool unlimited = force || tileCount_ == 0 || settings_.maxTilesPerFrame <= 0;
  // Forced and first builds count as used too, so this can go negative: after 40 forced tiles it
  // is 4 - 40, and the rest of the frame rebuilds nothing unless forced.
  const int limit = unlimited ? static_cast<int>(dirty_.size()) : settings_.maxTilesPerFrame - budgetUsed_;
  if (limit > 0) RebuildDirtyTiles(limit);
}

// Works out the source's box afresh instead of using the last one seen, so a move since the last
// sync counts at once.
bool NavMeshWorld::Reflects(const NavBoxSource* source) const {
  if (!dirty_.empty()) return false;
  for (const Source& s : sources_)
    if (s.source == source) return s.built && source->WorldBox().SameAs(s.builtBox);
  return true;
}

void NavMeshWorld::RebuildDirtyTiles(int limit) {
  if (!nav_) CreateMesh();
  if (!nav_) return;
  // Overlapping boxes queue the same tile repeatedly. Sorting puts equal keys side by side, which
  // std::unique needs, and the limit then counts real tiles.
  std::sort(dirty_.begin(), dirty_.end(), [](const TileKey& a, const TileKey& b) {
    return a.z < b.z || (a.z == b.z && a.x < b.x);
  });
  dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
  const int n = std::min(limit, static_cast<int>(dirty_.size()));
  for (int i = 0; i < n; ++i) RebuildTile(dirty_[static_cast<size_t>(i)].x, dirty_[static_cast<size_t>(i)].z);
  dirty_.erase(dirty_.begin(), dirty_.begin() + n);
  lastRebuiltTiles_ = n;
  totalBuiltTiles_ += n;
  budgetUsed_ += n;
  // Runs after the whole batch, so that new paths are not laid over tiles about to be replaced.
  RepairAgents();
  ++stamp_;
}

void NavMeshWorld::RebuildTile(int tx, int tz) {
  Vector3 lo, hi;
  builder_->TileBounds(tx, tz, lo, hi);
  const float border = builder_->borderWidth();
  lo -= Vector3(border, 0, border);
  hi += Vector3(border, 0, border);
  std::vector<const NavBox*> walkables, obstacles;
  // Takes builtBox and not the last pose seen, so a source still being carried stays at its old
  // place. The pointers reach into sources_, which must not change until Build returns.
  for (const Source& s : sources_)
    if (s.built && s.builtBox.OverlapsXZ(lo, hi)) (s.walkable ? walkables : obstacles).push_back(&s.builtBox);
  NavTileData data = builder_->Build(tx, tz, walkables, obstacles);
  // The old tile goes first because Detour refuses a second one at the same place. It goes even
  // when the new data is empty, so floor that was taken away vanishes from the mesh.
  if (const dtTileRef old = nav_->getTileRefAt(tx, tz, 0)) {
    nav_->removeTile(old, nullptr, nullptr);
    --tileCount_;
  }
  if (!data.data) return;
  if (dtStatusFailed(nav_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    if (!warnedFull_) Log::Warning("NavMesh: tile (" + std::to_string(tx) + ", " + std::to_string(tz) +
                                   ") does not fit; raise maxTiles");
    warnedFull_ = true;
    return;
  }
  // The mesh now frees this block along with the tile, so it must be let go here or it would be
  // freed twice. When addTile fails, `data` still owns it and frees it.
  data.Release();
  ++tileCount_;
}

void NavMeshWorld::RepairAgents() {
  for (NavMeshAgent* a : agents_) {
    const int slot = a->rt_.slot;
    if (slot < 0 || !crowd_.NeedsRepair(slot)) continue;
    if (a->rt_.hasDestination) crowd_.SetPath(slot, a->rt_.destination);
    else crowd_.Reposition(slot);
  }
}

bool NavMeshWorld::PlaceAgent(NavMeshAgent* agent) {
  if (!crowd_.ready()) return false;
  if (crowd_.full()) GrowCrowd();  // places every registered agent, this one too
  // Also covers an agent that GrowCrowd has just placed; adding it again would give it two slots.
  if (agent->rt_.slot >= 0) return true;
  const int slot = crowd_.Add(agent->transform()->position(), agent->Params(agent->speed));
  if (slot < 0) return false;
  agent->Placed(*this, slot);
  return true;
}

void NavMeshWorld::GrowCrowd() {
  // Detour's crowd has a fixed size: make a larger one and put everyone back where they are.
  crowd_.Init(nav_, query_, crowd_.capacity() * 2, settings_.maxAgentRadius, settings_.queryExtents);
  // Slots of the old crowd mean nothing in the new one. All are cleared before any agent is
  // placed, so one that cannot be placed is left at -1.
  for (NavMeshAgent* a : agents_) a->rt_.slot = -1;
  for (NavMeshAgent* a : agents_) {
    const int slot = crowd_.Add(a->transform()->position(), a->Params(a->speed));
    if (slot < 0) continue;
    a->Placed(*this, slot);
    // Paths do not carry over, so each is requested again, and the destination is dropped if that
    // fails.
    if (a->rt_.hasDestination) a->rt_.hasDestination = crowd_.SetPath(slot, a->rt_.destination);
  }
}

void NavMeshWorld::BeforeUpdate(World& world) {
  world_ = &world;
  Sync();
  if (!crowd_.ready()) return;
  const float dt = world.time().deltaTime;
  // Every agent finishes PreStep before the crowd moves, and PostStep starts only after it.
  // Indexing with a fresh size copes with agents_ growing during the calls.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->PreStep(*this);
  crowd_.Update(dt);
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->PostStep(*this, dt);
  if (dt > 0) ++stamp_;
}

bool NavMeshWorld::SamplePosition(const Vector3& position, float maxDistance, NavMeshHit& hit) {
  hit = {};
  Sync();
  // Written as a negation so that a NaN distance is refused as well.
  if (!query_ || tileCount_ == 0 || !(maxDistance > 0)) return false;
  const float p[3] = {position.x, position.y, position.z};
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(p, ext, &filter, &ref, nearest)) || !ref) return false;
  const Vector3 at(nearest[0], nearest[1], nearest[2]);
  const float d = glm::length(at - position);
  // The search covers a box, whose corners lie beyond the distance: with 1.0, a point 0.9 away on
  // both x and z is about 1.27 off.
  if (d > maxDistance) return false;
  hit = {at, d, true};
  return true;
}

bool NavMeshWorld::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  path.Clear();
  Sync();
  if (!query_ || tileCount_ == 0) return false;
  dtQueryFilter filter;
  const float ext[3] = {settings_.queryExtents.x, settings_.queryExtents.y, settings_.queryExtents.z};
  const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(a, ext, &filter, &startRef, start);
  query_->findNearestPoly(b, ext, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPath];
  int n = 0;
  query_->findPath(startRef, endRef, start, end, &filter, polys, &n, kMaxPath);
  if (n <= 0) return false;
  // When the destination cannot be reached, findPath ends at the nearest polygon it found. The end
  // is then pulled onto that polygon, so the corners stop on ground the path covers.
  const bool partial = polys[n - 1] != endRef;
  if (partial) query_->closestPointOnPoly(polys[n - 1], end, end, nullptr);
  float pts[kMaxPath * 3];
  int np = 0;
  query_->findStraightPath(start, end, polys, n, pts, nullptr, nullptr, &np, kMaxPath);
  for (int i = 0; i < np; ++i) path.corners.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace engine
