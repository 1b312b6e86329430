#pragma once

namespace engine {
class Object;
}

namespace game {

// The controls hint bar at the bottom of the store's screen, driven by a ControlsHintBar
// on `holder`.
void BuildControlsHint(engine::Object* canvas, engine::Object* holder);
// The line that says how to turn and put down a lifted piece and whether it fits, driven by
// a PlacementControls on `holder`.
void BuildPlacementHint(engine::Object* canvas, engine::Object* holder);

}  // namespace game
