#pragma once

namespace engine {
class World;
}

namespace game {

// A lit room with one of every furniture piece, each cabinet filled with a product it can
// hold (price plates shown), a row of delivery boxes of every kind open and shut with their
// items inside, and the pets walking their cages: the look of the stock at a glance, for
// the artist and for pictures (`whisker-street --showroom VIEW`).
inline constexpr const char* kStockShowroomScene = "StockShowroom";
inline constexpr int kStockShowroomIndex = 91;

// The camera's view of the room.
enum class ShowroomView {
  Overview,
  Shelves,     // the rack and the accessory stand
  Fridges,     // the fridge and the double fridge
  Pets,        // the pet cages and the reptile tanks
  BirdsFish,   // the bird cages and the aquarium
  Boxes,       // the delivery boxes
  Count
};

void BuildStockShowroom(engine::World& world, ShowroomView view);

}  // namespace game
