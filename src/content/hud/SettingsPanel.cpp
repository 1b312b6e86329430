#include "content/hud/SettingsPanel.h"

#include "app/GameSettingHandler.h"
#include "content/hud/LanguagePanel.h"
#include "content/menu/LanguageFlags.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "player/PlayerController.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::Ref;
using engine::ui::RectSpec;
using engine::ui::UIBuilder;
using menu::Palette;

RectSpec Row(float x, float y, float w, float h) { return RectSpec::At({0.5f, 1}, {x, y}, {w, h}); }

// One setting: its name on the left, its slider on the right. The handler gives the range.
engine::ui::Slider* SliderRow(engine::Object* window, const char* name, const char* term, float y) {
  menu::TermLabel(window, std::string(name) + "Label", Row(-250, y, 300, 70), term, 40, Palette::Ink(),
                  engine::ui::TextAlignment::Left());
  return UIBuilder::MakeSlider(window, std::string(name) + "Slider", Row(130, y, 460, 56), 0, 1, 0, Palette::Teal());
}

void BindHandler(engine::ui::Button* button, GameSettingHandler* handler, void (GameSettingHandler::*method)()) {
  menu::OnClick(button, [ref = Ref<GameSettingHandler>(handler), method] {
    if (ref) (ref.get()->*method)();
  });
}

// A button for an address; shown only when the address is set, so no button leads nowhere.
void LinkButton(engine::Object* window, const char* name, float x, const char* term, GameSettingHandler* handler,
                const std::string& link, void (GameSettingHandler::*method)()) {
  engine::ui::Button* button =
      menu::MenuButton(window, name, RectSpec::At({0.5f, 0}, {x, 40}, {340, 90}), term, Palette::DeepTeal(), 34);
  BindHandler(button, handler, method);
  button->object()->SetActive(!link.empty());
}

// The language row: the current language's flag and name on a button that opens the
// language panel (built after the settings, so that it lies over them).
void LanguageRow(engine::Object* canvas, engine::Object* window, float y) {
  menu::TermLabel(window, "LanguageLabel", Row(-250, y, 300, 70), "Settings.Language", 40, Palette::Ink(),
                  engine::ui::TextAlignment::Left());
  engine::ui::Button* button =
      menu::MenuButton(window, "LanguageButton", Row(130, y, 460, 90), "Language.Name", Palette::Teal(), 36);
  menu::LanguageFlags::Register();
  engine::ui::Image* flag = UIBuilder::Panel(button->object(), "Flag", RectSpec::At({0, 0.5f}, {16, 0}, {90, 60}),
                                             engine::Color::White(), 0,
                                             menu::LanguageFlags::SpriteFor(engine::Localization::Shared().currentLanguage()));
  flag->raycastTarget = false;
  engine::Object* panel = BuildLanguagePanel(canvas, flag);
  menu::OnClick(button, [ref = Ref<engine::Object>(panel)] {
    if (ref) ref->SetActive(true);
  });
}

}  // namespace

GameSettingHandler* BuildSettingsPanel(engine::Object* canvas, PlayerController* player) {
  engine::Object* window = menu::Dialog(canvas, "SettingPanel", {960, 820});
  engine::Object* layer = window->parent();
  menu::TermLabel(window, "Title", RectSpec::TopBand(36, 90, 120), "Settings.Title", 56, Palette::DeepTeal());

  auto* handler = canvas->AddComponent<GameSettingHandler>();
  handler->settingPanel = layer;
  handler->soundSlider = SliderRow(window, "Sound", "Settings.Sound", -190);
  handler->musicSlider = SliderRow(window, "Music", "Settings.Music", -300);
  handler->sensitivitySlider = SliderRow(window, "Sensitivity", "Settings.Sensitivity", -410);
  handler->playerController = player;

  engine::ui::Button* close =
      UIBuilder::IconButton(window, "CloseButton", RectSpec::At({1, 1}, {-60, -60}, {84, 84}), "icon_close",
                            engine::Color::White(), Palette::Orange());
  BindHandler(close, handler, &GameSettingHandler::OnClickCloseSetting);
  LinkButton(window, "PrivacyButton", -190, "Settings.Privacy", handler, handler->privacyLink,
             &GameSettingHandler::OpenPrivacyPolicy);
  LinkButton(window, "SupportButton", 190, "Settings.Support", handler, handler->supportLink,
             &GameSettingHandler::OpenSupportForum);
  PointerPanel::On(layer, [ref = Ref<GameSettingHandler>(handler)] {
    if (ref) ref->OnClickCloseSetting();
  });
  LanguageRow(canvas, window, -520);
  return handler;
}

}  // namespace game
