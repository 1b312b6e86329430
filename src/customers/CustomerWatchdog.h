#pragma once
#include <string>

namespace game {

// Keeps a customer's walk inside the shop from lasting for ever. Each leg (to the door, a
// rack, the counter, a queue stand, the way out) is watched: when the distance left has not
// shrunk for `stallSeconds`, or the path found cannot reach the destination and the
// customer has come to its end, the leg is planned again once; if that does not help
// either, the leg is given up and the customer carries on as if it had arrived.
//
//   watchdog.Begin(distanceLeft);
//   switch (watchdog.Watch(distanceLeft, pathEndsShort, dt)) { ... }
class CustomerWatchdog {
 public:
  enum class Verdict { Fine, Replan, GiveUp };

  float stallSeconds = 15;
  // The distance left must shrink by this much to count as progress.
  float progressStep = 0.1f;
  // For the report: new paths planned and legs given up since the customer was made.
  int replans = 0;
  int giveUps = 0;
  std::string lastIntervention;

  void Begin(float distance);
  Verdict Watch(float distance, bool pathEndsShort, float dt);

 private:
  float best_ = 0;
  float stalled_ = 0;
  bool replanned_ = false;
};

}  // namespace game
