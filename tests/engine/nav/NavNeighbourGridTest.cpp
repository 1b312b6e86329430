#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/NavNeighbourGrid.h"

using namespace engine;

namespace {

struct Point {
  float x, z;
};

// Points spread over [-span, span] on both axes, with some put exactly on cell borders and
// a heap of them in one spot.
std::vector<Point> Scatter(int count, float span, float cell) {
  std::vector<Point> points;
  uint32_t state = 7;
  const auto uniform = [&] {
    state = state * 1664525u + 1013904223u;
    return (static_cast<float>(state >> 8) / 16777216.0f * 2.0f - 1.0f) * span;
  };
  for (int i = 0; i < count; ++i) {
    if (i % 7 == 0) points.push_back({cell * static_cast<float>(i % 5 - 2), uniform()});  // on a border
    else if (i % 5 == 0) points.push_back({0.1f, 0.1f});                                 // one on another
    else points.push_back({uniform(), uniform()});
  }
  return points;
}

std::vector<int> Ids(const std::vector<NavNeighbourGrid::Hit>& hits) {
  std::vector<int> ids;
  for (const auto& h : hits) ids.push_back(h.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Every search gives exactly the points within range, each once with its distance, as
// looking at every point would: across cell borders, on negative coordinates, with a heap
// in one cell, a range of nothing, and a range wider than all the grid's cells.
TEST(NavNeighbourGridTest, FindsExactlyThePointsWithinRangeEachOnce) {
  struct Case {
    std::string name;
    int points;
    float span, cell, range;
  } cases[] = {
      {"a shop's throng", 300, 7.0f, 1.0f, 1.2f},
      {"a few far apart", 12, 50.0f, 1.0f, 1.2f},
      {"cells smaller than the range", 200, 5.0f, 0.3f, 1.2f},
      {"range of nothing", 100, 3.0f, 1.0f, 0.0f},
      {"range over the whole street", 40, 30.0f, 0.5f, 400.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Point> points = Scatter(c.points, c.span, c.cell);
    NavNeighbourGrid grid(c.cell);
    grid.Clear();
    for (size_t i = 0; i < points.size(); ++i) grid.Add(static_cast<int>(i), points[i].x, points[i].z);
    grid.Build();
    std::vector<NavNeighbourGrid::Hit> hits;
    for (const Point& at : points) {
      grid.Find(at.x, at.z, c.range, hits);
      std::vector<int> expected;
      for (size_t i = 0; i < points.size(); ++i) {
        const float dx = points[i].x - at.x, dz = points[i].z - at.z;
        if (dx * dx + dz * dz <= c.range * c.range) expected.push_back(static_cast<int>(i));
      }
      ASSERT_EQ(Ids(hits), expected);
      for (const auto& h : hits) {
        const float dx = points[static_cast<size_t>(h.id)].x - at.x, dz = points[static_cast<size_t>(h.id)].z - at.z;
        EXPECT_FLOAT_EQ(h.distSqr, dx * dx + dz * dz);
      }
    }
  }
}

// Built again, the grid holds only what was added since it was cleared.
TEST(NavNeighbourGridTest, ClearedGridForgetsTheLastStep) {
  NavNeighbourGrid grid(1.0f);
  grid.Clear();
  grid.Add(1, 0, 0);
  grid.Add(2, 0.5f, 0);
  grid.Build();
  std::vector<NavNeighbourGrid::Hit> hits;
  grid.Find(0, 0, 1, hits);
  EXPECT_EQ(Ids(hits), (std::vector<int>{1, 2}));
  grid.Clear();
  grid.Find(0, 0, 1, hits);
  EXPECT_TRUE(hits.empty());
  grid.Add(3, 0.2f, 0.2f);
  grid.Build();
  grid.Find(0, 0, 1, hits);
  EXPECT_EQ(Ids(hits), (std::vector<int>{3}));
}

}  // namespace
