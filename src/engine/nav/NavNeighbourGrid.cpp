/*
 * Files agents by hashed cell with a counting sort, which takes a Clear, the Adds and then a Build
 * before Find can answer.
 */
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

void NavNeighbourGrid::Add(int id, float x, float z) { added_.push_back({id, Cell(x), Cell(z), x, z}); }

void NavNeighbourGrid::Build() {
  // About two buckets an agent keeps the runs short without a sparse array to walk.
  uint32_t buckets = 1;
  while (buckets < 2 * added_.size()) buckets <<= 1;
  mask_ = buckets - 1;
  starts_.assign(buckets + 1, 0);
  // Counts are stored one place up so that the running sum yields start indices: bucket counts 1,
  // 0, 1, 0 become starts 0, 1, 1, 2, 2.
  for (const Entry& e : added_) ++starts_[Bucket(e.cx, e.cz) + 1];
  for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  sorted_.resize(added_.size());
  fill_.assign(starts_.begin(), starts_.end() - 1);
  for (const Entry& e : added_) sorted_[fill_[Bucket(e.cx, e.cz)]++] = e;
}

void NavNeighbourGrid::Find(float x, float z, float range, std::vector<Hit>& out) const {
  out.clear();
  ForEach(x, z, range, [&](const Hit& hit) { out.push_back(hit); });
}

}  // namespace engine
