/*
 * Walks the registered markers and adds each one's pin, arrow and distance text to the given draw
 * list. NavigationMarker::Place decides where a marker goes and whether it is in view; the code
 * here only turns that into shapes. Sizes are meant for a screen 1080 pixels high and shrink or
 * grow with the real height.
 */
#include "render/MarkerPainter.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/NavigationMarker.h"
#include "engine/scene/RenderRegistry.h"
#include "render/FontSet.h"
#include "render/ImGuiLayer.h"
#include "render/TextureCache.h"

namespace render {

namespace {
ImU32 ToIm(const engine::Color& c) {
  // Clamping comes before packing because a value outside 0 to 255 would spill into the
  // neighbouring channels; 0.5 becomes 128.
  auto b = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}
}  // namespace

void MarkerPainter::Paint(engine::World& world, ImDrawList& list, int width, int height) {
  if (!engine::NavigationMarker::markersShown()) return;
  const auto* registry = world.GetSystem<engine::RenderRegistry>();
  const engine::Camera* camera = engine::Camera::main();
  if (!registry || !camera || registry->markers.items().empty()) return;
  const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  // At a height of 720 the scale is about 0.667, so a marker of size 48 is drawn 32 pixels high.
  const float scale = screen.y / 1080.0f;
  for (const engine::NavigationMarker* m : registry->markers.items()) {
    const auto place = m->Place(*camera, screen);
    if (!place) continue;
    const float size = m->size * scale;
    // Screen positions count y from the bottom; the draw list from the top.
    const ImVec2 p(place->position.x, screen.y - place->position.y);
    const ImU32 col = ToIm(m->color);
    // The pin stands on its target: with p at (100, 200) and size 32 it covers (84, 168) to (116,
    // 200).
    const ImVec2 pinMin(p.x - size * 0.5f, p.y - size), pinMax(p.x + size * 0.5f, p.y);
    list.AddImage(ImGuiLayer::TextureId(textures_.Get(m->sprite)), pinMin, pinMax, ImVec2(0, 0), ImVec2(1, 1), col);
    if (!place->onScreen) {
      // An arrow beside the pin, pointing the way to the target.
      const float a = glm::radians(place->angleDegrees);
      // The sine is negated because the angle turns with y up and the list has y down: 90 degrees
      // gives d = (0, -1), up the screen. n is d turned a quarter, for the arrow's width.
      const ImVec2 d(std::cos(a), -std::sin(a)), n(-d.y, d.x);
      // Measured from the middle of the pin, half a size above p, not from its foot.
      const ImVec2 c(p.x + d.x * size * 0.75f, p.y - size * 0.5f + d.y * size * 0.75f);
      const float s = size * 0.3f;
      list.AddTriangleFilled(ImVec2(c.x + d.x * s, c.y + d.y * s), ImVec2(c.x - d.x * s * 0.6f + n.x * s * 0.8f, c.y - d.y * s * 0.6f + n.y * s * 0.8f),
                             ImVec2(c.x - d.x * s * 0.6f - n.x * s * 0.8f, c.y - d.y * s * 0.6f - n.y * s * 0.8f), col);
    }
    if (m->showDistance) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%d m", static_cast<int>(std::lround(place->distance)));
      const float fs = 22.0f * scale;
      if (ImFont* f = fonts_.Pick(fs, true)) {
        const ImVec2 ts = f->CalcTextSizeA(fs, 1e9f, 0, buf);
        const ImVec2 at(p.x - ts.x * 0.5f, p.y + 2 * scale);
        // The dark copy goes in first so that the white text covers it and leaves a shadow at the
        // lower right.
        list.AddText(f, fs, ImVec2(at.x + 1.5f * scale, at.y + 1.5f * scale), IM_COL32(0, 0, 0, 140), buf);
        list.AddText(f, fs, at, IM_COL32(255, 255, 255, 255), buf);
      }
    }
  }
}

}  // namespace render
