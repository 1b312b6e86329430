/*
 * Holds a framebuffer that the scene is drawn into between Begin and End, then stretches it over
 * the window with one triangle. Begin rebuilds the attachments through Make when the size changes
 * and remembers whether that worked. End may follow only a Begin that returned true.
 */
#include "render/ScaledTarget.h"

#include "render/GlTexture.h"
#include "render/ShaderSources.h"

namespace render {

ScaledTarget::~ScaledTarget() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ScaledTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed so that releasing again, as the destructor does after a failed Make, deletes nothing
  // twice.
  fbo_ = color_ = depth_ = 0;
}

bool ScaledTarget::Make() {
  if (!vao_) {
    if (!present_.Build("present", shaders::kSkyVertex, shaders::kPresentFragment)) return false;
    glGenVertexArrays(1, &vao_);
  }
  color_ = NewTargetTexture(GL_RGBA8, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) Release();
  return ok;
}

bool ScaledTarget::Begin(int width, int height) {
  // Made again only for a new size, so that a GPU that cannot make it is asked once.
  if (width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    made_ = Make();
  }
  if (!made_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void ScaledTarget::End(int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  // State left over from the scene could otherwise drop parts of the picture or blend it with the
  // window.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  present_.Use();
  glUniform1i(present_.Uniform("uPicture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  // The vertex array has no attributes set up, so the vertex shader has to place the three corners
  // itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace render
