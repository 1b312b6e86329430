/*
 * Builds the no-internet strip, hidden, on a canvas kept across scene loads, and hands it to an
 * InternetChecker. The checker sits on the canvas and not on the strip, so hiding the strip leaves
 * the checker active.
 */
#include "content/NoInternetNoticeScreen.h"

#include "app/GameLinks.h"
#include "app/InternetChecker.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace game {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

engine::Object* MakeNoInternetNotice(engine::World& world) {
  // A second call finds the canvas by name and returns it, which keeps it to one strip and one
  // checker; renaming the canvas means changing both strings.
  if (engine::Object* existing = world.Find("NoInternetCanvas")) return existing;
  engine::Object* canvas = UIBuilder::Canvas(world, "NoInternetCanvas", 55);
  world.DontDestroyOnLoad(canvas);
  engine::ui::Image* strip = UIBuilder::Panel(canvas, "NoInternetPanel", RectSpec::At({1, 1}, {-30, -180}, {520, 70}),
                                              {0.12f, 0.12f, 0.16f, 0.85f}, 20);
  strip->raycastTarget = false;
  engine::ui::Text* text = menu::TermLabel(strip->object(), "Text", RectSpec::Fill(10), "Notice.NoInternet", 30,
                                           engine::Color::White());
  text->enableAutoSizing = true;
  text->fontSizeMin = 16;
  text->fontSizeMax = 30;
  strip->object()->SetActive(false);
  auto* checker = canvas->AddComponent<InternetChecker>();
  checker->noInternetPanel = strip->object();
  checker->urlToPing = GameLinks::Shared().urlToPing;
  return canvas;
}

}  // namespace game
