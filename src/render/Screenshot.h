#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace render {

// The picture drawn so far this frame, read back from the GPU.
class Screenshot {
 public:
  // RGBA rows from the top, alpha forced opaque.
  static std::vector<uint8_t> Capture(int width, int height);
  // Writes the frame as a PNG; false (with a log line) when the file cannot be written.
  static bool SavePng(const std::string& path, int width, int height);
};

}  // namespace render
