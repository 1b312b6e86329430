#pragma once

namespace engine {
class Object;
}

namespace game {

class MarketManager;

// The business day on the store's screen: the day and clock header at the top, the
// day-end button that appears once the day is over, the day's summary with its
// next-day button, and the store-mode panel opened from the header. Also puts the day
// clock (tuned from the assets) into the scene and connects it and the shop sign to the
// hub.
void BuildDayHud(engine::Object* canvas, MarketManager& hub);

}  // namespace game
