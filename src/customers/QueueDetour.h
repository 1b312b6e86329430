#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {
class NavMeshWorld;
}

namespace game {

class CashOutManager;
class CustomerStateManager;

// The counter's waiting line as a walker must see it. Customers waiting at their stands
// stand shoulder to shoulder, with gaps narrower than a body; the navigation mesh does not
// know them, so a way planned straight across the line ends in such a gap, where the
// crowd's avoidance can only hold the walker back until it gives up and goes round. A way
// that crosses the line goes round its end from the start instead: first to a point just
// past the end of the line that gives the shorter way, then on to where it was going.
//
//   if (auto around = QueueDetour::Around(*counter, *walker, agent->path(), nav))
//     agent->SetDestination(*around);   // and on to the target once there
class QueueDetour {
 public:
  // A waiting customer counts as standing in the line this close to its stand.
  static constexpr float kAtStand = 0.25f;
  // Room left between the walker and the customer at the end of the line as it goes round.
  static constexpr float kClearance = 0.3f;

  // The point to walk to first, or none when the path crosses no line (or no way round it
  // can be found, and the walker is left to its path).
  static std::optional<engine::Vector3> Around(CashOutManager& counter, const CustomerStateManager& walker,
                                               const engine::NavMeshPath& path, engine::NavMeshWorld& nav);

 private:
  // A run of waiting customers too close together to pass between, end to end.
  struct Row {
    engine::Vector3 head, tail;  // the first and last customer's places, along `along`
    engine::Vector3 along;       // from the counter's end of the line to its back
    float reach = 0;             // how far past either end a walker still touches the row
  };
  static std::vector<Row> Rows(CashOutManager& counter, const CustomerStateManager& walker);
  static bool Crosses(const std::vector<engine::Vector3>& corners, const Row& row);
  static std::optional<engine::Vector3> WayRound(const Row& row, const engine::Vector3& from,
                                                 const engine::Vector3& to, float walkerRadius,
                                                 engine::NavMeshWorld& nav);
};

}  // namespace game
