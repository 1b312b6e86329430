#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine::ui {

// The pictures every build has: plain shapes, the navigation marker, the touch-control
// pictures and the surface patterns of materials.
std::vector<Sprite> BuiltInSprites();
// The shapes of a generated icon's symbol, in `color`.
std::vector<SpriteShape> IconSymbolShapes(IconSymbol symbol, const Color& color);

}  // namespace engine::ui
