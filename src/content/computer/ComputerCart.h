#pragma once

namespace engine {
class Object;
}

namespace game {

class MarketManager;

namespace computer {

// The cart beside the grids: its rows in a scroll list, the total, the buy button, the
// advert's discount button with the full price beside it, clear, and discarding the empty
// boxes. Wires the hub's cart fields, including the row template the hub copies.
void BuildCartPanel(engine::Object* window, MarketManager& hub);

}  // namespace computer
}  // namespace game
