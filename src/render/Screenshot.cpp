/*
 * Reads the frame back from the bound framebuffer and stores it as an image file. SavePng takes
 * its pixels from Capture, which turns them into top-down, opaque RGBA; a GL context must be
 * current.
 */
#include "render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/platform/Log.h"

namespace render {

std::vector<uint8_t> Screenshot::Capture(int width, int height) {
  std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // OpenGL reads from the bottom row up.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Rows swap in pairs from the outside in: for height 5, rows 0 and 4, then 1 and 3, while the
  // middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = px.data() + static_cast<size_t>(y) * row;
    uint8_t* b = px.data() + static_cast<size_t>(height - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return px;
}

bool Screenshot::SavePng(const std::string& path, int width, int height) {
  const std::vector<uint8_t> px = Capture(width, height);
  if (!stbi_write_png(path.c_str(), width, height, 4, px.data(), width * 4)) {
    engine::Log::Error("could not write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace render
