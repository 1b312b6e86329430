/*
 * Exercises the seeded generator from its raw draws up to the shapes built on them: integers,
 * floats, shuffles and points in a disc. Some tests compare generators that share a seed, or check
 * exact expected values. Others draw thousands of numbers and compare counts with the expected
 * share. Those use fixed seeds too, so a tolerance that holds once keeps holding while the
 * algorithm stays the same.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace engine;

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<float> fromA, fromB, fromC;
  for (int i = 0; i < 200; ++i) {
    fromA.push_back(static_cast<float>(a.Range(0, 1000)) + a.Range(0.0f, 1.0f) + a.value());
    fromB.push_back(static_cast<float>(b.Range(0, 1000)) + b.Range(0.0f, 1.0f) + b.value());
    fromC.push_back(static_cast<float>(c.Range(0, 1000)) + c.Range(0.0f, 1.0f) + c.value());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  // Reseeding has to rewind to the start: the next sum must equal b's first entry, not its 201st.
  a.Reseed(42);
  EXPECT_EQ(static_cast<float>(a.Range(0, 1000)) + a.Range(0.0f, 1.0f) + a.value(), fromB[0]);
}

TEST(RandomTest, TheSequenceIsTheSameOnEveryMachine) {
  // The standard fixes the Mersenne Twister's output: its first number for seed 5489 is
  // 3499211612, its second 581869302. Whole numbers take the draw modulo the span
  // (both draws are below the rejection limit); floats take the top 24 bits over 2^24 - 1.
  Random r(5489);
  // 3499211612 % 10 is 2, so the first draw gives 2.
  EXPECT_EQ(r.Range(0, 10), static_cast<int>(3499211612u % 10));
  // 581869302 >> 8 is 2272926, which over 16777215 gives about 0.1355.
  EXPECT_EQ(r.value(), static_cast<float>(581869302u >> 8) / 16777215.0f);
  Random::Seed(5489);
  EXPECT_EQ(Random::Shared().Range(-5, 5), -5 + static_cast<int>(3499211612u % 10));
}

TEST(RandomTest, WholeNumbersNeverReachTheUpperBound) {
  struct Case {
    int min, max;
  };
  Random r(7);
  for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 3}, Case{5, 9}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 2, INT_MAX}}) {
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      sawMin |= v == c.min;
      sawLast |= v == c.max - 1;
    }
    EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
  }
  for (int i = 0; i < 2000; ++i) {
    // The span here is 4294967295, too large for a signed int, so it has to be computed unsigned.
    const int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, WholeNumbersAreEvenlySpread) {
  Random r(11);
  std::vector<int> counts(3);
  for (int i = 0; i < 30000; ++i) ++counts[r.Range(0, 3)];
  // The standard deviation of each count is about 82, so 500 leaves roughly six of them.
  for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(RandomTest, FloatsReachBothEnds) {
  Random r(3);
  // No float lies between these two neighbours, so each draw must land on one end.
  const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 1000; ++i) {
    const float v = r.Range(lo, hi);
    ASSERT_TRUE(v == lo || v == hi) << v;
    sawLo |= v == lo;
    sawHi |= v == hi;
  }
  EXPECT_TRUE(sawLo && sawHi);

  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    const float w = r.Range(3.0f, -1.0f);  // a reversed range stays between its ends
    ASSERT_GE(w, -1.0f);
    ASSERT_LE(w, 3.0f);
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(RandomTest, ShuffleGivesEveryOrderOfTheSameItemsAsOftenAndRepeatsWithTheSeed) {
  Random r(21);
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> shelves{1, 2, 3};
    r.Shuffle(shelves);
    ++orders[shelves];
  }
  ASSERT_EQ(orders.size(), 6u) << "every order of three shelves comes up";
  for (const auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 120);

  std::vector<std::string> a{"rack", "fridge", "cage", "tank", "aquarium"}, b = a;
  Random first(9), second(9);
  first.Shuffle(a);
  second.Shuffle(b);
  EXPECT_EQ(a, b);
  // Sorting removes the order and shows that no item was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, (std::vector<std::string>{"aquarium", "cage", "fridge", "rack", "tank"}));

  std::vector<int> none, one{4};
  r.Shuffle(none);
  r.Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{4});
}

TEST(RandomTest, PointsInsideTheUnitCircleCoverTheDiscEvenly) {
  Random r(5);
  constexpr int kDraws = 40000;
  int inner = 0;  // within half the radius: a quarter of the area
  int quadrants[4] = {0, 0, 0, 0};
  for (int i = 0; i < kDraws; ++i) {
    const Vector2 p = r.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    inner += glm::length(p) < 0.5f;
    // Index 2 * (x < 0) + (y < 0): the point (-0.3, 0.4) counts in quadrant 2.
    ++quadrants[(p.x < 0) * 2 + (p.y < 0)];
  }
  // A radius drawn uniformly would put about 20000 points here instead of 10000.
  EXPECT_NEAR(inner, kDraws / 4, 400);
  for (int q : quadrants) EXPECT_NEAR(q, kDraws / 4, 500);
  Random again(5);
  Random same(5);
  EXPECT_EQ(again.InsideUnitCircle(), same.InsideUnitCircle());
}
