/*
 * Builds the engine's stock pictures from code, as lists of simple shapes in place of image files.
 * Coordinates are fractions of the picture with y growing upward, and a shape later in a list is
 * painted over the earlier ones, so list order matters. Small group functions each return their
 * own named sprites, and BuiltInSprites joins them into one list. IconSymbolShapes stands apart:
 * it returns bare shapes in a colour the caller picks, for use in a generated icon. Nothing here
 * keeps state, so each call builds its result afresh.
 */
#include "engine/ui/BuiltInSprites.h"

namespace engine::ui {

namespace {

using S = SpriteShape;

// Scales red, green and blue but keeps alpha, so a factor below 1 darkens a colour without making
// it more transparent. The result is not clamped; a factor above 1 can push a channel past 1.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
const Color kWhite{1, 1, 1, 1};
const Color kInk{0.16f, 0.17f, 0.2f, 1};

// The shapes are taken by value and moved into the sprite, so a temporary list costs no copy. With
// the default clear background, whatever the shapes leave uncovered stays transparent; the surface
// patterns pass an opaque one instead.
Sprite Make(const std::string& name, int w, int h, std::vector<SpriteShape> shapes, Color bg = Color::Clear()) {
  Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  s.background = bg;
  s.shapes = std::move(shapes);
  return s;
}

// These are drawn in white because an image multiplies the picture by its own colour: white takes
// on that colour exactly, while the darker dot of the marker stays darker under any tint.
std::vector<Sprite> Shapes() {
  return {
      Make("white", 4, 4, {}, kWhite),
      Make("circle", 128, 128, {S::Circle({0.5f, 0.5f}, 0.49f, kWhite)}),
      Make("ring", 128, 128, {S::Band({0.5f, 0.5f}, 0.49f, 0.1f, kWhite)}),
      Make("rounded", 64, 64, {S::Box({0, 0}, {1, 1}, kWhite, 0.25f)}),
      Make("arrow", 64, 64, {S::Tri({0.2f, 0.12f}, {0.92f, 0.5f}, {0.2f, 0.88f}, kWhite)}),
      Make("check", 64, 64,
           {S::Line({0.18f, 0.52f}, {0.42f, 0.28f}, 0.14f, kWhite), S::Line({0.42f, 0.28f}, {0.84f, 0.76f}, 0.14f, kWhite)}),
      Make("marker", 128, 128,
           {S::Tri({0.24f, 0.52f}, {0.76f, 0.52f}, {0.5f, 0.04f}, kWhite), S::Circle({0.5f, 0.62f}, 0.34f, kWhite),
            S::Circle({0.5f, 0.62f}, 0.15f, Shade(kWhite, 0.25f))}),
  };
}

std::vector<Sprite> TouchPictures() {
  // A dark glass fill with a light rim reads on bright floors and dark walls alike.
  const Color soft{0.08f, 0.1f, 0.14f, 0.35f}, edge{1, 1, 1, 0.8f};
  // The rims come after the fills and share their centre and radius, so they lie on top of the
  // fill's edge. The icons are plain white and separate from the round button, which lets one
  // button picture carry any of them.
  return {
      Make("joystick_base", 192, 192, {S::Circle({0.5f, 0.5f}, 0.49f, soft), S::Band({0.5f, 0.5f}, 0.49f, 0.03f, edge)}),
      Make("joystick_knob", 128, 128,
           {S::Circle({0.5f, 0.5f}, 0.47f, {1, 1, 1, 0.85f}), S::Band({0.5f, 0.5f}, 0.47f, 0.05f, {0.8f, 0.8f, 0.85f, 1})}),
      Make("touch_button", 128, 128, {S::Circle({0.5f, 0.5f}, 0.48f, soft), S::Band({0.5f, 0.5f}, 0.48f, 0.04f, edge)}),
      Make("icon_run", 64, 64,
           {S::Line({0.22f, 0.2f}, {0.46f, 0.5f}, 0.1f, kWhite), S::Line({0.46f, 0.5f}, {0.22f, 0.8f}, 0.1f, kWhite),
            S::Line({0.5f, 0.2f}, {0.74f, 0.5f}, 0.1f, kWhite), S::Line({0.74f, 0.5f}, {0.5f, 0.8f}, 0.1f, kWhite)}),
      // A standing figure: head, body, arms and legs.
      Make("icon_stand", 64, 64,
           {S::Circle({0.5f, 0.82f}, 0.09f, kWhite), S::Line({0.5f, 0.7f}, {0.5f, 0.4f}, 0.1f, kWhite),
            S::Line({0.3f, 0.6f}, {0.7f, 0.6f}, 0.08f, kWhite), S::Line({0.5f, 0.42f}, {0.36f, 0.12f}, 0.09f, kWhite),
            S::Line({0.5f, 0.42f}, {0.64f, 0.12f}, 0.09f, kWhite)}),
      Make("icon_crouch", 64, 64,
           {S::Line({0.25f, 0.62f}, {0.5f, 0.38f}, 0.1f, kWhite), S::Line({0.5f, 0.38f}, {0.75f, 0.62f}, 0.1f, kWhite),
            S::Line({0.22f, 0.2f}, {0.78f, 0.2f}, 0.1f, kWhite)}),
      Make("icon_drop", 64, 64,
           {S::Line({0.5f, 0.85f}, {0.5f, 0.35f}, 0.1f, kWhite), S::Tri({0.3f, 0.42f}, {0.7f, 0.42f}, {0.5f, 0.18f}, kWhite),
            S::Line({0.2f, 0.12f}, {0.8f, 0.12f}, 0.08f, kWhite)}),
      Make("icon_hand", 64, 64,
           {S::Box({0.3f, 0.16f}, {0.72f, 0.52f}, kWhite, 0.12f), S::Line({0.36f, 0.5f}, {0.36f, 0.74f}, 0.09f, kWhite),
            S::Line({0.47f, 0.5f}, {0.47f, 0.84f}, 0.09f, kWhite), S::Line({0.58f, 0.5f}, {0.58f, 0.8f}, 0.09f, kWhite),
            S::Line({0.68f, 0.46f}, {0.68f, 0.68f}, 0.09f, kWhite), S::Line({0.3f, 0.34f}, {0.16f, 0.5f}, 0.1f, kWhite)}),
  };
}

// Pictures of the store's screen: the pause button and the energy display.
std::vector<Sprite> HudPictures() {
  // The two pause bars mirror each other about x = 0.5: 0.26 to 0.43 on the left, 0.57 to 0.74 on
  // the right. Keep such pairs in step when changing one of them.
  return {
      Make("icon_pause", 64, 64, {S::Box({0.26f, 0.2f}, {0.43f, 0.8f}, kWhite, 0.04f), S::Box({0.57f, 0.2f}, {0.74f, 0.8f}, kWhite, 0.04f)}),
      // A lightning bolt.
      Make("icon_energy", 64, 64,
           {S::Tri({0.58f, 0.94f}, {0.22f, 0.46f}, {0.54f, 0.46f}, kWhite),
            S::Tri({0.46f, 0.54f}, {0.78f, 0.54f}, {0.42f, 0.06f}, kWhite)}),
      Make("icon_close", 64, 64,
           {S::Line({0.25f, 0.25f}, {0.75f, 0.75f}, 0.12f, kWhite), S::Line({0.25f, 0.75f}, {0.75f, 0.25f}, 0.12f, kWhite)}),
  };
}

// Surface patterns work the other way round from the icons: the opaque background is the joint or
// gap colour, and the shapes cover nearly all of it. They stay close to white so that a tint
// multiplied in still shows its own hue.
std::vector<Sprite> Patterns() {
  const Color grout{0.78f, 0.78f, 0.76f, 1};
  std::vector<SpriteShape> planks;
  // One brightness for each plank; the loop below indexes this by plank number, so the count must
  // not be smaller than the number of planks.
  const float tones[] = {1.0f, 0.93f, 0.97f, 0.9f};
  for (int i = 0; i < 4; ++i) {
    // Each plank takes a quarter of the height, less 0.008 at its lower and upper edge. Plank 0
    // ends at 0.242 and plank 1 starts at 0.258, which leaves a dark gap of 0.016, about two
    // pixels at 128.
    const float y0 = static_cast<float>(i) * 0.25f;
    planks.push_back(S::Box({0, y0 + 0.008f}, {1, y0 + 0.242f}, Shade(kWhite, tones[i])));
    // A faint streak of grain, moved sideways from plank to plank so that neighbours don't line
    // up: it starts at x = 0.05, 0.35, 0.65 and, as i % 3 wraps, at 0.05 again.
    planks.push_back(S::Line({0.05f + 0.3f * static_cast<float>(i % 3), y0 + 0.12f},
                             {0.35f + 0.3f * static_cast<float>(i % 3), y0 + 0.13f}, 0.01f, Shade(kWhite, 0.86f)));
  }
  std::vector<SpriteShape> cardboard;
  // The stripes stand at x = 0, 1/16 and so on up to 15/16. There is none at x = 1, because where
  // the picture repeats, that edge is the next copy's stripe at 0.
  for (int i = 0; i < 16; ++i)
    cardboard.push_back(S::Line({static_cast<float>(i) / 16.0f, 0}, {static_cast<float>(i) / 16.0f, 1}, 0.012f,
                                Shade(kWhite, 0.93f)));
  std::vector<SpriteShape> bricks;
  for (int row = 0; row < 4; ++row) {
    // Odd rows move by a quarter of the width, which is half a brick, to give the usual staggered
    // bond.
    const float y0 = static_cast<float>(row) * 0.25f, shift = (row % 2) ? 0.25f : 0.0f;
    // Starting at -1 fills the left edge of the shifted rows: there k = -1 gives a brick from
    // -0.235 to 0.235, and k = 1 one from 0.765 to 1.235, the two halves meeting when the picture
    // repeats. In unshifted rows k = -1 falls wholly outside the picture.
    for (int k = -1; k < 2; ++k) {
      const float x0 = shift + static_cast<float>(k) * 0.5f;
      bricks.push_back(S::Box({x0 + 0.015f, y0 + 0.02f}, {x0 + 0.485f, y0 + 0.23f}, Shade(kWhite, row % 2 ? 0.95f : 1.0f), 0.01f));
    }
  }
  return {
      Make("tiles", 64, 64, {S::Box({0.025f, 0.025f}, {0.975f, 0.975f}, kWhite, 0.03f)}, grout),
      Make("planks", 128, 128, planks, Shade(kWhite, 0.6f)),
      Make("cardboard", 64, 64, cardboard, kWhite),
      Make("bricks", 128, 128, bricks, Shade(kWhite, 0.72f)),
      Make("checker", 8, 8, {S::Box({0, 0}, {0.5f, 0.5f}, Shade(kWhite, 0.8f)), S::Box({0.5f, 0.5f}, {1, 1}, Shade(kWhite, 0.8f))},
           kWhite),
      Make("road_line", 64, 16, {S::Box({0, 0.3f}, {0.55f, 0.7f}, kWhite)}, {0.32f, 0.33f, 0.35f, 1}),
  };
}

}  // namespace

std::vector<Sprite> BuiltInSprites() {
  std::vector<Sprite> all = Shapes();
  // The order of the groups is the order of the result, after the plain shapes. Each group's
  // temporary list lives until its inner loop ends, so its sprites can be moved out one by one.
  for (auto* group : {&TouchPictures, &HudPictures, &Patterns})
    for (Sprite& s : (*group)()) all.push_back(std::move(s));
  return all;
}

// Most parts take the caller's colour or its darker shade, so one symbol can be had in many
// colours; a few accents, such as a beak or the goods on a shelf, keep fixed colours.
std::vector<SpriteShape> IconSymbolShapes(IconSymbol symbol, const Color& c) {
  const Color dark = Shade(c, 0.7f);
  const Color paper{1, 1, 1, 0.92f};
  switch (symbol) {
    case IconSymbol::Can:
      return {S::Box({0.32f, 0.2f}, {0.68f, 0.78f}, c, 0.05f), S::Oval({0.5f, 0.78f}, {0.18f, 0.05f}, dark),
              S::Box({0.32f, 0.42f}, {0.68f, 0.58f}, paper)};
    case IconSymbol::Bottle:
      // Neighbouring parts overlap a little, the body ending at 0.62 and the neck starting at 0.6,
      // so no gap shows where they meet.
      return {S::Box({0.34f, 0.16f}, {0.66f, 0.62f}, c, 0.09f), S::Box({0.44f, 0.6f}, {0.56f, 0.8f}, c),
              S::Box({0.42f, 0.78f}, {0.58f, 0.87f}, dark, 0.02f), S::Box({0.34f, 0.3f}, {0.66f, 0.46f}, paper)};
    case IconSymbol::Bag:
      return {S::Box({0.25f, 0.16f}, {0.75f, 0.74f}, c, 0.06f), S::Box({0.25f, 0.66f}, {0.75f, 0.76f}, dark, 0.02f),
              S::Circle({0.5f, 0.42f}, 0.12f, paper), S::Circle({0.5f, 0.42f}, 0.05f, c)};
    case IconSymbol::Box:
      return {S::Box({0.2f, 0.2f}, {0.8f, 0.66f}, c, 0.02f), S::Box({0.16f, 0.62f}, {0.84f, 0.76f}, dark, 0.02f),
              S::Box({0.45f, 0.2f}, {0.55f, 0.76f}, paper)};
    case IconSymbol::Bone:
      return {S::Line({0.3f, 0.5f}, {0.7f, 0.5f}, 0.14f, c), S::Circle({0.28f, 0.57f}, 0.09f, c),
              S::Circle({0.28f, 0.43f}, 0.09f, c), S::Circle({0.72f, 0.57f}, 0.09f, c), S::Circle({0.72f, 0.43f}, 0.09f, c)};
    case IconSymbol::Fish:
      // The tail comes first so that the body, which reaches x = 0.7, covers its tip at 0.64.
      return {S::Tri({0.64f, 0.5f}, {0.86f, 0.68f}, {0.86f, 0.32f}, dark), S::Oval({0.45f, 0.5f}, {0.25f, 0.15f}, c),
              S::Circle({0.33f, 0.54f}, 0.04f, paper), S::Circle({0.33f, 0.54f}, 0.02f, kInk)};
    case IconSymbol::Bird:
      return {S::Tri({0.34f, 0.46f}, {0.14f, 0.58f}, {0.18f, 0.36f}, dark), S::Oval({0.48f, 0.44f}, {0.21f, 0.16f}, c),
              S::Circle({0.64f, 0.6f}, 0.11f, c), S::Tri({0.73f, 0.64f}, {0.85f, 0.59f}, {0.73f, 0.55f}, {1, 0.6f, 0.1f, 1}),
              S::Oval({0.44f, 0.46f}, {0.12f, 0.07f}, dark), S::Circle({0.66f, 0.63f}, 0.025f, kInk)};
    case IconSymbol::Paw:
      return {S::Oval({0.5f, 0.38f}, {0.17f, 0.14f}, c), S::Circle({0.29f, 0.58f}, 0.07f, c),
              S::Circle({0.42f, 0.7f}, 0.075f, c), S::Circle({0.58f, 0.7f}, 0.075f, c), S::Circle({0.71f, 0.58f}, 0.07f, c)};
    case IconSymbol::Cage: {
      std::vector<SpriteShape> s{S::Box({0.2f, 0.18f}, {0.8f, 0.26f}, dark, 0.02f), S::Box({0.22f, 0.64f}, {0.78f, 0.7f}, c),
                                 S::Band({0.5f, 0.78f}, 0.06f, 0.025f, dark)};
      for (int i = 0; i < 6; ++i) {
        // Six bars spread evenly from x = 0.26 to 0.74. They start at the top of the base and end
        // inside the upper rail.
        const float x = 0.26f + static_cast<float>(i) * 0.096f;
        s.push_back(S::Line({x, 0.26f}, {x, 0.66f}, 0.03f, c));
      }
      return s;
    }
    case IconSymbol::Shelf:
      // The goods rest on the boards: their lower edges, 0.27 and 0.55, are the upper edges of the
      // boards beneath them, so move both together.
      return {S::Line({0.24f, 0.14f}, {0.24f, 0.86f}, 0.05f, dark), S::Line({0.76f, 0.14f}, {0.76f, 0.86f}, 0.05f, dark),
              S::Box({0.22f, 0.22f}, {0.78f, 0.27f}, c), S::Box({0.22f, 0.5f}, {0.78f, 0.55f}, c),
              S::Box({0.22f, 0.78f}, {0.78f, 0.83f}, c), S::Box({0.3f, 0.27f}, {0.42f, 0.42f}, {0.95f, 0.45f, 0.3f, 1}),
              S::Box({0.48f, 0.55f}, {0.62f, 0.7f}, {0.3f, 0.6f, 0.9f, 1})};
    case IconSymbol::Fridge:
      return {S::Box({0.28f, 0.12f}, {0.72f, 0.88f}, c, 0.06f), S::Line({0.28f, 0.6f}, {0.72f, 0.6f}, 0.025f, dark),
              S::Line({0.36f, 0.66f}, {0.36f, 0.8f}, 0.035f, dark), S::Line({0.36f, 0.42f}, {0.36f, 0.54f}, 0.035f, dark)};
    case IconSymbol::Tank:
      return {S::Box({0.18f, 0.24f}, {0.82f, 0.72f}, {0.75f, 0.9f, 1, 0.7f}), S::Box({0.2f, 0.26f}, {0.8f, 0.6f}, c),
              S::Box({0.16f, 0.2f}, {0.84f, 0.26f}, kInk), S::Box({0.16f, 0.7f}, {0.84f, 0.75f}, kInk),
              S::Oval({0.46f, 0.43f}, {0.09f, 0.05f}, {1, 0.6f, 0.2f, 1})};
    case IconSymbol::Ball:
      return {S::Circle({0.5f, 0.5f}, 0.3f, c), S::Band({0.5f, 0.5f}, 0.3f, 0.035f, dark),
              S::Line({0.22f, 0.5f}, {0.78f, 0.5f}, 0.04f, paper)};
    case IconSymbol::Leaf:
      return {S::Line({0.5f, 0.14f}, {0.5f, 0.3f}, 0.04f, dark), S::Oval({0.5f, 0.54f}, {0.17f, 0.3f}, c),
              S::Line({0.5f, 0.28f}, {0.5f, 0.78f}, 0.025f, dark)};
    case IconSymbol::Coin:
      return {S::Circle({0.5f, 0.5f}, 0.32f, c), S::Band({0.5f, 0.5f}, 0.25f, 0.03f, dark),
              S::Line({0.5f, 0.36f}, {0.5f, 0.64f}, 0.05f, dark)};
    case IconSymbol::Bolt:
      // The second triangle is the first turned half a circle about the centre: (0.56, 0.88)
      // becomes (0.44, 0.12).
      return {S::Tri({0.56f, 0.88f}, {0.3f, 0.46f}, {0.52f, 0.46f}, c), S::Tri({0.44f, 0.12f}, {0.7f, 0.54f}, {0.48f, 0.54f}, c)};
  }
  // Reached for a symbol value with no case above; the icon then gets no symbol shapes.
  return {};
}

}  // namespace engine::ui
