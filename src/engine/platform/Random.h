#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A seedable random source that gives the same sequence for the same seed on every machine
// and standard library: the engine is the standard's fully specified Mersenne Twister and
// every mapping to a range is done here, not by std::uniform_*_distribution.
// One instance is for one thread; the shared one belongs to the game thread.
class Random {
 public:
  explicit Random(uint32_t seed);

  // The source the game draws from; seeded from the system until Seed is called.
  static Random& Shared();
  // Reseeds the shared source (the programs' --seed).
  static void Seed(uint32_t seed);

  void Reseed(uint32_t seed);
  // A whole number in [min, max): max itself never comes. Gives min when max <= min.
  int Range(int min, int max);
  // A number in [min, max], both ends included (also when max < min).
  float Range(float min, float max);
  // A number in [0, 1], both ends included.
  float value();
  // A point inside the circle of radius 1 round the origin (its edge included), every
  // part of the disc equally likely: a wandering target is centre + radius * point.
  Vector2 InsideUnitCircle();
  // Puts the items in a random order, every order equally likely (shelves to visit).
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
      if (j != i - 1) std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
