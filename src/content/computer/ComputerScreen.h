#pragma once

namespace engine {
class Object;
}

namespace game {

class LicenseHandler;
class MarketManager;
class UIManager;

// The ordering computer's screen, hidden until the computer is used: tabs for products,
// animals, furniture and licences; scrolling grids of cards (picture, name, box size,
// storage, unit price, box counter, add button; locked while the licence is not owned);
// the licence list with level gates and prices; the cart beside the grids. Built on the
// store's HUD canvas; wires the screen manager's pages, the hub's cart fields and the
// licence handler's product cards.
engine::Object* BuildComputerScreen(engine::Object* canvas, MarketManager& hub, UIManager& ui,
                                    LicenseHandler& licenses);

}  // namespace game
