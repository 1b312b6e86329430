#include "engine/nav/NavNeighbourGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavNeighbourGrid::NavNeighbourGrid(float cellSize)
    : cellSize_(cellSize > 0 ? cellSize : 1.0f), inverse_(1.0f / cellSize_) {}

void NavNeighbourGrid::Clear() {
  added_.clear();
  sorted_.clear();
  starts_.assign(1, 0);
  mask_ = 0;
}

int32_t NavNeighbourGrid::Cell(float v) const {
  // Clamped so that a wild position cannot overflow the cell number.
  const float c = std::floor(v * inverse_);
  return static_cast<int32_t>(std::clamp(c, -1.0e9f, 1.0e9f));
}

uint32_t NavNeighbourGrid::Bucket(int32_t cx, int32_t cz) const {
  const auto h = (static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cz) * 19349663u);
  return h & mask_;
}

void NavNeighbourGrid::Add(int id, float x, float z) { added_.push_back({id, Cell(x), Cell(z), x, z}); }

void NavNeighbourGrid::Build() {
  // About two buckets an agent keeps the runs short without a sparse array to walk.
  uint32_t buckets = 1;
  while (buckets < 2 * added_.size()) buckets <<= 1;
  mask_ = buckets - 1;
  starts_.assign(buckets + 1, 0);
  for (const Entry& e : added_) ++starts_[Bucket(e.cx, e.cz) + 1];
  for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  sorted_.resize(added_.size());
  fill_.assign(starts_.begin(), starts_.end() - 1);
  for (const Entry& e : added_) sorted_[fill_[Bucket(e.cx, e.cz)]++] = e;
}

void NavNeighbourGrid::Keep(const Entry& e, float x, float z, float rangeSqr, std::vector<Hit>& out) {
  const float dx = e.x - x, dz = e.z - z;
  const float d = dx * dx + dz * dz;
  if (d <= rangeSqr) out.push_back({e.id, d});
}

void NavNeighbourGrid::Find(float x, float z, float range, std::vector<Hit>& out) const {
  out.clear();
  if (sorted_.empty() || !(range >= 0)) return;
  const float rangeSqr = range * range;
  const int32_t x0 = Cell(x - range), x1 = Cell(x + range);
  const int32_t z0 = Cell(z - range), z1 = Cell(z + range);
  // A search wider than the whole grid's buckets looks at every agent once instead.
  const int64_t cells = (int64_t{x1} - x0 + 1) * (int64_t{z1} - z0 + 1);
  if (cells > static_cast<int64_t>(mask_) + 1) {
    for (const Entry& e : sorted_) Keep(e, x, z, rangeSqr, out);
    return;
  }
  for (int32_t cz = z0; cz <= z1; ++cz)
    for (int32_t cx = x0; cx <= x1; ++cx) {
      const uint32_t b = Bucket(cx, cz);
      for (uint32_t i = starts_[b]; i < starts_[b + 1]; ++i) {
        const Entry& e = sorted_[i];
        if (e.cx == cx && e.cz == cz) Keep(e, x, z, rangeSqr, out);  // not another cell sharing it
      }
    }
}

}  // namespace engine
