#pragma once

namespace engine {
class World;
}

namespace game {

// Scene 1: the store. The shell's scene component (music, the way home) and the authored
// store world.
void BuildGameplayScene(engine::World& world);

}  // namespace game
