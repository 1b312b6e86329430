/*
 * Builds small flag pictures out of boxes and lines, files them in the shared sprite registry
 * under "flag_" plus a language code, and turns a code into one of those names. The registry is
 * the only state the two entry points share, so Register has to run before SpriteFor can find a
 * flag.
 */
#include "content/menu/LanguageFlags.h"

#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"

namespace game::menu {

namespace {

using engine::Color;
using S = engine::ui::SpriteShape;

const Color kWhite{1, 1, 1, 1};
const Color kFlagBlue{0.0f, 0.14f, 0.49f, 1};
const Color kFlagRed{0.78f, 0.06f, 0.18f, 1};

// Shape coordinates are fractions of the 192 by 128 card with y pointing up, and later shapes
// cover earlier ones.
engine::ui::Sprite Flag(const std::string& name, std::vector<S> shapes) {
  engine::ui::Sprite s;
  s.name = name;
  s.width = 192;
  s.height = 128;
  s.shapes = std::move(shapes);
  return s;
}

// Blue field, white and red diagonals, a white cross with a red one on it.
engine::ui::Sprite English() {
  // The red cross sits 0.035 inside the white one across and 0.05 down, about 6.7 and 6.4 pixels,
  // so its white edge looks even.
  return Flag("flag_en", {S::Box({0, 0}, {1, 1}, kFlagBlue), S::Line({0, 0}, {1, 1}, 0.20f, kWhite),
                          S::Line({0, 1}, {1, 0}, 0.20f, kWhite), S::Line({0, 0}, {1, 1}, 0.07f, kFlagRed),
                          S::Line({0, 1}, {1, 0}, 0.07f, kFlagRed), S::Box({0.42f, 0}, {0.58f, 1}, kWhite),
                          S::Box({0, 0.36f}, {1, 0.64f}, kWhite), S::Box({0.455f, 0}, {0.545f, 1}, kFlagRed),
                          S::Box({0, 0.41f}, {1, 0.59f}, kFlagRed)});
}

// Black, red and gold bands, from the top.
engine::ui::Sprite German() {
  return Flag("flag_de", {S::Box({0, 2 / 3.0f}, {1, 1}, {0.05f, 0.05f, 0.05f, 1}),
                          S::Box({0, 1 / 3.0f}, {1, 2 / 3.0f}, {0.87f, 0.0f, 0.0f, 1}),
                          S::Box({0, 0}, {1, 1 / 3.0f}, {1.0f, 0.81f, 0.0f, 1})});
}

// Blue, white and red upright bands.
engine::ui::Sprite French() {
  return Flag("flag_fr", {S::Box({0, 0}, {1 / 3.0f, 1}, kFlagBlue), S::Box({1 / 3.0f, 0}, {2 / 3.0f, 1}, kWhite),
                          S::Box({2 / 3.0f, 0}, {1, 1}, kFlagRed)});
}

engine::ui::Sprite Unknown() { return Flag(LanguageFlags::kUnknown, {S::Box({0, 0}, {1, 1}, {0.75f, 0.75f, 0.78f, 1})}); }

}  // namespace

void LanguageFlags::Register() {
  auto& registry = engine::ui::SpriteRegistry::Shared();
  for (auto& sprite : {English(), German(), French(), Unknown()})
    if (!registry.Contains(sprite.name)) registry.Register(sprite);
}

std::string LanguageFlags::SpriteFor(const std::string& language) {
  const std::string name = "flag_" + language;
  // "de" gives "flag_de"; a code with no registered sprite gives kUnknown.
  return engine::ui::SpriteRegistry::Shared().Contains(name) ? name : kUnknown;
}

}  // namespace game::menu
