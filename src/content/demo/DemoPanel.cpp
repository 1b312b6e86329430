/*
 * Lays the demo's screen interface over the room, all of it under one canvas. The shop panel on
 * the left is live: its button flips the status line, and a typed price sets the slider, whose
 * change event rewrites the price label. The wallet, level and deliveries on the right show fixed
 * sample values. Handlers keep plain pointers to the widgets they change, so those widgets must
 * live as long as the ones that raise the events.
 */
#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "content/demo/DemoParts.h"

namespace game::demo {

using engine::Color;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;

namespace {

// Rounds to two decimals, so 3.49 becomes $3.49 inside its colour tags, 35 characters in all. A
// longer text would be cut at 63 characters, losing the closing tag first.
std::string PriceText(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Price: <color=#FFC94D>$%.2f</color>", static_cast<double>(v));
  return buf;
}

void Wallet(engine::Object* canvas) {
  auto& sprites = engine::ui::SpriteRegistry::Shared();
  // The icons are registered before the panels are made, as the coin panel below asks for its
  // sprite by name.
  sprites.RegisterIcon("icon_coin", engine::ui::IconSymbol::Coin, Hex(0xF2B705));
  sprites.RegisterIcon("icon_energy", engine::ui::IconSymbol::Bolt, Hex(0x3FA7F5));
  engine::ui::Image* cash = UIBuilder::Panel(canvas, "Cash", RectSpec::At({1, 1}, {-40, -40}, {330, 84}),
                                             Hex(0x1E2230, 0.88f), 42);
  UIBuilder::Panel(cash->object(), "Icon", RectSpec::At({0, 0.5f}, {10, 0}, {64, 64}), Color::White(), 0, "icon_coin");
  // Stretched over the panel but 90 narrower and moved 30 to the right: of the 330 width it covers
  // 75 to 315, just clear of the icon, which ends at 74.
  UIBuilder::Label(cash->object(), "Amount", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-90, 0}}, "$1,250.00", 38,
                   Color::White(), TextAlignment::Center())
      ->bold = true;
  // The experience bar: a horizontal fill, and the level badge as a radial fill.
  engine::ui::Image* bar = UIBuilder::Panel(canvas, "XpBar", RectSpec::At({1, 1}, {-40, -146}, {330, 30}), Hex(0x1E2230, 0.88f), 15);
  engine::ui::Image* fill = UIBuilder::Panel(bar->object(), "Fill", RectSpec::Fill(5), Hex(0x7BD389), 0, "white");
  fill->type = engine::ui::ImageType::Filled;
  fill->fillMethod = engine::ui::FillMethod::Horizontal;
  fill->fillOrigin = engine::ui::FillOrigin::Left;
  // The bar and the ring show the same progress, so this share and the ring's below have to change
  // together. Here it fills 0.62 of the 320 left inside the border, about 198.
  fill->fillAmount = 0.62f;
  // Sits left of the bar with a gap of 14: the bar's left edge is at -370 and the badge ends at
  // -384. Their middles line up within a unit.
  engine::ui::Image* badge = UIBuilder::Panel(canvas, "Level", RectSpec::At({1, 1}, {-384, -124}, {76, 76}), Hex(0x1E2230, 0.88f), 0, "circle");
  engine::ui::Image* ring = UIBuilder::Panel(badge->object(), "Ring", RectSpec::Fill(4), Hex(0x7BD389), 0, "ring");
  ring->type = engine::ui::ImageType::Filled;
  ring->fillMethod = engine::ui::FillMethod::Radial360;
  ring->fillOrigin = engine::ui::FillOrigin::Top;
  ring->fillAmount = 0.62f;
  UIBuilder::Label(badge->object(), "Number", RectSpec::Fill(0), "7", 34, Color::White())->bold = true;
}

// The deliveries on their way, in a scroll view that clips its rows.
void Deliveries(engine::Object* canvas) {
  engine::ui::ScrollRect* list =
      UIBuilder::ScrollView(canvas, "Deliveries", RectSpec::At({1, 1}, {-40, -196}, {330, 236}), Hex(0x1E2230, 0.88f), 8);
  const char* rows[] = {"Cat food  <color=#7CFC7C>0:42</color>", "Dog shampoo  <color=#7CFC7C>1:15</color>",
                        "Bird seed  <color=#FFC94D>2:30</color>",  "Fish flakes  <color=#FFC94D>3:05</color>",
                        "Rack  <color=#FF6B6B>5:00</color>",        "Milk  <color=#FF6B6B>6:20</color>"};
  // Six rows of 58 need at least 348 in a view 236 high, so there is something to scroll.
  for (const char* r : rows) {
    // Every row is given the same position; stacking them is left to the list's content.
    engine::ui::Image* row = UIBuilder::Panel(list->content->object(), "Row", RectSpec::At({0, 1}, {0, 0}, {100, 58}),
                                              Hex(0xFFFFFF, 0.08f), 12);
    UIBuilder::Label(row->object(), "Text", RectSpec::Fill(12), r, 28, Color::White(), TextAlignment::Left());
  }
}

// Two text fields: the shop's name, and a price typed as a number that moves the slider
// when the edit ends.
void Fields(engine::Object* panel, engine::ui::Slider* slider) {
  UIBuilder::Label(panel, "NameLabel", RectSpec::TopBand(346, 40, 30), "Name", 30, Color::White(), TextAlignment::Left());
  engine::ui::InputField* name = UIBuilder::MakeInputField(panel, "NameField", RectSpec::At({0, 1}, {120, -340}, {300, 56}),
                                                          "Shop name", 28, Hex(0x1E2230));
  name->characterLimit = 40;
  engine::ui::InputField* price = UIBuilder::MakeInputField(panel, "PriceField", RectSpec::At({1, 1}, {-30, -340}, {180, 56}),
                                                           "0.00", 28, Hex(0x1E2230));
  // Limits the field to number input, which the handler below relies on when it parses the text.
  price->contentType = engine::ui::InputContentType::DecimalNumber;
  price->characterLimit = 6;
  // Runs when the edit ends and not on each key, so a half-typed price does not move the slider.
  // Typing 4.5 sets it to 4.5.
  price->onEndEdit.Subscribe([slider](const std::string& typed) {
    // std::stof throws when there is no number to read, as in an empty text or a lone point; these
    // leave the slider where it was.
    if (!typed.empty() && typed != ".") slider->SetValue(std::stof(typed));
  });
}

}  // namespace

// The panel's rows are placed by hand, measured down from its top edge: the buttons take 196 to
// 266, the price row 284 to 324 and the fields 340 to 396 of the 430 height. A new row needs the
// later offsets and the height changed too.
void BuildPanel(engine::World& world) {
  engine::Object* canvas = UIBuilder::Canvas(world, "DemoUI");
  engine::ui::Image* panel = UIBuilder::Panel(canvas, "Panel", RectSpec::At({0, 1}, {40, -40}, {660, 430}),
                                              Hex(0x1E2230, 0.9f), 26);
  panel->borderColor = Hex(0xFFFFFF, 0.12f);
  panel->borderWidth = 2;
  auto* title = UIBuilder::Label(panel->object(), "Title", RectSpec::TopBand(22, 64, 30), "Whisker Street", 54,
                                 Color::White(), TextAlignment::Left());
  title->bold = true;
  UIBuilder::Label(panel->object(), "Special", RectSpec::TopBand(94, 40, 30),
                   "Today's special: <color=#FFC94D>Salmon Bites</color>, <color=#7CFC7C>$3.49</color> a tin", 30,
                   Hex(0xDDE3EA), TextAlignment::TopLeft());
  auto* status = UIBuilder::Label(panel->object(), "Status", RectSpec::TopBand(142, 40, 30),
                                  "The shop is <color=#FF6B6B>closed</color>", 30, Hex(0xDDE3EA), TextAlignment::Left());
  engine::ui::Button* open = UIBuilder::TextButton(panel->object(), "OpenButton", RectSpec::At({0, 1}, {30, -196}, {290, 70}),
                                                   "Open shop", Hex(0x2E9E5B), 32);
  // Relies on TextButton naming its label "Text"; the result is used without a check.
  engine::ui::Text* openLabel = open->object()->Child("Text")->GetComponent<engine::ui::Text>();
  // The open state lives only in this handler. It starts false to match the "closed" status and
  // the "Open shop" label set above, so the first click opens the shop.
  open->onClick.Subscribe([status, openLabel, isOpen = false]() mutable {
    isOpen = !isOpen;
    status->text = isOpen ? "The shop is <color=#7CFC7C>open</color>" : "The shop is <color=#FF6B6B>closed</color>";
    openLabel->text = isOpen ? "Close shop" : "Open shop";
  });
  UIBuilder::TextButton(panel->object(), "Disabled", RectSpec::At({0, 1}, {340, -196}, {290, 70}), "Hire cashier",
                        Hex(0x3D5A80), 32)
      ->interactable = false;
  // Shows the slider's starting value directly, because the handler is attached only after the
  // slider is made. Keep both 3.49 values equal.
  auto* priceLabel = UIBuilder::Label(panel->object(), "PriceLabel", RectSpec::TopBand(284, 40, 30), PriceText(3.49f), 30,
                                      Color::White(), TextAlignment::Left());
  engine::ui::Slider* slider = UIBuilder::MakeSlider(panel->object(), "PriceSlider", {{1, 1}, {1, 1}, {1, 1}, {-30, -284}, {330, 40}},
                                                     1, 10, 3.49f, Hex(0xFFC94D));
  slider->onValueChanged.Subscribe([priceLabel](float v) { priceLabel->text = PriceText(v); });
  // Needs the slider to exist already, since the price field's handler holds on to it.
  Fields(panel->object(), slider);

  Wallet(canvas);
  Deliveries(canvas);
  // Lies over the middle of the screen, so it must not take pointer hits meant for what is beneath
  // it.
  UIBuilder::Panel(canvas, "Crosshair", RectSpec::At({0.5f, 0.5f}, {0, 0}, {12, 12}), Hex(0xFFFFFF, 0.9f), 0, "circle")
      ->raycastTarget = false;
  UIBuilder::Panel(canvas, "HintBack", RectSpec::At({0.5f, 0}, {0, 18}, {1000, 52}), Hex(0x1E2230, 0.7f), 26)->raycastTarget =
      false;
  // The two escapes make one middle dot in UTF-8. The spaces after it are needed: a hex escape
  // runs on through hex digits, so an E or F right behind it would be swallowed.
  UIBuilder::Label(canvas, "Hint", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {1200, 40}},
                   "WASD walk  \xC2\xB7  mouse looks  \xC2\xB7  Esc frees the cursor  \xC2\xB7  F11 full screen", 26,
                   Hex(0xFFFFFF, 0.85f));
}

}  // namespace game::demo
