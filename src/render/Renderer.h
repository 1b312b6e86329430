#pragma once
#include <memory>

#include "render/ImGuiLayer.h"
#include "render/ParticlePass.h"
#include "render/SceneRenderer.h"
#include "render/WorldTextPass.h"

namespace engine {
class World;
}

namespace render {

class MarkerPainter;
class UIPainter;

// Everything drawn in one frame, in order: the cameras' views of the scene, the
// navigation markers and the UI. Needs a current OpenGL context.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool Init();
  void RenderFrame(engine::World& world, int width, int height, float deltaSeconds);
  const FrameStats& stats() const { return scene_.stats(); }
  const FontSet& fonts() const { return imgui_.fonts(); }

 private:
  SceneRenderer scene_;
  ImGuiLayer imgui_;
  WorldTextPass texts_;
  ParticlePass particles_;
  std::unique_ptr<UIPainter> ui_;
  std::unique_ptr<MarkerPainter> markers_;
};

}  // namespace render
