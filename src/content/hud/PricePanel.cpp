/*
 * Builds the panel in which the player sets a product's price. BuildPricePanel makes the dialog,
 * fills it from top to bottom with the product card, the price chooser and the energy line, and
 * keeps the widgets in the hub's fields. The slider, the step buttons and the confirm button
 * report to the hub, so no price is worked out or stored here.
 */
#include "content/hud/PricePanel.h"

#include "content/hud/HudBind.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;
using menu::Palette;

// A text that starts empty and shrinks to fit its box, down to half of `size`: 44 may go down to
// 22. The fields with changing amounts use it, since their length isn't known when the panel is
// built.
engine::ui::Text* Line(Object* parent, const char* name, const RectSpec& rect, float size,
                       TextAlignment alignment = TextAlignment::Left()) {
  engine::ui::Text* t = UIBuilder::Label(parent, name, rect, "", size, Palette::Ink(), alignment);
  t->enableAutoSizing = true;
  t->fontSizeMin = size * 0.5f;
  t->fontSizeMax = size;
  return t;
}

// The picture and name of the product with its cost and market price.
void BuildProductCard(Object* window, MarketManager& hub) {
  Object* card = UIBuilder::Panel(window, "Product", RectSpec::TopBand(90, 170, 40), {1, 1, 1, 0.6f}, 20)->object();
  // The icon ends at 160 and the texts start at 190. Below the name, the cost ends at 190 + 330 =
  // 520, 20 units before the market price.
  hub.productIcon = UIBuilder::Panel(card, "Icon", RectSpec::At({0, 0.5f}, {20, 0}, {140, 140}), Color::White(), 16);
  hub.productName = Line(card, "Name", RectSpec::At({0, 1}, {190, -14}, {700, 60}), 44);
  hub.productName->bold = true;
  hub.costPriceText = Line(card, "Cost", RectSpec::At({0, 0}, {190, 14}, {330, 50}), 32);
  hub.marketPriceText = Line(card, "Market", RectSpec::At({0, 0}, {540, 14}, {360, 50}), 32);
}

// A step button that moves the slider by `amount`.
void StepButton(Object* row, const char* name, const char* label, float x, float amount, MarketManager& hub) {
  // The label and `amount` are passed separately, so both have to change together: a button
  // reading "-0.1" has to pass -0.1.
  engine::ui::Button* b =
      UIBuilder::TextButton(row, name, RectSpec::At({0.5f, 0.5f}, {x, 0}, {120, 84}), label, Palette::Teal(), 34);
  // A lambda instead of hud::Bind, because Bind takes handlers without arguments and this one
  // passes the step. The Ref makes a click after the hub has gone do nothing.
  menu::OnClick(b, [ref = engine::Ref<MarketManager>(&hub), amount] {
    if (ref) ref->UpdateSliderValue(amount);
  });
}

// The slider between the step buttons, the chosen price and its profit.
void BuildPriceChooser(Object* window, MarketManager& hub) {
  hub.currentPriceText = Line(window, "Price", RectSpec::TopBand(272, 70, 60), 50, TextAlignment::Center());
  hub.currentPriceText->bold = true;
  Object* row = UIBuilder::Element(window, "SliderRow", RectSpec::TopBand(346, 96, 30))->object();
  // The buttons are 120 wide and placed in mirrored pairs: the outer ones cover 350 to 470 from
  // the centre, the inner ones 220 to 340. The slider reaches 200 to either side, which leaves it
  // 20 units.
  StepButton(row, "Minus1", "-1", -410, -1.0f, hub);
  StepButton(row, "Minus01", "-0.1", -280, -0.1f, hub);
  StepButton(row, "Plus01", "+0.1", 280, 0.1f, hub);
  StepButton(row, "Plus1", "+1", 410, 1.0f, hub);
  // Created with the range 0 to 1 and the value 0, before anything listens, so building it doesn't
  // call the hub.
  hub.priceSlider = UIBuilder::MakeSlider(row, "PriceSlider", RectSpec::At({0.5f, 0.5f}, {0, 0}, {400, 72}), 0, 1, 0,
                                          Palette::Orange());
  // The new value is dropped, as the hub's handler takes no argument; whoever needs it reads it
  // from priceSlider.
  hub.priceSlider->onValueChanged.Subscribe([ref = engine::Ref<MarketManager>(&hub)](float) {
    if (ref) ref->OnPricePlateSliderChange();
  });
  engine::ui::Image* hand = UIBuilder::Panel(row, "TutorialHand", RectSpec::At({0.5f, 0}, {60, -50}, {80, 80}),
                                             Palette::Orange(), 40);
  // The hand overlaps the slider row, so it must let drags and presses through. It starts hidden,
  // and the hub holds its object to show it.
  hand->raycastTarget = false;
  hub.pricePanelhand = hand->object();
  hand->object()->SetActive(false);
  hub.profitText = Line(window, "Profit", RectSpec::TopBand(450, 60, 60), 40, TextAlignment::Center());
}

// What the price costs in energy, framed in red when the player has too little.
void BuildEnergyLine(Object* window, MarketManager& hub) {
  Object* line = UIBuilder::Element(window, "Energy", RectSpec::TopBand(516, 70, 200))->object();
  // The negative inset makes the frame reach 6 units beyond the line on each side, as much as its
  // border is wide. Its fill is clear, so just the red border is seen around the label and the
  // amount.
  engine::ui::Image* frame = UIBuilder::Panel(line, "PriceRectangle", RectSpec::Fill(-6), Color::Clear(), 20);
  frame->borderColor = Color::Red();
  frame->borderWidth = 6;
  frame->raycastTarget = false;
  hub.priceRectangle = frame->object();
  // Hidden at first; the hub keeps the frame's object so that the warning can be switched without
  // touching the rest of the line.
  frame->object()->SetActive(false);
  menu::TermLabel(line, "Label", RectSpec::At({0, 0.5f}, {20, 0}, {380, 60}), "PricePanel.EnergyText", 34,
                  Palette::Ink(), TextAlignment::Left());
  // The wallet's energy mark: a bolt on a yellow disc.
  engine::ui::Image* bolt = UIBuilder::Panel(line, "EnergyIcon", RectSpec::At({1, 0.5f}, {-150, 0}, {50, 50}),
                                             {1, 0.8f, 0.2f, 1}, 25);
  // The bolt is inset by 7 within the 50-unit disc, whose corner radius of 25 makes the square
  // panel round.
  UIBuilder::Panel(bolt->object(), "Bolt", RectSpec::Fill(7), {0.55f, 0.35f, 0.05f, 1}, 0, "icon_energy")
      ->raycastTarget = false;
  // The amount is 110 wide and 20 from the right end, so it begins 130 from that end, 20 units
  // beside the disc.
  hub.reqBoostForPriceText = Line(line, "Amount", RectSpec::At({1, 0.5f}, {-20, 0}, {110, 60}), 40);
  hub.reqBoostForPriceText->bold = true;
}

}  // namespace

// Fills hub fields without checking for an earlier panel, so a second call would point them at the
// new one.
void BuildPricePanel(Object* canvas, MarketManager& hub) {
  // The large banner advert shows with the panel at the top of the screen: the window
  // sits below the middle, clear of it.
  Object* window = menu::Dialog(canvas, "PricePanel", {1040, 730});
  window->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -70});
  hub.pricePanel = window->parent();
  PointerPanel::On(hub.pricePanel.get());  // Escape leaves it open: confirming is the only way out
  menu::TermLabel(window, "Title", RectSpec::TopBand(26, 64, 40), "PricePanel.Title", 46, Palette::Teal());
  BuildProductCard(window, hub);
  BuildPriceChooser(window, hub);
  BuildEnergyLine(window, hub);
  engine::ui::Button* ok = menu::MenuButton(window, "ConfirmButton", RectSpec::At({0.5f, 0}, {0, 24}, {420, 100}),
                                            "PricePanel.Confirm", Palette::Orange(), 42);
  // Confirming goes to the hub, and nothing here closes the panel; leaving it is up to that
  // handler.
  hud::Bind(ok, &hub, &MarketManager::PricePlatePanelOk);
}

}  // namespace game
