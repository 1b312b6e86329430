#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class MarketManager;
class StoreHandler;

// Reads the save folder back with the game's own loader, into fresh copies of the records,
// and compares what it finds with the running shop: every furniture piece with the product
// and count of each cabinet, every box lying about (or carried) with its count, the price
// of every product the player priced, and the cash. One line per difference; none when the
// folder would bring back the very shop the player is looking at.
class BotSaveReadBack {
 public:
  static std::vector<std::string> Compare(engine::World& world, const StoreHandler& store, const MarketManager& hub);
};

}  // namespace game
