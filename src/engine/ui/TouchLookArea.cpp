/*
 * Follows one finger at a time and writes its speed to two virtual axes. The finger is adopted
 * only when its touch begins inside the rectangle, and is then followed wherever it goes. The axes
 * hold what was last set, so they are set back to zero when the movement stops.
 */
#include "engine/ui/TouchLookArea.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void TouchLookArea::Set(float x, float y) {
  auto& input = object()->world()->System<Input>();
  input.SetVirtualAxis(horizontalAxis, x);
  input.SetVirtualAxis(verticalAxis, y);
}

void TouchLookArea::Update() {
  const Input& input = object()->world()->System<Input>();
  const RectTransform* rt = GetComponent<RectTransform>();
  const float dt = object()->world()->time().unscaledDeltaTime;
  const Touch* touch = nullptr;
  for (const Touch& t : input.touches()) {
    if (finger_ >= 0 && t.fingerId == finger_) touch = &t;
    else if (finger_ < 0 && t.phase == TouchPhase::Began && rt && rt->ContainsScreenPoint(t.position)) {
      finger_ = t.fingerId;
      touch = &t;
    }
  }
  // A finger that lifts, or is missing from the list, frees the area for a new touch.
  if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) finger_ = -1;
  const float screenScale = 1080.0f / static_cast<float>(std::max(1.0f, input.screenSize().y));
  if (touch && finger_ >= 0 && dt > 0 && touch->phase == TouchPhase::Moved) {
    // Ten pixels in 0.02 s on a 1080-pixel-high screen is 500 pixels per second, times 0.0015
    // gives 0.75. At 2160 pixels high the same movement gives 0.375.
    const Vector2 rate = touch->deltaPosition * (screenScale / dt) * sensitivity;
    Set(rate.x, rate.y);
    moving_ = true;
  } else if (moving_) {
    // Zeros are written once per stop, so an idle area does not overwrite the axes every frame.
    Set(0, 0);
    moving_ = false;
  }
}

void TouchLookArea::OnDisable() {
  finger_ = -1;
  if (moving_) Set(0, 0);
  moving_ = false;
}

}  // namespace engine::ui
