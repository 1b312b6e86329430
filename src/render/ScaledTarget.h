#pragma once
#include <epoxy/gl.h>

#include "render/GlProgram.h"

namespace render {

// An off-screen picture that the scene is drawn into at a share of the window's size and
// then stretched over the window, so that a slow GPU shades fewer pixels. Colour with depth
// and stencil (outlines need the stencil). The stretch is a drawn triangle rather than a
// framebuffer blit, which a multisampled window does not take.
class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Binds a picture of `width` × `height` for drawing (made on first use or at a new
  // size); false if the GPU cannot make one.
  bool Begin(int width, int height);
  // Stretches the picture over the window's framebuffer, which stays bound.
  void End(int windowWidth, int windowHeight);

 private:
  bool Make();
  void Release();

  GlProgram present_;
  GLuint vao_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool made_ = false;
};

}  // namespace render
