#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

// The crowd's neighbour search over the floor plan (x, z). Each step every agent is filed
// once, under the cell its centre stands in, and the cells are sorted into one array, so a
// search walks a few short runs and meets each agent once: no agent found twice to throw
// away, and a throng costs what its members cost and no more.
class NavNeighbourGrid {
 public:
  struct Hit {
    int id;
    float distSqr;  // from the searched point, over the floor plan
  };

  // Cells of `cellSize` on a side: about the usual search's radius.
  explicit NavNeighbourGrid(float cellSize = 1.0f);

  void Clear();
  void Add(int id, float x, float z);
  // Files what was added since Clear; Find answers from then on.
  void Build();
  // Every agent whose centre lies within `range` of (x, z), in no particular order.
  void Find(float x, float z, float range, std::vector<Hit>& out) const;
  // The same, each handed to `visit(Hit)` as it is met: nothing gathered on the way.
  template <class Visit>
  void ForEach(float x, float z, float range, Visit&& visit) const;

  float cellSize() const { return cellSize_; }

 private:
  struct Entry {
    int id;
    int32_t cx, cz;
    float x, z;
  };
  int32_t Cell(float v) const {
    // Clamped so that a wild position cannot overflow the cell number.
    return static_cast<int32_t>(std::clamp(std::floor(v * inverse_), -1.0e9f, 1.0e9f));
  }
  uint32_t Bucket(int32_t cx, int32_t cz) const {
    return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cz) * 19349663u)) & mask_;
  }

  float cellSize_;
  float inverse_;
  uint32_t mask_ = 0;             // buckets - 1, a power of two less one
  std::vector<Entry> added_;      // as added
  std::vector<Entry> sorted_;     // by bucket
  std::vector<uint32_t> starts_;  // where each bucket's run begins in sorted_, and an end
  std::vector<uint32_t> fill_;    // while building: where each bucket's next entry goes
};

template <class Visit>
void NavNeighbourGrid::ForEach(float x, float z, float range, Visit&& visit) const {
  if (sorted_.empty() || !(range >= 0)) return;
  const float rangeSqr = range * range;
  const auto keep = [&](const Entry& e) {
    const float dx = e.x - x, dz = e.z - z;
    const float d = dx * dx + dz * dz;
    if (d <= rangeSqr) visit(Hit{e.id, d});
  };
  const int32_t x0 = Cell(x - range), x1 = Cell(x + range);
  const int32_t z0 = Cell(z - range), z1 = Cell(z + range);
  // A search wider than the whole grid's buckets looks at every agent once instead.
  const int64_t cells = (int64_t{x1} - x0 + 1) * (int64_t{z1} - z0 + 1);
  if (cells > static_cast<int64_t>(mask_) + 1) {
    for (const Entry& e : sorted_) keep(e);
    return;
  }
  for (int32_t cz = z0; cz <= z1; ++cz)
    for (int32_t cx = x0; cx <= x1; ++cx) {
      const uint32_t b = Bucket(cx, cz);
      for (uint32_t i = starts_[b]; i < starts_[b + 1]; ++i)
        if (sorted_[i].cx == cx && sorted_[i].cz == cz) keep(sorted_[i]);  // not another cell sharing it
    }
}

}  // namespace engine
