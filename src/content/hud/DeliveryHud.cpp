/*
 * Sets up the store's deliveries together with their part of the HUD. AddDeliveries creates an
 * inactive "Deliveries" object with a builder and a handler, hands the handler the countdown panel
 * and the arrival banner, stores both components in the hub, and activates the object at the end.
 * The two skip buttons call the hub, while the texts and panels they belong to are fields of the
 * handler.
 */
#include "content/hud/DeliveryHud.h"

#include "content/computer/ComputerStyle.h"
#include "content/hud/HudBand.h"
#include "content/menu/MenuWidgets.h"
#include "delivery/DeliveryBuilder.h"
#include "delivery/DeliveryHandler.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/MarketManager.h"

namespace game {

namespace {

using computer::Style;
using engine::Object;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;

// Under the wallet at the top left, clear of the day's clock at the top centre, of the
// alert line and of the pause button: visible while walking, never over a hint.
void BuildCountdown(Object* canvas, DeliveryHandler& handler, MarketManager& hub) {
  // Starts 30 units from the left and is kColumnEnd - 30 = 490 wide, so it ends at 520, level with
  // the wallet. It hangs at kTopBand, right under the band.
  engine::ui::Image* panel = UIBuilder::Panel(canvas, "DeliveryTimePanel",
                                              RectSpec::At({0, 1}, {30, -hud::kTopBand}, {hud::kColumnEnd - 30, 90}),
                                              {0.09f, 0.36f, 0.38f, 0.92f}, 26);
  Object* p = panel->object();
  // The icon takes no pointer hits, so it can't catch a press in place of what lies under it.
  UIBuilder::Panel(p, "BoxIcon", RectSpec::At({0, 0.5f}, {12, 0}, {60, 60}), engine::Color::White(), 0, Style::kBoxIcon)
      ->raycastTarget = false;
  engine::ui::Text* label = menu::TermLabel(p, "Label", RectSpec::At({0, 1}, {82, -8}, {168, 34}), "Delivery.Next", 24,
                                            {1, 1, 1, 0.85f}, TextAlignment::Left());
  label->enableAutoSizing = true;  // longer in some languages
  label->fontSizeMin = 14;
  label->fontSizeMax = 24;
  label->wordWrap = false;
  handler.deliveryTimeText = UIBuilder::Label(p, "Time", RectSpec::At({0, 0}, {82, 6}, {168, 52}), "00:00", 44,
                                              engine::Color::White(), TextAlignment::Left());
  handler.deliveryTimeText->bold = true;

  // Inside the 490-wide panel the texts end at 82 + 168 = 250, this button covers 262 to 366 and
  // the advert button 374 to 478. A wider text or button has to take its room from a neighbour.
  engine::ui::Button* boost = UIBuilder::TextButton(p, "BoostButton", RectSpec::At({1, 0.5f}, {-124, 0}, {104, 72}), "",
                                                    {0.25f, 0.55f, 0.95f, 1}, 30);
  // The bolt lies on the button and must not take its presses, hence no raycast target.
  UIBuilder::Panel(boost->object(), "Bolt", RectSpec::At({0, 0.5f}, {8, 0}, {44, 44}), engine::Color::White(), 0,
                   Style::kBoltIcon)
      ->raycastTarget = false;
  handler.requiredBoostText = UIBuilder::Label(boost->object(), "Cost", RectSpec::At({1, 0.5f}, {-10, 0}, {50, 50}), "0",
                                               32, engine::Color::White(), TextAlignment::Right());
  handler.requiredBoostText->bold = true;
  handler.boostButton = boost;
  // The click goes to the hub, not to the handler that holds the button; the same is true of the
  // advert button.
  computer::Bind(boost, &hub, &MarketManager::SkipDeliveryTimeWithBoost);

  engine::ui::Button* ad = menu::MenuButton(p, "AdButton", RectSpec::At({1, 0.5f}, {-12, 0}, {104, 72}),
                                            "Delivery.SkipAd", Style::Orange(), 28);
  handler.AdButton = ad;
  computer::Bind(ad, &hub, &MarketManager::WatchAdForSkipDelivery);
  // Hidden once its contents are in place. The handler holds the panel itself, so activating that
  // one object brings back the texts and both buttons.
  handler.deliveryTimePanel = p;
  p->SetActive(false);
}

// The strip starts 260 below the top edge, under the countdown, which ends at 130 + 90 = 220.
// MiddleStrip takes 540 units off each side: 840 are left on a canvas 1920 wide, 456 on one of
// 1536, so the text has to be able to shrink.
void BuildArrivalBanner(Object* canvas, DeliveryHandler& handler) {
  engine::ui::Image* banner = UIBuilder::Panel(canvas, "DeliveryAlert", hud::MiddleStrip(260, 96),
                                               {0.22f, 0.62f, 0.30f, 0.95f}, 30);
  // The banner lies over the middle of the screen, so it lets presses through to whatever is
  // below.
  banner->raycastTarget = false;
  engine::ui::Text* text = menu::TermLabel(banner->object(), "Text", RectSpec::Fill(10), "Delivery.Arrived", 40,
                                           engine::Color::White());
  text->bold = true;
  text->enableAutoSizing = true;  // the strip narrows on narrow screens and large interfaces
  text->fontSizeMax = 40;
  handler.deliveryAlert = banner->object();
  banner->object()->SetActive(false);
}

}  // namespace

// The holder stays inactive while the components, their UI and the hub's fields are being
// connected. It is activated last, so code that runs on activation finds the links in place; new
// wiring belongs before that step.
DeliveryHandler* AddDeliveries(engine::World& world, Object* canvas, MarketManager& hub) {
  computer::RegisterComputerSprites();
  Object* holder = world.CreateObject("Deliveries");
  holder->SetActive(false);
  auto* builder = holder->AddComponent<DeliveryBuilder>();
  auto* handler = holder->AddComponent<DeliveryHandler>();
  handler->countDownSpeed = 1;
  // The builder reaches the handler through this link, which nothing else here sets.
  builder->deliveryHandler = handler;
  BuildCountdown(canvas, *handler, hub);
  BuildArrivalBanner(canvas, *handler);
  hub.deliveryBuilder = builder;
  hub.deliveryHandler = handler;
  holder->SetActive(true);
  return handler;
}

}  // namespace game
