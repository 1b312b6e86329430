#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The save notice (SaveNotice) on a canvas of its own that lives for the whole run, over
// every screen of the game.
engine::Object* MakeSaveNotice(engine::World& world);

}  // namespace game
