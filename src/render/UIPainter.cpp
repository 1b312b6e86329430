/*
 * Paints a world's UI into an ImGui draw list. Paint brings the layout up to date, then walks the
 * draw items in list order, so later ones cover earlier ones, and hands images and texts to their
 * own painters. Layout coordinates run upwards from the bottom of the screen and ImGui's run down
 * from the top, so Corners and the clip rectangles flip y with the height that Paint stores first.
 */
#include "render/UIPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "render/FontSet.h"
#include "render/ImGuiLayer.h"
#include "render/TextureCache.h"

namespace render {

using engine::Color;
using engine::Vector2;

namespace {

// Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 and so 128. The item's alpha
// multiplies the colour's own.
ImU32 ToImColor(const Color& c, float alpha) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

ImVec2 Im(const Vector2& v) { return ImVec2(v.x, v.y); }

// Corners go bottom left, top left, top right, bottom right. The test wants an upright left edge
// and a level top edge, so a quarter turn fails it too.
bool AxisAligned(const std::array<Vector2, 4>& c) {
  return std::abs(c[0].x - c[1].x) < 0.01f && std::abs(c[1].y - c[2].y) < 0.01f;
}

// Pixels per canvas unit of an element (its average scale on screen).
float ScreenScale(const engine::ui::RectTransform& rt) {
  const engine::Vector3 s = rt.transform()->lossyScale();
  return 0.5f * (std::abs(s.x) + std::abs(s.y));
}

// The fan of a fill: points in fractions of the rectangle (first the centre for radial
// fills), drawn as triangles from the first point.
void Fan(ImDrawList& list, const std::vector<Vector2>& fan, const std::array<Vector2, 4>& corners, bool textured,
         ImU32 col) {
  if (fan.size() < 3) return;
  // Fractions map onto the edges from the first corner, so a rotated rectangle carries its fill
  // with it.
  const Vector2 o = corners[0], ax = corners[3] - corners[0], ay = corners[1] - corners[0];
  // Plain fills sample the font atlas's white pixel, which lets them share the atlas texture with
  // text.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const int n = static_cast<int>(fan.size());
  // The counts must match what is written below: 4 points take 4 vertices and 6 indices, for
  // triangles 0-1-2 and 0-2-3.
  list.PrimReserve((n - 2) * 3, n);
  // Read after PrimReserve, which may start a new vertex range, and before PrimWriteVtx, which
  // advances the counter.
  const ImDrawIdx base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  for (const Vector2& f : fan) {
    const Vector2 p = o + ax * f.x + ay * f.y;
    // Sprite rows run from the top; fill fractions from the bottom.
    list.PrimWriteVtx(Im(p), textured ? ImVec2(f.x, 1.0f - f.y) : white, col);
  }
  for (int i = 1; i + 1 < n; ++i) {
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
  }
}

}  // namespace

std::array<Vector2, 4> UIPainter::Corners(const std::array<Vector2, 4>& s) const {
  std::array<Vector2, 4> out;
  // On a screen 1080 high, y 100 becomes 980.
  for (size_t i = 0; i < 4; ++i) out[i] = Vector2(s[i].x, screenHeight_ - s[i].y);
  return out;
}

void UIPainter::Paint(engine::World& world, ImDrawList& list, int screenHeight) {
  screenHeight_ = static_cast<float>(screenHeight);
  auto& ui = engine::ui::UISystem::Of(world);
  // The measurer must be in place before the layout runs, so text is measured with the fonts that
  // draw it.
  ui.SetMeasurer(&fonts_);
  ui.UpdateLayout();
  for (const engine::ui::UIDrawItem& item : ui.drawList()) {
    const engine::ui::Graphic* g = item.graphic.get();
    if (!g || !g->isActiveAndEnabled() || item.alpha <= 0.001f) continue;
    if (item.clipped) {
      // Leaves before the push, so that each PushClipRect meets its PopClipRect below.
      if (item.clip.empty()) continue;
      // Flipping swaps the ends: with a height of 1080, y from 100 to 300 becomes 780 to 980. The
      // last argument intersects this clip with the one already in force.
      list.PushClipRect(ImVec2(item.clip.min.x, screenHeight_ - item.clip.max.y),
                        ImVec2(item.clip.max.x, screenHeight_ - item.clip.min.y), true);
    }
    if (const auto* image = dynamic_cast<const engine::ui::Image*>(g)) PaintImage(*image, item, list);
    else if (const auto* text = dynamic_cast<const engine::ui::Text*>(g)) PaintText(*text, item, list);
    if (item.clipped) list.PopClipRect();
  }
}

// Upright panels without a sprite become ImGui rectangles, which can have round corners and a
// border; sprites, partial fills and rotated images go through Fan.
void UIPainter::PaintImage(const engine::ui::Image& image, const engine::ui::UIDrawItem& item, ImDrawList& list) {
  const engine::ui::RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Color colour = image.drawColor();
  // A clear image is still painted if it has a border.
  if (colour.a * item.alpha <= 0.001f && image.borderWidth <= 0) return;
  std::array<Vector2, 4> c = Corners(rt->ScreenCorners());
  const ImU32 col = ToImColor(colour, item.alpha);
  const bool hasSprite = !image.sprite.empty() && textures_.Has(image.sprite);
  if (hasSprite && image.preserveAspect) {
    int w = 1, h = 1;
    // Size knows just the pictures that Get has drawn, so Get goes first.
    textures_.Get(image.sprite);
    textures_.Size(image.sprite, w, h);
    const float rw = glm::length(c[3] - c[0]), rh = glm::length(c[1] - c[0]);
    const float want = static_cast<float>(w) / static_cast<float>(std::max(1, h));
    if (rw > 0 && rh > 0) {
      const Vector2 centre = (c[0] + c[2]) * 0.5f;
      const Vector2 ax = (c[3] - c[0]) * 0.5f, ay = (c[1] - c[0]) * 0.5f;
      // Shrinks the side that is too long. A square sprite in a 200 x 100 rectangle gives fx 0.5
      // and fy 1, so it is drawn 100 x 100 about the same centre.
      const float fx = rw / rh > want ? want * rh / rw : 1.0f, fy = rw / rh > want ? 1.0f : (rw / want) / rh;
      c = {centre - ax * fx - ay * fy, centre - ax * fx + ay * fy, centre + ax * fx + ay * fy, centre + ax * fx - ay * fy};
    }
  }
  const std::vector<Vector2> fan = image.FillPolygon();
  const bool whole = fan.size() == 4 && image.type == engine::ui::ImageType::Simple;
  const float scale = ScreenScale(*rt);
  if (!hasSprite && whole && AxisAligned(c)) {
    // Plain panels: rounded, with an optional border.
    const ImVec2 a(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)), b(std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y));
    // Rounding stops at half the shorter side: 30 on a 100 x 40 panel becomes 20.
    const float rounding = std::min(image.cornerRadius * scale, 0.5f * std::min(b.x - a.x, b.y - a.y));
    if (colour.a > 0) list.AddRectFilled(a, b, col, std::max(0.0f, rounding));
    if (image.borderWidth > 0 && image.borderColor.a > 0)
      list.AddRect(a, b, ToImColor(image.borderColor, item.alpha), std::max(0.0f, rounding), 0, image.borderWidth * scale);
    return;
  }
  if (hasSprite) list.PushTextureID(ImGuiLayer::TextureId(textures_.Get(image.sprite)));
  Fan(list, fan, c, hasSprite, col);
  if (hasSprite) list.PopTextureID();
}

// The text block is laid out in canvas units and scaled to pixels here. Lines run level from the
// smallest x and y of the corners, whatever the element's rotation.
void UIPainter::PaintText(const engine::ui::Text& text, const engine::ui::UIDrawItem& item, ImDrawList& list) {
  const engine::ui::RectTransform* rt = text.rectTransform();
  if (!rt || text.text.empty()) return;
  const engine::ui::TextBlock& block = text.Layout(fonts_);
  const float s = ScreenScale(*rt);
  if (s <= 1e-4f || block.lines.empty()) return;
  const std::array<Vector2, 4> c = Corners(rt->ScreenCorners());
  const Vector2 topLeft{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})};
  const Vector2 size = rt->size() * s;
  const float pixelSize = block.fontSize * s;
  const float lineHeight = block.lineHeight * s;
  // The alignment shares out the free height: 100 pixels with a 40 pixel block and 0.5 start 30
  // down. A block taller than its rectangle makes this negative and sticks out at the top.
  const float y0 = topLeft.y + (size.y - block.height() * s) * text.alignment.yFromTop();
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const engine::ui::TextLine& line = block.lines[i];
    const float x0 = topLeft.x + (size.x - line.width * s) * text.alignment.x();
    const float y = y0 + static_cast<float>(i) * lineHeight;
    for (const engine::ui::TextPiece& piece : line.pieces) {
      // The font is picked for the size on screen, so scaled text does not stretch glyphs meant
      // for the canvas size.
      ImFont* font = fonts_.Pick(pixelSize, piece.bold);
      if (!font) continue;
      const Color pc = {piece.color.r * text.tint().r, piece.color.g * text.tint().g, piece.color.b * text.tint().b,
                        piece.color.a * text.tint().a};
      // Whole pixel positions keep the glyphs sharp. Each piece is rounded from its exact place,
      // so errors do not add up along a line.
      list.AddText(font, pixelSize, ImVec2(std::round(x0 + piece.x * s), std::round(y)), ToImColor(pc, item.alpha),
                   piece.text.data(), piece.text.data() + piece.text.size());
    }
  }
}

}  // namespace render
