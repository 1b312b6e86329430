#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTileBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavBoxSource;
class NavMeshAgent;

// The navigation of one world: a tiled Detour mesh built from the enabled NavWalkable and
// NavObstacle boxes, and the crowd that moves the NavMeshAgents over it.
//
// The mesh is built on the first frame (or first query) that has sources. Afterwards a
// source that is added or removed, or that moved and then stood still for settleSeconds,
// rebuilds only the tiles under its old and new place. Agents whose path crossed a rebuilt
// tile are given a new path at once.
//
// Each frame, before the game's Update, agents are steered and moved with the frame's
// scaled time, so they stand still while the game is paused.
class NavMeshWorld : public Subsystem {
 public:
  NavMeshWorld();
  ~NavMeshWorld() override;

  int order() const override { return -50; }
  void BeforeUpdate(World& world) override;

  const NavMeshSettings& settings() const { return settings_; }
  // Changes the build settings; the whole mesh is rebuilt with them.
  void SetSettings(const NavMeshSettings& settings);

  // Applies what changed among the sources. Moved sources wait until they settle and at most
  // maxTilesPerFrame tiles are rebuilt per frame, unless `force`, which rebuilds everything
  // pending now. Queries and agents call this themselves; the game need not.
  void Sync(bool force = false);

  bool hasNavMesh() const { return tileCount_ > 0; }
  int tileCount() const { return tileCount_; }
  // Tiles built by the last sync that built any, and in total.
  int lastRebuiltTiles() const { return lastRebuiltTiles_; }
  int totalBuiltTiles() const { return totalBuiltTiles_; }
  // Tiles waiting for their rebuild.
  int pendingTiles() const { return static_cast<int>(dirty_.size()); }
  int agentCount() const { return static_cast<int>(agents_.size()); }
  // Whether the mesh stands as the source is now: built where the source stands (or, for a
  // source that is not enabled, without it) and no tile waiting for its rebuild. A source
  // carried around is not, until it has stood still and its tiles are rebuilt.
  bool Reflects(const NavBoxSource* source) const;

  // The mesh point nearest to `position` within `maxDistance`.
  bool SamplePosition(const Vector3& position, float maxDistance, NavMeshHit& hit);
  // A path between the mesh points nearest to the two positions. False when there is none
  // (status PathInvalid); a partial path returns true with status PathPartial.
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);

  // For the components.
  void AddSource(NavBoxSource* source, World* world);
  void RemoveSource(NavBoxSource* source);
  void AddAgent(NavMeshAgent* agent, World* world);
  void RemoveAgent(NavMeshAgent* agent);
  NavCrowd& crowd() { return crowd_; }
  // Places an agent into the crowd (growing it when full). False when no mesh is near.
  bool PlaceAgent(NavMeshAgent* agent);
  // Bumped whenever agents move or paths change; agents cache path lengths against it.
  unsigned stamp() const { return stamp_; }
  void Touch() { ++stamp_; }
  double now() const;

  dtNavMesh* navMesh() const { return nav_; }
  dtNavMeshQuery* query() const { return query_; }

 private:
  struct Source {
    NavBoxSource* source = nullptr;
    bool walkable = false;
    bool built = false;      // `builtBox` is in the mesh
    bool settled = false;    // built where it stands: nothing to do until it moves
    NavBox builtBox;
    unsigned version = 0;    // transform version last seen
    Vector3 center{0}, size{0};
    NavBox box;              // pose last seen
    double changedAt = 0;    // real time of the last change seen
  };
  struct TileKey {
    int x, z;
    bool operator==(const TileKey&) const = default;
  };

  void CreateMesh();
  void DestroyMesh();
  void Observe(Source& s, double t);
  void MarkDirty(const NavBox& box);
  void RebuildDirtyTiles(int limit);
  void RebuildTile(int tx, int tz);
  void RepairAgents();
  void GrowCrowd();

  NavMeshSettings settings_;
  std::unique_ptr<NavTileBuilder> builder_;
  World* world_ = nullptr;
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  NavCrowd crowd_;
  std::vector<Source> sources_;
  std::vector<NavMeshAgent*> agents_;
  std::vector<TileKey> dirty_;
  int tileCount_ = 0;
  int lastRebuiltTiles_ = 0;
  int totalBuiltTiles_ = 0;
  int64_t budgetFrame_ = -1;  // frame whose tile budget budgetUsed_ counts
  int budgetUsed_ = 0;
  unsigned stamp_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine
