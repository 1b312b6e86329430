/*
 * Draws a frame in layers: the scene first, then the markers and the UI painted into one ImGui
 * list, so the UI lies over the markers.
 */
#include "render/Renderer.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "render/MarkerPainter.h"
#include "render/UIPainter.h"

namespace render {

// Defaulted here because unique_ptr needs the complete painter types to delete them.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Init() {
  bool ok = imgui_.Init();
  ok = texts_.Init(imgui_.fonts(), imgui_.fontTexture()) && ok;
  ok = particles_.Init(scene_.textures()) && ok;
  ok = scene_.Init(&texts_, &particles_) && ok;
  ui_ = std::make_unique<UIPainter>(scene_.textures(), imgui_.fonts());
  markers_ = std::make_unique<MarkerPainter>(scene_.textures(), imgui_.fonts());
  return ok;
}

void Renderer::RenderFrame(engine::World& world, int width, int height, float dt) {
  scene_.Render(world, width, height);
  ImDrawList* list = imgui_.BeginFrame(width, height, dt);
  markers_->Paint(world, *list, width, height);
  ui_->Paint(world, *list, height);
  imgui_.EndFrame();
}

}  // namespace render
