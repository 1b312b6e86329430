#include "content/ads/AdvertScreens.h"

#include "app/AdsManager.h"
#include "app/AdsOnOff.h"
#include "app/AdvertCard.h"
#include "app/LocalAdNetwork.h"
#include "content/hud/HudBand.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::ui::RectSpec;
using engine::ui::UIBuilder;

// Under the player's aim and the store's panels (5 and 10), over the menu screens (0).
constexpr int kBannerOrder = 4;
// Over the store's panels: shown with them, at the left edge beside them.
constexpr int kBigBannerOrder = 11;
// Over everything, touch controls included.
constexpr int kCardOrder = 50;

Color AdPink() { return {0.93f, 0.36f, 0.55f, 1}; }

Object* LastingCanvas(engine::World& world, const char* name, int order) {
  Object* canvas = UIBuilder::Canvas(world, name, order);
  world.DontDestroyOnLoad(canvas);
  return canvas;
}

engine::ui::Text* Passive(engine::ui::Text* text) {
  text->raycastTarget = false;
  return text;
}

// A close button (a cross) at the top-right corner of `parent`, calling the card.
void CloseButton(Object* parent, float size, AdvertCard& card, void (AdvertCard::*close)()) {
  engine::ui::Button* b = UIBuilder::IconButton(parent, "CloseButton", RectSpec::At({1, 1}, {-8, -8}, {size, size}),
                                                "icon_close", Color::White(), {0.1f, 0.1f, 0.12f, 0.85f});
  menu::OnClick(b, [ref = engine::Ref<AdvertCard>(&card), close] {
    if (ref) (ref.get()->*close)();
  });
}

// A box that takes no input itself: taps pass through it to the game.
engine::ui::Image* AdBox(Object* parent, const char* name, const RectSpec& rect) {
  engine::ui::Image* box = UIBuilder::Panel(parent, name, rect, AdPink(), 12);
  box->raycastTarget = false;
  box->borderColor = Color::White();
  box->borderWidth = 3;
  return box;
}

void BuildBanners(engine::World& world, AdvertCard& card) {
  Object* strip = AdBox(LastingCanvas(world, "AdvertBanner", kBannerOrder), "SmallBanner",
                        RectSpec::At({0.5f, 1}, {0, 0}, {728, 90}))->object();
  Passive(menu::TermLabel(strip, "Text", RectSpec{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {-120, -16}}, "Ad.Sample",
                          34, Color::White()));
  CloseButton(strip, 70, card, &AdvertCard::CloseSmallBanner);
  strip->SetActive(false);
  card.smallBanner = strip;

  // At the left edge under the HUD's top band: beside the panels it shows with (which sit in
  // the middle), over neither the wallet nor the day header, and above the touch joystick.
  Object* box = AdBox(LastingCanvas(world, "AdvertBigBanner", kBigBannerOrder), "BigBanner",
                      RectSpec::At({0, 1}, {12, -hud::kTopBand}, {300, 250}))->object();
  Passive(menu::TermLabel(box, "Tag", RectSpec::TopBand(10, 40, 60), "Ad.Title", 26, Color::White()));
  Passive(menu::TermLabel(box, "Text", RectSpec::Fill(30), "Ad.Sample", 34, Color::White()));
  CloseButton(box, 54, card, &AdvertCard::CloseBigBanner);
  box->SetActive(false);
  card.bigBanner = box;
}

void BuildCard(engine::World& world, AdvertCard& card) {
  engine::ui::Image* layer = UIBuilder::Panel(LastingCanvas(world, "AdvertCard", kCardOrder), "AdvertLayer",
                                              RectSpec::Fill(), {0.02f, 0.02f, 0.04f, 0.82f});
  Object* window = UIBuilder::Panel(layer->object(), "Card", RectSpec::At({0.5f, 0.5f}, {0, 0}, {960, 640}),
                                    menu::Palette::Cream(), 36)->object();
  card.headline = Passive(UIBuilder::Label(window, "Headline", RectSpec::TopBand(24, 60, 100), "", 36,
                                           menu::Palette::Muted()));
  Object* picture = AdBox(window, "Picture", RectSpec::At({0.5f, 0.5f}, {0, 20}, {820, 360}))->object();
  Passive(menu::TermLabel(picture, "Text", RectSpec::Fill(40), "Ad.Sample", 60, Color::White()));
  card.countdownText = Passive(UIBuilder::Label(window, "Countdown", RectSpec::At({0.5f, 0}, {0, 40}, {800, 80}), "",
                                                44, menu::Palette::Ink()));
  CloseButton(window, 90, card, &AdvertCard::Close);
  layer->object()->SetActive(false);
  card.cardLayer = layer->object();
  // The card holds the pointer like any panel; Escape closes it as its close button does.
  PointerPanel::On(layer->object(), [ref = engine::Ref<AdvertCard>(&card)] {
    if (ref) ref->Close();
  });
}

}  // namespace

engine::Object* MakeAdsManager(engine::World& world) {
  // Its screens live as long as the first one: a scene that holds the services again makes
  // no second set.
  if (AdsManager* existing = AdsManager::instance) return existing->object();
  Object* root = world.CreateObject("AdsManager");
  // Built inactive so that every part is in place before it wakes.
  root->SetActive(false);
  root->AddComponent<AdsOnOff>();
  auto* network = root->AddComponent<LocalAdNetwork>();
  auto* card = root->AddComponent<AdvertCard>();
  network->card = card;
  root->AddComponent<AdsManager>()->network = network;
  BuildBanners(world, *card);
  BuildCard(world, *card);
  root->SetActive(true);
  return root;
}

}  // namespace game
