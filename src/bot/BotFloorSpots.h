#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class FurnitureManager;

// A place on the shop floor for a piece of furniture, and the way the piece faces there
// (its yaw in degrees, a quarter turn multiple).
struct BotFloorSpot {
  engine::Vector3 position{0, 0, 0};
  float yaw = 0;
};

// Where a piece of furniture may go, as the shopkeeper bot sizes the shop up before it
// carries a piece there. Spots lie on the shop's own floor (the floors the piece may stand
// on, expansions included), every half metre and facing four ways; a spot counts when:
//   - the piece's overlap box, the one the game tints the lifted piece by, would touch
//     nothing solid there, and an aisle on either side of it and in front is free too
//     (backs may touch a wall or another piece's back);
//   - it keeps well clear of the doorway and of where the player starts the day, leaves
//     room round the counter's queue and what the player uses (the computer, the sign,
//     the bin, the cash machine, the counter), and keeps off the other pieces' stand
//     points, so that nobody's way in, place in the queue or place at a shelf is cut;
//   - customers have floor in front of it to stand on and take from it.
// Spots with their backs nearest a wall come first, so that the middle of the shop stays
// open. The game's own verdict at the spot (the tint, and the route test the place button
// makes) still decides; these are the spots worth walking to.
//
//   for (const BotFloorSpot& spot : BotFloorSpots::For(world, *lifted, player)) ...
class BotFloorSpots {
 public:
  static constexpr float kGrid = 0.5f;
  // Room kept round the other pieces' stand points.
  static constexpr float kKeepClear = 0.6f;
  // Room left round the doorway, inside and out, and the player's starting place.
  static constexpr float kDoorRoom = 2.0f;
  // Room left round the queue stands and what the player walks up to and uses.
  static constexpr float kUseRoom = 1.3f;
  // Width of the aisles kept free beside and in front of a piece.
  static constexpr float kAisle = 0.8f;
  // Free floor in front of the piece for the customers who take from it.
  static constexpr float kFrontRoom = 1.2f;

  // `piece` may be the lifted piece or a template not yet bought; colliders under `ignore`
  // (the player, who walks away from the spot) are not in the way.
  static std::vector<BotFloorSpot> For(engine::World& world, const FurnitureManager& piece,
                                       const engine::Object* ignore);

  // Floor kept for a box set down to wait (and the bot beside it).
  static constexpr float kBoxRoom = 0.7f;
  // A wall this near counts as beside a spot.
  static constexpr float kWallNear = 0.9f;
  // Where the bot sets down a box it cannot empty yet, out of everyone's way: free shop
  // floor beside a wall, as far from the way in, the queue, what the player uses and the
  // furniture's stand points as the counter's queue is kept from a piece. `yaw` faces the
  // wall, nearest walls first.
  static std::vector<BotFloorSpot> Aside(engine::World& world, const engine::Object* ignore);
};

}  // namespace game
