#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (or the left mouse button standing in for one) as seen this
// frame. Positions are screen pixels from the bottom-left corner, y up. Began and Ended
// each last exactly one frame, even for a tap shorter than a frame.
struct Touch {
  int fingerId = 0;        // small and stable while the finger is down; freed ids are reused
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
