/*
 * Turns the boxes around one tile into Detour tile data through a chain of Recast stages, from
 * voxels through regions and contours to polygons. Each stage feeds on the one before, so their
 * order is fixed. A failed stage logs an error and returns an empty result; a tile with nothing to
 * walk on returns the same without an error. The voxel field reaches a border past the tile on
 * each side, so that neighbouring tiles work from the same geometry along their shared edge.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Recast objects must go back through their own free functions. These deleters let unique_ptr do
// that on each early return of Build.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast reports through a context; ours stays quiet (failures are logged by the caller).
rcContext& Quiet() {
  static rcContext ctx(false);
  return ctx;
}

// Detour's default query filter refuses polygons without any flag set, so a walkable polygon needs
// at least this bit.
constexpr unsigned short kWalkFlag = 1;

}  // namespace

// Detour allocates the block with its own allocator, so it must be freed with dtFree and not
// delete.
NavTileData::~NavTileData() {
  if (data) dtFree(data);
}

NavTileBuilder::NavTileBuilder(const NavMeshSettings& settings) : s_(settings) {
  // Each rounding errs towards caution: height and radius go up, climb goes down. With cells of
  // 0.15 a radius of 0.35 becomes 3 cells, and with a cell height of 0.02 a climb of 0.25 becomes
  // 12.
  walkableHeight_ = static_cast<int>(std::ceil(s_.agentHeight / s_.cellHeight));
  walkableClimb_ = static_cast<int>(std::floor(s_.agentMaxClimb / s_.cellHeight));
  walkableRadius_ = static_cast<int>(std::ceil(s_.agentRadius / s_.cellSize));
  // Erosion also eats inwards from the rim of the voxel field, so the border must be wider than
  // the radius to keep that loss outside the tile.
  borderSize_ = walkableRadius_ + 3;
}

float NavTileBuilder::tileWidth() const { return static_cast<float>(s_.tileSize) * s_.cellSize; }

float NavTileBuilder::borderWidth() const { return static_cast<float>(borderSize_) * s_.cellSize; }

// The heights are left at 0; Build takes the vertical range from the boxes.
void NavTileBuilder::TileBounds(int tx, int tz, Vector3& lo, Vector3& hi) const {
  const float w = tileWidth();
  lo = {static_cast<float>(tx) * w, 0, static_cast<float>(tz) * w};
  hi = {lo.x + w, 0, lo.z + w};
}

NavTileData NavTileBuilder::Build(int tx, int tz, const std::vector<const NavBox*>& walkables,
                                  const std::vector<const NavBox*>& obstacles) const {
  NavTileData out;
  // The height range below starts from walkables[0], so the list must not be empty past this
  // point.
  if (walkables.empty()) return out;
  rcContext& ctx = Quiet();

  rcConfig cfg{};
  cfg.cs = s_.cellSize;
  cfg.ch = s_.cellHeight;
  cfg.walkableSlopeAngle = s_.agentMaxSlope;
  cfg.walkableHeight = walkableHeight_;
  cfg.walkableClimb = walkableClimb_;
  cfg.walkableRadius = walkableRadius_;
  cfg.maxEdgeLen = static_cast<int>(s_.maxEdgeLength / s_.cellSize);
  cfg.maxSimplificationError = s_.maxSimplificationError;
  cfg.minRegionArea = s_.minRegionArea;
  cfg.mergeRegionArea = s_.mergeRegionArea;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = s_.tileSize;
  cfg.borderSize = borderSize_;
  // A tile of 16 cells with a border of 5 gives a field of 26 cells a side.
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = s_.detailSampleDistance;
  cfg.detailSampleMaxError = s_.detailSampleMaxError;

  Vector3 lo, hi;
  TileBounds(tx, tz, lo, hi);
  // Obstacles have no part in the height range, because they are never rasterised, only cut out by
  // their footprint later.
  float ymin = walkables[0]->min.y, ymax = walkables[0]->max.y;
  for (const NavBox* b : walkables) {
    ymin = std::min(ymin, b->min.y);
    ymax = std::max(ymax, b->max.y);
  }
  const float border = borderWidth();
  cfg.bmin[0] = lo.x - border;
  cfg.bmin[1] = ymin - 0.5f;
  cfg.bmin[2] = lo.z - border;
  cfg.bmax[0] = hi.x + border;
  cfg.bmax[1] = ymax + s_.agentHeight;
  cfg.bmax[2] = hi.z + border;

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    Log::Error("NavMesh: heightfield allocation failed");
    return out;
  }
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox* b : walkables) b->AppendTriangles(verts, tris);
  const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
  // Recast marks only the triangles that are flat enough and leaves the rest alone, so they must
  // start as 0, its unwalkable area.
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb)) {
    Log::Error("NavMesh: rasterisation failed");
    return out;
  }
  // This filter can make low steps walkable again, so it has to run before the ledge filter, whose
  // result it would otherwise undo.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    Log::Error("NavMesh: compact heightfield failed");
    return out;
  }
  // The compact field holds all that later stages need, so the larger heightfield is freed early.
  hf.reset();
  // Obstacles are cut out before the erosion, so the agent radius is kept clear around them
  // exactly as around the edges of the floor.
  for (const NavBox* o : obstacles) {
    const std::vector<float> poly = o->Footprint();
    // Nine floats are three corners; fewer enclose no area.
    if (poly.size() < 9) continue;
    // The cut starts an agent's height below the obstacle. For an agent of 1.8, a shelf at 1.5
    // cuts from -0.3 and blocks a floor at 0, while one at 2.0 cuts from 0.2 and leaves that floor
    // open.
    rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), o->min.y - s_.agentHeight,
                         o->max.y, RC_NULL_AREA, *chf);
  }
  // The distance field must be measured after the erosion, and the regions are grown from it.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Log::Error("NavMesh: region building failed");
    return out;
  }
  std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    Log::Error("NavMesh: contour building failed");
    return out;
  }
  // Not an error: obstacles and erosion may leave no ground in a tile.
  if (cset->nconts == 0) return out;
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    Log::Error("NavMesh: polygon mesh failed");
    return out;
  }
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    Log::Error("NavMesh: detail mesh failed");
    return out;
  }
  if (pmesh->npolys == 0) return out;
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the voxel counts in cfg.
  params.walkableHeight = s_.agentHeight;
  params.walkableRadius = s_.agentRadius;
  params.walkableClimb = s_.agentMaxClimb;
  params.tileX = tx;
  // Detour calls the second floor axis y, which is z here. It must match the coordinates
  // RebuildTile looks the tile up with.
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    Log::Error("NavMesh: tile data failed");
    out.data = nullptr;
    out.size = 0;
  }
  return out;
}

}  // namespace engine
