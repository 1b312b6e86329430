#pragma once

struct ImDrawList;

namespace engine {
class World;
}

namespace render {

class FontSet;
class TextureCache;

// Draws the navigation markers over the picture: a pin over a target in view, a pin and
// an arrow at the screen edge pointing the way to one out of view, with the distance.
class MarkerPainter {
 public:
  MarkerPainter(TextureCache& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {}
  void Paint(engine::World& world, ImDrawList& list, int width, int height);

 private:
  TextureCache& textures_;
  const FontSet& fonts_;
};

}  // namespace render
