#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

// Detour tile data, allocated by Detour; freed unless handed to the navigation mesh.
struct NavTileData {
  unsigned char* data = nullptr;
  int size = 0;
  NavTileData() = default;
  NavTileData(const NavTileData&) = delete;
  NavTileData& operator=(const NavTileData&) = delete;
  NavTileData(NavTileData&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr; o.size = 0; }
  ~NavTileData();
  // Gives up ownership (the navigation mesh frees the data from now on).
  unsigned char* Release() {
    unsigned char* d = data;
    data = nullptr;
    return d;
  }
};

// Runs the Recast pipeline for one tile of the tiled navigation mesh: the tops of walkable
// boxes are voxelised, obstacle footprints are cut out, the rest is eroded by the agent
// radius and turned into Detour polygons.
class NavTileBuilder {
 public:
  explicit NavTileBuilder(const NavMeshSettings& settings);

  float tileWidth() const;
  // Extra margin around a tile whose geometry still shapes it.
  float borderWidth() const;
  // Ground rectangle of tile (tx, tz); y is left at 0.
  void TileBounds(int tx, int tz, Vector3& lo, Vector3& hi) const;

  // The tile's data, or empty data when nothing in it is walkable.
  NavTileData Build(int tx, int tz, const std::vector<const NavBox*>& walkables,
                    const std::vector<const NavBox*>& obstacles) const;

 private:
  NavMeshSettings s_;
  int walkableHeight_, walkableClimb_, walkableRadius_, borderSize_;
};

}  // namespace engine
