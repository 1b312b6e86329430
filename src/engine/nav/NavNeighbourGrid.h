#pragma once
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

  float cellSize() const { return cellSize_; }

 private:
  struct Entry {
    int id;
    int32_t cx, cz;
    float x, z;
  };
  int32_t Cell(float v) const;
  uint32_t Bucket(int32_t cx, int32_t cz) const;
  static void Keep(const Entry& e, float x, float z, float rangeSqr, std::vector<Hit>& out);

  float cellSize_;
  float inverse_;
  uint32_t mask_ = 0;             // buckets - 1, a power of two less one
  std::vector<Entry> added_;      // as added
  std::vector<Entry> sorted_;     // by bucket
  std::vector<uint32_t> starts_;  // where each bucket's run begins in sorted_, and an end
  std::vector<uint32_t> fill_;    // while building: where each bucket's next entry goes
};

}  // namespace engine
