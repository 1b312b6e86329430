#pragma once
#include <epoxy/gl.h>

#include "render/FontSet.h"
#include "render/GlProgram.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace render {

// Dear ImGui as a 2D drawing kit: its context, the font atlas and a small OpenGL 3 /
// OpenGL ES 3 back end for its draw lists. No ImGui widgets are used; the UI model draws
// itself into the frame's draw list.
class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;
  ~ImGuiLayer();

  bool Init();
  // Starts a frame of `width` x `height` pixels and returns the list to draw into
  // (top-left origin, y down).
  ImDrawList* BeginFrame(int width, int height, float deltaSeconds);
  // Draws everything added since BeginFrame over the picture.
  void EndFrame();

  const FontSet& fonts() const { return fonts_; }
  GLuint fontTexture() const { return fontTexture_; }
  // ImGui texture ids for our GL textures; the font atlas is drawn as coverage (alpha).
  static void* TextureId(GLuint texture) { return reinterpret_cast<void*>(static_cast<uintptr_t>(texture)); }

 private:
  void RenderDrawData(const ImDrawData& data);

  ImGuiContext* context_ = nullptr;
  FontSet fonts_;
  GlProgram program_;
  GLuint fontTexture_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  int width_ = 1, height_ = 1;
};

}  // namespace render
