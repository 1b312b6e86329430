#pragma once

namespace engine {
class World;
}

namespace game {

class MarketManager;

// Puts the store hub into the gameplay scene: the "StoreHub" object with the hub
// (`MarketManager`) and the screen manager (`UIManager`), and the "StoreHudCanvas" with the
// wallet bar, the fly-in texts, the alert banner, the objective and box-content panels,
// the low-cash, low-energy, cashier-service and cash-machine panels and the black cover.
// Call it after the store world is built, so that the player's components are found.
MarketManager* AddStoreHub(engine::World& world);

}  // namespace game
