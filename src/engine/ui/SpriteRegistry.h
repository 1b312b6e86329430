#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// The symbols of the generated icons.
enum class IconSymbol { Can, Bottle, Bag, Box, Bone, Fish, Bird, Paw, Cage, Shelf, Fridge, Tank, Ball, Leaf, Coin, Bolt };

// The game's named pictures: sprites of the UI and textures of materials. Built-in
// pictures (markers, touch controls, surface patterns) are there from the start; the
// content registers icons for its products and furniture. A name that was never
// registered finds nothing, and the renderer draws a plain tinted rectangle instead.
class SpriteRegistry {
 public:
  static SpriteRegistry& Shared();

  // Adds or replaces a picture (a replaced picture is drawn anew).
  void Register(Sprite sprite);
  // A copy of the picture named `name`, or false.
  bool Find(const std::string& name, Sprite& out) const;
  bool Contains(const std::string& name) const;
  // Bumped on every change, so that a renderer can tell that a picture was replaced.
  uint64_t Version(const std::string& name) const;
  std::vector<std::string> Names() const;

  // A square icon: `symbol` in `color` on a rounded badge of a pale tint of it.
  static Sprite MakeIcon(const std::string& name, IconSymbol symbol, const Color& color);
  // Registers MakeIcon(...) and returns the name.
  std::string RegisterIcon(const std::string& name, IconSymbol symbol, const Color& color);

 private:
  SpriteRegistry();
  void AddBuiltIns();
  struct Entry {
    Sprite sprite;
    uint64_t version = 0;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
  uint64_t nextVersion_ = 1;
};

}  // namespace engine::ui
