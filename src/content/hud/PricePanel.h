#pragma once

namespace engine {
class Object;
}

namespace game {

class MarketManager;

// The price panel: the product's picture, name, cost and market price, the price slider
// with its step buttons, the price with its profit, the energy the price costs (framed in
// red when there is not enough) and the confirm button, its only way out.
void BuildPricePanel(engine::Object* canvas, MarketManager& hub);

}  // namespace game
