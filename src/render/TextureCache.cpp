/*
 * Turns registry sprites into GL textures on demand and keeps them by name and wrap mode. Get
 * compares the registry's version with the cached one and rasterises again when they differ. The
 * constructor already uploads a texture, so a GL context must be current from then until
 * destruction.
 */
#include "render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/ui/SpriteRasterizer.h"
#include "engine/ui/SpriteRegistry.h"

namespace render {

TextureCache::TextureCache() {
  const uint8_t px[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, px, true);
}

TextureCache::~TextureCache() {
  for (auto& [name, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

// Leaves the new texture bound on the active unit. The mipmaps are needed because the minifying
// filter reads them.
GLuint TextureCache::Upload(int w, int h, const uint8_t* rgba, bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

bool TextureCache::Has(const std::string& name) const {
  return engine::ui::SpriteRegistry::Shared().Contains(name);
}

void TextureCache::Size(const std::string& name, int& width, int& height) const {
  // Finds the clamped entry alone, so a picture fetched just with `repeat` still reports 1 x 1.
  auto it = entries_.find(name);
  width = it == entries_.end() ? 1 : it->second.width;
  height = it == entries_.end() ? 1 : it->second.height;
}

GLuint TextureCache::Get(const std::string& name, bool repeat) {
  if (name.empty()) return white_;
  auto& registry = engine::ui::SpriteRegistry::Shared();
  const uint64_t version = registry.Version(name);
  if (version == 0) return white_;
  // Wrapping belongs to the texture object, so a picture used both ways gets two.
  const std::string key = repeat ? name + "#repeat" : name;
  Entry& e = entries_[key];
  if (e.id && e.version == version) return e.id;
  engine::ui::Sprite sprite;
  // On failure the old version number stays, so the next call tries again.
  if (!registry.Find(name, sprite)) return white_;
  // Clamped before rasterising, so the pixels and the upload agree on the size.
  sprite.width = std::clamp(sprite.width, 1, 4096);
  sprite.height = std::clamp(sprite.height, 1, 4096);
  const std::vector<uint8_t> px = engine::ui::SpriteRasterizer::Rasterize(sprite);
  // A new version deletes the old texture, so callers should ask again for each use rather than
  // keep the id.
  if (e.id) glDeleteTextures(1, &e.id);
  e.id = Upload(sprite.width, sprite.height, px.data(), repeat);
  e.version = version;
  e.width = sprite.width;
  e.height = sprite.height;
  return e.id;
}

}  // namespace render
