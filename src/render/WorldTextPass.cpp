/*
 * Turns the texts placed in the scene into textured glyph quads, one batch per camera view. Init
 * has to run first, because Draw returns at once while no fonts are set. Each Draw empties the
 * shared batch, lets AddText fill it with the non-empty texts on layers the camera sees, then
 * submits it with a depth offset.
 */
#include "render/WorldTextPass.h"

#include <imgui.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderRegistry.h"
#include "engine/scene/WorldText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "render/FontSet.h"

namespace render {

using engine::Vector3;

namespace {
// Baked size the glyphs come from: sharp on a price plate seen up close.
constexpr float kBakedSize = 56.0f;
}  // namespace

bool WorldTextPass::Init(const FontSet& fonts, GLuint fontTexture) {
  fonts_ = &fonts;
  texture_ = fontTexture;
  return batch_.Init();
}

void WorldTextPass::Draw(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj) {
  const auto* registry = world.GetSystem<engine::RenderRegistry>();
  if (!registry || !fonts_) return;
  batch_.Clear();
  for (const engine::WorldText* t : registry->texts.items())
    if (!t->text.empty() && camera.SeesLayer(t->object()->layer())) AddText(*t, camera);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);  // in front of the plate it is printed on
  batch_.Draw(viewProj, texture_, true);
  // Left enabled, the offset would also shift filled geometry drawn later.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldTextPass::AddText(const engine::WorldText& text, const engine::Camera& camera) {
  ImFont* font = fonts_->Pick(kBakedSize);
  if (!font || text.fontSize <= 0) return;
  const float bake = font->FontSize;
  // With a font baked at 56, a fontSize of 0.28 gives k = 0.005, so a maxWidth of 1.4 scene units
  // wraps at 280 baked pixels.
  const float k = text.fontSize / bake;  // scene units per baked pixel
  const auto runs = engine::ui::RichText::Parse(text.text, text.color, text.richText);
  const engine::ui::TextBlock block =
      engine::ui::TextLayout::Layout(runs, bake, text.maxWidth > 0 ? text.maxWidth / k : 0.0f, *fonts_);
  const engine::Transform* tr = text.transform();
  Vector3 origin = tr->position(), right = tr->right(), up = tr->up();
  // Camera-facing text takes the camera's axes and ignores the object's scale; other text is
  // stretched by it.
  if (text.faceCamera) {
    right = camera.transform()->right();
    up = camera.transform()->up();
  } else {
    const Vector3 s = tr->lossyScale();
    right *= s.x;
    up *= s.y;
  }
  const float ax = text.alignment.x(), ay = text.alignment.yFromTop();
  for (size_t li = 0; li < block.lines.size(); ++li) {
    const engine::ui::TextLine& line = block.lines[li];
    const float lineTop = static_cast<float>(li) * block.lineHeight;
    // For a 200 wide block, a 100 wide line and ax 0.5 this gives 50 - 100 = -50, so the line is
    // centred on the origin.
    const float lineX = (block.size.x - line.width) * ax - block.size.x * ax;
    for (const engine::ui::TextPiece& piece : line.pieces) {
      float pen = lineX + piece.x;
      size_t i = 0;
      while (i < piece.text.size()) {
        const char32_t cp = engine::ui::NextCodePoint(piece.text, i);
        const ImFontGlyph* g = font->FindGlyph(cp <= 0xFFFF ? static_cast<ImWchar>(cp) : static_cast<ImWchar>(0xFFFD));
        if (!g) continue;
        if (g->Visible) {
          // Baked pixels (x right, y down from the block's top) to scene units.
          auto at = [&](float px, float py) {
            return origin + right * (px * k) + up * ((ay * block.size.y - (lineTop + py)) * k);
          };
          // Corners run bottom left, bottom right, top right, top left; Y1 is the lower edge
          // because baked y points down.
          const Vector3 quad[4] = {at(pen + g->X0, g->Y1), at(pen + g->X1, g->Y1), at(pen + g->X1, g->Y0),
                                   at(pen + g->X0, g->Y0)};
          batch_.Add(quad, {g->U0, g->V0}, {g->U1, g->V1}, piece.color);
        }
        // Invisible glyphs such as spaces add no quad but still move the pen.
        pen += g->AdvanceX;
      }
    }
  }
}

}  // namespace render
