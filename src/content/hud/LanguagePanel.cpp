/*
 * Builds the panel for choosing a language and opens or closes it. BuildLanguagePanel lays out a
 * card per shipped language and, when the world has a UIManager, hands it the panel and the cards.
 * SetLanguagePanelShown then goes through that manager if it holds this very panel, and otherwise
 * switches the panel itself. The close button and Escape share one closing function.
 */
#include "content/hud/LanguagePanel.h"

#include "app/SelectLangUIHelper.h"
#include "content/menu/LanguageFlags.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "store/PointerPanel.h"
#include "store/UIManager.h"

namespace game {

namespace {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;
using menu::Palette;

constexpr float kCardWidth = 300;
constexpr float kCardGap = 40;

// The language's name as its speakers write it, whatever language is shown now.
std::string OwnName(const std::string& code) {
  // Reads the name from the table of the language in question, not from the current one. Without
  // an entry the card shows the bare code instead of an empty label.
  const std::string name = engine::Localization::Shared().GetIn(code, "Language.Name");
  return name.empty() ? code : name;
}

SelectLangUIHelper* LanguageCard(engine::Object* window, const std::string& code, float x, engine::ui::Image* flagIcon) {
  engine::ui::Image* card = UIBuilder::Panel(window, "Lang_" + code, RectSpec::At({0.5f, 0.5f}, {x, -35}, {kCardWidth, 260}),
                                             engine::Color::White(), 28);
  auto* button = card->object()->AddComponent<engine::ui::Button>();
  // The Button is added by hand to a plain panel, so its graphic has to be set here too.
  button->targetGraphic = card;
  engine::ui::Image* flag = UIBuilder::Panel(card->object(), "Flag", RectSpec::At({0.5f, 1}, {0, -30}, {180, 120}),
                                             engine::Color::White(), 0, menu::LanguageFlags::SpriteFor(code));
  flag->raycastTarget = false;
  UIBuilder::Label(card->object(), "Name", RectSpec::At({0.5f, 0}, {0, 30}, {280, 70}), OwnName(code), 40, Palette::Ink());
  auto* helper = card->object()->AddComponent<SelectLangUIHelper>();
  // The helper gets what belongs to its card, the code and the flag sprite, and the icon outside
  // the panel, which is the same for all cards and may be null.
  helper->language = code;
  helper->flagSprite = flag->sprite;
  helper->flagIcon = flagIcon;
  return helper;
}

// The store's screen manager, when it holds this panel.
UIManager* ManagerOf(const engine::Object* panel) {
  // Gives null for a null panel, for a world without a manager and for a manager holding another
  // panel; callers then treat the panel as standing alone.
  UIManager* ui = panel ? panel->world()->FindObjectOfType<UIManager>(true) : nullptr;
  return ui && ui->languagePanel.get() == panel ? ui : nullptr;
}

}  // namespace

engine::Object* BuildLanguagePanel(engine::Object* canvas, engine::ui::Image* flagIcon) {
  menu::LanguageFlags::Register();
  const std::vector<std::string> languages = engine::Localization::Shared().languages();
  // A gap follows each card but the last. Three languages give 3 * 340 - 40 = 980, so the window
  // is 1100 wide; two give 640 and the window stays at its minimum of 900.
  const float rowWidth = static_cast<float>(languages.size()) * (kCardWidth + kCardGap) - kCardGap;
  engine::Object* window = menu::Dialog(canvas, "LanguagePanel", {std::max(rowWidth + 120, 900.0f), 500});
  engine::Object* layer = window->parent();
  menu::TermLabel(window, "Title", RectSpec::TopBand(36, 90, 120), "Language.Title", 56, Palette::DeepTeal());
  // In the store the screen manager opens and closes it and keeps its buttons.
  UIManager* ui = canvas->world()->FindObjectOfType<UIManager>(true);
  if (ui) {
    ui->languagePanel = layer;
    // Drops the cards of a panel built earlier, so the list matches the panel just stored.
    ui->langBtnList.clear();
  }
  // The centre of the first card in a row centred on the window: with three languages -490 + 150 =
  // -340, then 0 and 340.
  float x = -rowWidth / 2 + kCardWidth / 2;
  for (const std::string& code : languages) {
    SelectLangUIHelper* helper = LanguageCard(window, code, x, flagIcon);
    if (ui) ui->langBtnList.emplace_back(helper);
    x += kCardWidth + kCardGap;
  }
  auto close = [ref = engine::Ref<engine::Object>(layer)] {
    if (ref) SetLanguagePanelShown(ref.get(), false);
  };
  engine::ui::Button* closeButton = UIBuilder::IconButton(window, "CloseButton", RectSpec::At({1, 1}, {-60, -60}, {84, 84}),
                                                          "icon_close", engine::Color::White(), Palette::Orange());
  menu::OnClick(closeButton, close);
  PointerPanel::On(layer, close);
  return layer;
}

// Does nothing for a null panel. The manager is looked up on each call, so the panel follows
// whichever manager holds it at that moment.
void SetLanguagePanelShown(engine::Object* panel, bool shown) {
  if (!panel) return;
  UIManager* ui = ManagerOf(panel);
  if (ui && shown) ui->ShowLanguagePanel();
  else if (ui) ui->HideLanguagePanel();
  else panel->SetActive(shown);
}

}  // namespace game
