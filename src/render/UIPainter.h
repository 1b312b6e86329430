#pragma once
#include <array>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {
class World;
}
namespace engine::ui {
class Image;
class Text;
struct UIDrawItem;
}  // namespace engine::ui

namespace render {

class FontSet;
class TextureCache;

// Draws the UI model of a world into an ImGui draw list: images (sprites, plain rounded
// rectangles, fills), texts with their colour runs, in the order and with the clipping
// and fading the UI system worked out.
class UIPainter {
 public:
  UIPainter(TextureCache& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {}
  void Paint(engine::World& world, ImDrawList& list, int screenHeight);

 private:
  void PaintImage(const engine::ui::Image& image, const engine::ui::UIDrawItem& item, ImDrawList& list);
  void PaintText(const engine::ui::Text& text, const engine::ui::UIDrawItem& item, ImDrawList& list);
  // Screen corners (bottom-left origin) to draw-list points (top-left origin).
  std::array<engine::Vector2, 4> Corners(const std::array<engine::Vector2, 4>& screen) const;

  TextureCache& textures_;
  const FontSet& fonts_;
  float screenHeight_ = 1;
};

}  // namespace render
