#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class DeliveryHandler;
class MarketManager;

// The store's delivery scheduling (builder and handler, on "Deliveries") with its HUD: the
// countdown banner at the top, right of the middle, visible while walking, with the skip buttons for
// energy and for an advert, and the arrival banner. Returns the handler.
DeliveryHandler* AddDeliveries(engine::World& world, engine::Object* canvas, MarketManager& hub);

}  // namespace game
