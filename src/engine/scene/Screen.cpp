#include "engine/scene/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Screen& Screen::Current() { return World::Get().System<Screen>(); }

void Screen::SetSize(int width, int height) {
  // A minimised window reports 0; keep the maths that divides by the size finite.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

}  // namespace engine
