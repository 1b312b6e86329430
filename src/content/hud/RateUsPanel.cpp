/*
 * Builds the rating prompt and the star sprites it needs. BuildRateUsPanel adds a RateUs component
 * to the canvas, registers the stars under the names that component holds, and connects the star,
 * send and close buttons to it. What a tap, a rating or closing does is decided in RateUs; the
 * code here passes on the star's number.
 */
#include "content/hud/RateUsPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "app/RateUs.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UIBuilder.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::Ref;
using engine::ui::RectSpec;
using engine::ui::UIBuilder;
using menu::Palette;
using S = engine::ui::SpriteShape;

// Counts both the buttons in the row and the spikes drawn in Star. The angles of 72 and 36 degrees
// there fit five spikes, so another count needs other angles.
constexpr int kStars = 5;

// A five-pointed star: five spikes round a filled middle.
engine::ui::Sprite Star(const std::string& name, const engine::Color& color) {
  engine::ui::Sprite s;
  s.name = name;
  s.width = s.height = 96;
  const engine::Vector2 c{0.5f, 0.48f};
  constexpr float kPi = 3.14159265f, outer = 0.48f, inner = 0.2f;
  auto at = [&](float degrees, float r) {
    const float a = degrees * kPi / 180;
    return engine::Vector2(c.x + r * std::cos(a), c.y + r * std::sin(a));
  };
  // Spike k points at 90 + 72k degrees, and its base corners lie 36 degrees to either side on the
  // inner circle. The first has its tip at 90 and its base at 54 and 126; the next starts at 162 -
  // 36 = 126, so neighbours share a corner.
  for (int k = 0; k < kStars; ++k) {
    const float a = 90.0f + 72.0f * static_cast<float>(k);
    s.shapes.push_back(S::Tri(at(a, outer), at(a - 36, inner), at(a + 36, inner), color));
  }
  // Fills the middle that the bases of the five triangles leave open.
  s.shapes.push_back(S::Circle(c, inner, color));
  return s;
}

// Registers a star just when its name is still free, so building the prompt again reuses the
// sprites.
void RegisterStars(const RateUs& rate) {
  auto& registry = engine::ui::SpriteRegistry::Shared();
  if (!registry.Contains(rate.normalStar)) registry.Register(Star(rate.normalStar, {0.78f, 0.76f, 0.72f, 1}));
  if (!registry.Contains(rate.goldenStar)) registry.Register(Star(rate.goldenStar, {1.0f, 0.76f, 0.12f, 1}));
}

}  // namespace

RateUs* BuildRateUsPanel(engine::Object* canvas) {
  engine::Object* window = menu::Dialog(canvas, "RateUsPanel", {900, 560});
  engine::Object* layer = window->parent();
  // The component sits on the canvas, not on the panel it shows and hides, so hiding the panel
  // doesn't switch it off with it.
  auto* rate = canvas->AddComponent<RateUs>();
  rate->rateUsPanel = layer;
  rate->storePageLink = GameLinks::Shared().storePageLink;
  RegisterStars(*rate);
  menu::TermLabel(window, "Title", RectSpec::TopBand(40, 80, 60), "Rate.Title", 50, Palette::DeepTeal());
  menu::TermLabel(window, "Text", RectSpec::TopBand(130, 70, 80), "Rate.Text", 32, Palette::Ink());
  for (int i = 0; i < kStars; ++i) {
    // Centres the row for any count: with five stars i - 2 runs from -2 to 2, giving -260 to 260
    // in steps of 130, with 18 units between the 112-wide buttons.
    const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * 130;
    engine::ui::Button* star = UIBuilder::IconButton(window, "Star" + std::to_string(i + 1),
                                                     RectSpec::At({0.5f, 0.5f}, {x, -10}, {112, 112}), rate->normalStar,
                                                     engine::Color::White());
    // Keeps the list in rating order, so index i is the star for rating i + 1. It relies on the
    // button having a child named "Icon" with an Image.
    rate->starList.push_back(star->object()->Child("Icon")->GetComponent<engine::ui::Image>());
    // Captures the rating by value, 1 to 5, as `i` is gone by the time of the click.
    menu::OnClick(star, [ref = Ref<RateUs>(rate), value = i + 1] {
      if (ref) ref->OnStarClick(value);
    });
  }
  engine::ui::Button* send = menu::MenuButton(window, "SubmitButton", RectSpec::At({0.5f, 0}, {0, 50}, {380, 100}),
                                              "Rate.Submit", Palette::Teal(), 40);
  menu::OnClick(send, [ref = Ref<RateUs>(rate)] {
    if (ref) ref->SubmitRating();
  });
  engine::ui::Button* close = UIBuilder::IconButton(window, "CloseButton", RectSpec::At({1, 1}, {-60, -60}, {84, 84}),
                                                    "icon_close", engine::Color::White(), Palette::Orange());
  menu::OnClick(close, [ref = Ref<RateUs>(rate)] {
    if (ref) ref->CloseRateUsPanel();
  });
  PointerPanel::On(layer, [ref = Ref<RateUs>(rate)] {
    if (ref) ref->CloseRateUsPanel();
  });
  return rate;
}

}  // namespace game
