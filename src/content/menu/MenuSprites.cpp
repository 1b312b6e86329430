/*
 * Draws the pictures of the menu screens from simple shapes and files them in the shared sprite
 * registry, where images find them by name. Each builder function lists its shapes from back to
 * front in coordinates from 0 to 1 with y up, and Make wraps the list into a sprite of a given
 * pixel size. RegisterMenuSprites runs them all and should come before the menu is shown.
 */
#include "content/menu/MenuSprites.h"

#include "content/menu/MenuWidgets.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"

namespace game::menu {

namespace {

using engine::Color;
using S = engine::ui::SpriteShape;

const Color kWhite{1, 1, 1, 1};
const Color kPink{0.98f, 0.62f, 0.66f, 1};
const Color kGlass{0.72f, 0.88f, 0.96f, 1};

// The shapes are stored in the order given, and that order is the painting order. Width and height
// set the proportions, so a shape in fractions stretches with them.
engine::ui::Sprite Make(const char* name, int w, int h, std::vector<S> shapes) {
  engine::ui::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.shapes = std::move(shapes);
  return s;
}

// A cat's face: the game's mark.
engine::ui::Sprite Logo() {
  const Color fur = Palette::Orange(), ink = Palette::Ink(), cream = Palette::Cream();
  std::vector<S> v = {
      S::Tri({0.12f, 0.52f}, {0.22f, 0.96f}, {0.47f, 0.72f}, fur),
      S::Tri({0.88f, 0.52f}, {0.78f, 0.96f}, {0.53f, 0.72f}, fur),
      S::Tri({0.20f, 0.62f}, {0.25f, 0.86f}, {0.38f, 0.72f}, kPink),
      S::Tri({0.80f, 0.62f}, {0.75f, 0.86f}, {0.62f, 0.72f}, kPink),
      S::Oval({0.5f, 0.45f}, {0.40f, 0.36f}, fur),
      S::Oval({0.5f, 0.33f}, {0.18f, 0.12f}, cream),
      S::Oval({0.35f, 0.50f}, {0.055f, 0.085f}, ink),
      S::Oval({0.65f, 0.50f}, {0.055f, 0.085f}, ink),
      S::Circle({0.365f, 0.53f}, 0.018f, kWhite),
      S::Circle({0.665f, 0.53f}, 0.018f, kWhite),
      S::Tri({0.46f, 0.41f}, {0.54f, 0.41f}, {0.5f, 0.36f}, kPink),
      // A small smiling mouth under the nose.
      S::Line({0.5f, 0.37f}, {0.5f, 0.335f}, 0.014f, ink),
      S::Line({0.5f, 0.335f}, {0.47f, 0.315f}, 0.014f, ink),
      S::Line({0.47f, 0.315f}, {0.445f, 0.335f}, 0.014f, ink),
      S::Line({0.5f, 0.335f}, {0.53f, 0.315f}, 0.014f, ink),
      S::Line({0.53f, 0.315f}, {0.555f, 0.335f}, 0.014f, ink),
  };
  // Three whiskers on each side, mirrored around x 0.5. The inner ends move by half of dy and the
  // outer ends by all of it, so they fan out: for dy 0.04 the line climbs from y 0.37 to 0.41, for
  // -0.04 it stays level at 0.33.
  for (float dy : {-0.04f, 0.0f, 0.04f}) {
    v.push_back(S::Line({0.30f, 0.35f + dy * 0.5f}, {0.04f, 0.37f + dy}, 0.012f, ink));
    v.push_back(S::Line({0.70f, 0.35f + dy * 0.5f}, {0.96f, 0.37f + dy}, 0.012f, ink));
  }
  return Make(MenuSprites::kLogo, 256, 256, std::move(v));
}

// A pill as wide as `aspect` heights, with round ends that stay round on the button.
std::vector<S> Pill(float aspect, const Color& c) {
  // The ends are ovals in fractions of the sprite. At aspect 4, r is 0.125, which on a 512 by 128
  // sprite is 64 pixels across and 0.5 of the height is 64 pixels up: a true circle.
  const float r = 0.5f / aspect;
  return {S::Box({r, 0}, {1 - r, 1}, c), S::Oval({r, 0.5f}, {r, 0.5f}, c), S::Oval({1 - r, 0.5f}, {r, 0.5f}, c)};
}

engine::ui::Sprite StartLook() {
  // Must match the 512 by 128 size passed to Make, or the ends of the pill turn oval.
  constexpr float kAspect = 4;
  std::vector<S> v = Pill(kAspect, Palette::Orange());
  v.push_back(S::Box({0.13f, 0.56f}, {0.87f, 0.86f}, {1, 1, 1, 0.16f}, 0.1f));
  v.push_back(S::Tri({0.085f, 0.28f}, {0.085f, 0.72f}, {0.185f, 0.5f}, kWhite));
  return Make(MenuSprites::kStartLook, 512, 128, std::move(v));
}

// The same pill as StartLook in teal, so the two can be swapped on one button without changing its
// outline.
engine::ui::Sprite ContinueLook() {
  constexpr float kAspect = 4;
  std::vector<S> v = Pill(kAspect, Palette::Teal());
  v.push_back(S::Box({0.13f, 0.56f}, {0.87f, 0.86f}, {1, 1, 1, 0.16f}, 0.1f));
  v.push_back(S::Tri({0.07f, 0.30f}, {0.07f, 0.70f}, {0.14f, 0.5f}, kWhite));
  // Starts at 0.13, just before the first triangle's tip at 0.14, so the pair reads as one double
  // arrow.
  v.push_back(S::Tri({0.13f, 0.30f}, {0.13f, 0.70f}, {0.20f, 0.5f}, kWhite));
  return Make(MenuSprites::kContinueLook, 512, 128, std::move(v));
}

engine::ui::Sprite GroceryStore() {
  const Color orange = Palette::Orange(), cream = Palette::Cream(), teal = Palette::Teal();
  std::vector<S> v = {
      S::Box({0.12f, 0.08f}, {0.88f, 0.64f}, kWhite, 0.02f),
      S::Box({0.40f, 0.08f}, {0.60f, 0.46f}, teal, 0.02f),
      S::Box({0.17f, 0.24f}, {0.35f, 0.50f}, kGlass, 0.02f),
      S::Box({0.65f, 0.24f}, {0.83f, 0.50f}, kGlass, 0.02f),
      S::Box({0.18f, 0.80f}, {0.82f, 0.94f}, Palette::DeepTeal(), 0.04f),
  };
  // The awning: six stripes of 0.14 from x 0.08 to 0.92, orange and cream in turn. An oval half a
  // stripe wide in radius hangs from each at y 0.64, giving a scalloped edge over the top of the
  // wall.
  for (int i = 0; i < 6; ++i) {
    const float x0 = 0.08f + i * (0.84f / 6), x1 = x0 + 0.84f / 6;
    const Color c = i % 2 == 0 ? orange : cream;
    v.push_back(S::Box({x0, 0.64f}, {x1, 0.78f}, c));
    v.push_back(S::Oval({(x0 + x1) * 0.5f, 0.64f}, {0.84f / 12, 0.04f}, c));
  }
  v.push_back(S::Circle({0.5f, 0.87f}, 0.035f, cream));
  return Make(MenuSprites::kGroceryStore, 256, 256, std::move(v));
}

// A shirt all in greys. The darker neckline comes last because it has to cover the top edge of the
// cloth at y 0.78.
engine::ui::Sprite ClothingStore() {
  const Color cloth{0.78f, 0.78f, 0.80f, 1};
  std::vector<S> v = {
      S::Box({0.30f, 0.12f}, {0.70f, 0.72f}, cloth, 0.03f),
      S::Tri({0.30f, 0.72f}, {0.10f, 0.56f}, {0.30f, 0.46f}, cloth),
      S::Tri({0.70f, 0.72f}, {0.90f, 0.56f}, {0.70f, 0.46f}, cloth),
      S::Tri({0.30f, 0.72f}, {0.16f, 0.60f}, {0.42f, 0.78f}, cloth),
      S::Tri({0.70f, 0.72f}, {0.84f, 0.60f}, {0.58f, 0.78f}, cloth),
      S::Box({0.30f, 0.70f}, {0.70f, 0.78f}, cloth),
      // The neckline.
      S::Oval({0.5f, 0.78f}, {0.09f, 0.06f}, {0.62f, 0.62f, 0.65f, 1}),
  };
  return Make(MenuSprites::kClothingStore, 256, 256, std::move(v));
}

engine::ui::Sprite Lock() {
  const Color metal = Palette::Ink();
  // The band goes in first, so the body, which reaches up to y 0.58, hides its lower part and
  // leaves only the shackle showing. The keyhole follows in cream.
  return Make(MenuSprites::kLock, 128, 128,
              {S::Band({0.5f, 0.60f}, 0.21f, 0.07f, metal), S::Box({0.24f, 0.12f}, {0.76f, 0.58f}, metal, 0.06f),
               S::Circle({0.5f, 0.40f}, 0.06f, Palette::Cream()), S::Box({0.48f, 0.22f}, {0.52f, 0.38f}, Palette::Cream())});
}

// Drawn in pure white so that the image using it can tint it to its own colour.
engine::ui::Sprite Paw() {
  return Make(MenuSprites::kPaw, 128, 128,
              {S::Oval({0.5f, 0.34f}, {0.22f, 0.18f}, kWhite), S::Oval({0.24f, 0.60f}, {0.08f, 0.10f}, kWhite),
               S::Oval({0.40f, 0.74f}, {0.08f, 0.10f}, kWhite), S::Oval({0.60f, 0.74f}, {0.08f, 0.10f}, kWhite),
               S::Oval({0.76f, 0.60f}, {0.08f, 0.10f}, kWhite)});
}

}  // namespace

void RegisterMenuSprites() {
  auto& registry = engine::ui::SpriteRegistry::Shared();
  // Each call draws all seven sprites and then keeps whatever is already registered under a name,
  // so calling again changes nothing in the registry.
  for (auto& sprite : {Logo(), StartLook(), ContinueLook(), GroceryStore(), ClothingStore(), Lock(), Paw()})
    if (!registry.Contains(sprite.name)) registry.Register(sprite);
}

}  // namespace game::menu
