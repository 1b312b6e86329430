#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace render {

// GL textures of the sprite registry's pictures, drawn on first use and again when a
// picture is replaced. Unknown names give the plain white texture.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // `repeat`: the texture tiles (material surfaces); otherwise edges clamp (UI sprites).
  GLuint Get(const std::string& name, bool repeat = false);
  bool Has(const std::string& name) const;
  // Width and height in pixels of a picture that Get has drawn (1 x 1 otherwise).
  void Size(const std::string& name, int& width, int& height) const;
  GLuint white() const { return white_; }

 private:
  struct Entry {
    GLuint id = 0;
    uint64_t version = 0;
    int width = 1, height = 1;
  };
  static GLuint Upload(int w, int h, const uint8_t* rgba, bool repeat);
  std::unordered_map<std::string, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace render
