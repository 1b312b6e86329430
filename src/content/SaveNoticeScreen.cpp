/*
 * Builds the save notice as a hidden card on a lasting canvas and wires it to a SaveNotice
 * component. The component receives the card and its text, and the OK button calls its Dismiss.
 */
#include "content/SaveNoticeScreen.h"

#include "app/SaveNotice.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace game {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

engine::Object* MakeSaveNotice(engine::World& world) {
  if (engine::Object* existing = world.Find("SaveNoticeCanvas")) return existing;
  // Order 60 lies above the no-internet canvas at 55 and the advert card at 50.
  engine::Object* canvas = UIBuilder::Canvas(world, "SaveNoticeCanvas", 60);
  world.DontDestroyOnLoad(canvas);
  auto* notice = canvas->AddComponent<SaveNotice>();
  engine::ui::Image* card = UIBuilder::Panel(canvas, "SaveNoticePanel", RectSpec::At({0.5f, 1}, {0, -120}, {1300, 230}),
                                             {0.55f, 0.12f, 0.1f, 0.95f}, 24);
  // Stretched over the 1300-wide card but 260 narrower and shifted 110 left: 20 stay free on the
  // left and 240 on the right, where the button takes 24 + 180 = 204.
  engine::ui::Text* text = UIBuilder::Label(card->object(), "Text", RectSpec{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-110, 0}, {-260, -30}},
                                            "", 30, engine::Color::White(), engine::ui::TextAlignment::Left());
  text->enableAutoSizing = true;
  text->fontSizeMin = 18;
  text->fontSizeMax = 30;
  text->raycastTarget = false;
  engine::ui::Button* ok = menu::MenuButton(card->object(), "OkButton", RectSpec::At({1, 0.5f}, {-24, 0}, {180, 90}),
                                            "Common.Ok", menu::Palette::Orange(), 34);
  // The Ref is tested at the click, so a click after the notice is gone does nothing.
  menu::OnClick(ok, [ref = engine::Ref<SaveNotice>(notice)] {
    if (ref) ref->Dismiss();
  });
  card->object()->SetActive(false);
  notice->noticePanel = card->object();
  notice->noticeText = text;
  return canvas;
}

}  // namespace game
