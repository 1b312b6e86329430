/*
 * Keeps named sprites in a map that several threads may use. The constructor registers the
 * built-in pictures through the same Register as later additions, so those can be replaced by name
 * too. One mutex guards the map and the version counter; it is not recursive, so Register must not
 * be called with the lock held.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/ui/BuiltInSprites.h"

namespace engine::ui {

SpriteRegistry& SpriteRegistry::Shared() {
  // Built on the first call; C++ makes that initialisation happen once even when threads race for
  // it.
  static SpriteRegistry registry;
  return registry;
}

SpriteRegistry::SpriteRegistry() { AddBuiltIns(); }

void SpriteRegistry::AddBuiltIns() {
  for (Sprite& s : BuiltInSprites()) Register(std::move(s));
}

void SpriteRegistry::Register(Sprite sprite) {
  std::lock_guard lock(mutex_);
  // The name is used as the key before the sprite is moved from on the next line.
  Entry& e = entries_[sprite.name];
  e.sprite = std::move(sprite);
  // One counter serves all names, so a replacement always gets a higher number than the entry had.
  e.version = nextVersion_++;
}

bool SpriteRegistry::Find(const std::string& name, Sprite& out) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  // Copied under the lock, so the caller's sprite stays valid when another thread replaces the
  // entry.
  out = it->second.sprite;
  return true;
}

bool SpriteRegistry::Contains(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return entries_.count(name) != 0;
}

uint64_t SpriteRegistry::Version(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(name);
  // Versions start at 1, which leaves 0 to mean that the name is not registered.
  return it == entries_.end() ? 0 : it->second.version;
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) out.push_back(name);
  return out;
}

Sprite SpriteRegistry::MakeIcon(const std::string& name, IconSymbol symbol, const Color& color) {
  Sprite s;
  s.name = name;
  s.width = s.height = 128;
  const Color pale = math::LerpColor(color, Color::White(), 0.8f);
  // The badge goes in first because shapes are painted in order; the symbol must come after it to
  // show.
  s.shapes.push_back(SpriteShape::Box({0.04f, 0.04f}, {0.96f, 0.96f}, pale, 0.2f));
  for (const SpriteShape& shape : IconSymbolShapes(symbol, color)) s.shapes.push_back(shape);
  return s;
}

std::string SpriteRegistry::RegisterIcon(const std::string& name, IconSymbol symbol, const Color& color) {
  Register(MakeIcon(name, symbol, color));
  return name;
}

}  // namespace engine::ui
