/*
 * Draws and registers the pictures of the ordering screen and supplies two small widget helpers to
 * the code that builds it. Pictures are lists of simple shapes in coordinates from 0 to 1, kept in
 * the shared SpriteRegistry under the names in Style, and widgets refer to them by those names.
 * Registration therefore has to come before the widgets that use the pictures.
 */
#include "content/computer/ComputerStyle.h"

#include <vector>

#include "app/LocalizedLabel.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace game::computer {

namespace {

using S = engine::ui::SpriteShape;

// A rounded rectangle drawn at the size it is shown at, so its corners stay round.
engine::ui::Sprite Rounded(const char* name, int w, int h, float radius, const engine::Color& c, bool topOnly) {
  // The shapes use fractions of the picture, so the radius is divided by width and height
  // separately to keep the corners circular. A tab of 300 by 84 with radius 22 gives rx = 0.073
  // and ry = 0.262. The radius must not exceed half of either side, or the boxes turn inside out.
  engine::ui::Sprite s;
  s.name = name;
  s.width = w;
  s.height = h;
  const float rx = radius / static_cast<float>(w), ry = radius / static_cast<float>(h);
  s.shapes = {S::Box({rx, 0}, {1 - rx, 1}, c), S::Box({0, topOnly ? 0 : ry}, {1, 1 - ry}, c),
              S::Oval({rx, 1 - ry}, {rx, ry}, c), S::Oval({1 - rx, 1 - ry}, {rx, ry}, c)};
  if (!topOnly) {
    s.shapes.push_back(S::Oval({rx, ry}, {rx, ry}, c));
    s.shapes.push_back(S::Oval({1 - rx, ry}, {rx, ry}, c));
  } else {
    s.shapes.push_back(S::Box({0, 0}, {1, 1 - ry}, c));
  }
  return s;
}

engine::ui::Sprite LockedAdd() {
  engine::ui::Sprite s = Rounded(Style::kAddLocked, 150, 60, 28, {0.70f, 0.70f, 0.72f, 1}, false);
  const engine::Color ink{0.35f, 0.35f, 0.38f, 1};
  // A padlock in the middle of the grey pill.
  s.shapes.push_back(S::Band({0.5f, 0.62f}, 0.075f, 0.03f, ink));
  // The body reaches up to 0.6, just short of the band's centre at 0.62, so the upper part of the
  // band shows above it as the shackle.
  s.shapes.push_back(S::Box({0.43f, 0.2f}, {0.57f, 0.6f}, ink, 0.02f));
  return s;
}

}  // namespace

void RegisterComputerSprites() {
  auto& sprites = engine::ui::SpriteRegistry::Shared();
  // One name stands for the whole set, so later calls return without registering anything again.
  if (sprites.Contains(Style::kTabOn)) return;
  // The 300 by 84 matches the size the tabs are given in ComputerScreen.cpp; change them together,
  // or the corners stretch.
  sprites.Register(Rounded(Style::kTabOn, 300, 84, 22, Style::DeepTeal(), true));
  sprites.Register(Rounded(Style::kTabOff, 300, 84, 22, {0.55f, 0.70f, 0.70f, 1}, true));
  sprites.Register(Rounded(Style::kAddOn, 150, 60, 28, Style::Orange(), false));
  sprites.Register(LockedAdd());
  sprites.RegisterIcon(Style::kBoxIcon, engine::ui::IconSymbol::Box, {0.66f, 0.48f, 0.30f, 1});
  sprites.RegisterIcon(Style::kCoinIcon, engine::ui::IconSymbol::Coin, {0.95f, 0.72f, 0.02f, 1});
  sprites.RegisterIcon(Style::kBoltIcon, engine::ui::IconSymbol::Bolt, {0.25f, 0.65f, 0.96f, 1});
  engine::ui::Sprite lock;
  lock.name = Style::kLockIcon;
  const engine::Color ink = Style::Ink();
  lock.shapes = {S::Band({0.5f, 0.62f}, 0.2f, 0.07f, ink), S::Box({0.22f, 0.12f}, {0.78f, 0.6f}, ink, 0.06f),
                 S::Circle({0.5f, 0.38f}, 0.06f, {1, 1, 1, 1})};
  sprites.Register(std::move(lock));
}

engine::ui::Text* TermLabelWith(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                                const std::string& term, const std::string& argument, float fontSize,
                                const engine::Color& color, engine::ui::TextAlignment alignment) {
  // Created with an empty term, then given the real one with its argument through the
  // LocalizedLabel, which menu::TermLabel must have put on the same object.
  engine::ui::Text* text = menu::TermLabel(parent, name, rect, "", fontSize, color, alignment);
  auto* label = text->object()->GetComponent<LocalizedLabel>();
  label->SetTerm(term, {argument});
  return text;
}

engine::ui::Button* SymbolButton(engine::Object* parent, const std::string& name, const engine::ui::RectSpec& rect,
                                 const std::string& symbol, const engine::Color& color) {
  // The symbol scales with the button: 0.6 of its height, so 43.2 for a button 72 high.
  engine::ui::Button* b = engine::ui::UIBuilder::TextButton(parent, name, rect, symbol, color, rect.size.y * 0.6f);
  if (engine::Object* label = b->object()->Child("Text"))
    if (auto* t = label->GetComponent<engine::ui::Text>()) t->bold = true;
  return b;
}

}  // namespace game::computer
