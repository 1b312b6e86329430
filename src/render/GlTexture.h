#pragma once
#include <epoxy/gl.h>

namespace render {

// A new texture of `width` × `height` with no pixels yet, filtered linearly and clamped at its
// edges: what the renderer draws into (shadow depth, the scaled scene). Left bound.
GLuint NewTargetTexture(GLint internalFormat, int width, int height, GLenum format, GLenum type);

}  // namespace render
