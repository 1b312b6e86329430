#pragma once

namespace engine {
class Object;
}

namespace game {

// The controls hint bar at the bottom of the store's screen, driven by a ControlsHintBar
// on `holder`.
void BuildControlsHint(engine::Object* canvas, engine::Object* holder);

}  // namespace game
