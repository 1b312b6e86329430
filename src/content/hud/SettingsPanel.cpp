/*
 * Builds the settings window: a tab bar with five pages, their rows, and the links to the language
 * panel and the key bindings. Sound, music and sensitivity are sliders handed to a
 * GameSettingHandler on the canvas; the other options are rows made from ComfortSettings, which
 * read and write their value there directly. Tabs creates the pages first, since the rows are
 * placed on them, and HideOnTouch later finds some of those rows by their object names. The
 * language panel is built last, on the same canvas.
 */
#include "content/hud/SettingsPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/ComfortSettings.h"
#include "app/GameLinks.h"
#include "app/GameSettingHandler.h"
#include "app/KeyBindingPanel.h"
#include "app/KeyBindingSettings.h"
#include "app/LocalizedLabel.h"
#include "content/hud/LanguagePanel.h"
#include "content/menu/LanguageFlags.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchOnlyGroup.h"
#include "engine/ui/UIBuilder.h"
#include "player/PlayerController.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::Ref;
using engine::ui::RectSpec;
using engine::ui::UIBuilder;
using menu::Palette;
using Option = ComfortSettings::Option;

// The window and its rows, in canvas units: it fits a canvas of 80 % of the reference
// resolution, the smallest the interface size leaves.
const engine::Vector2 kWindowSize{1300, 840};
// Rows are counted from 0 at the top of a page, and a y offset grows more negative downwards.
constexpr float kRowHeight = 96;
constexpr float kFirstRow = -24;
// Both columns are given by their centre: labels cover -590 to -50, controls -30 to 530. A page is
// 1240 wide, so it reaches 620 to either side.
constexpr float kLabelX = -320, kLabelWidth = 540;
constexpr float kControlX = 250, kControlWidth = 560;

// `name` ends up in object names ("Tab" and "Page" before it) and `term` is the translated
// caption.
struct Tab {
  const char* name;
  const char* term;
};
// BuildSettingsPanel picks the pages by their index in this table, and HideOnTouch looks for
// "TabKeys" and "PageGraphics". Reordering or renaming an entry means changing those places too.
const Tab kTabs[] = {{"General", "Settings.TabGeneral"},
                     {"Controls", "Settings.TabControls"},
                     {"Interface", "Settings.TabInterface"},
                     {"Graphics", "Settings.TabGraphics"},
                     {"Keys", "Settings.TabKeys"}};

// Row 0 starts at -24, row 2 at -24 - 192 = -216.
float RowY(int row) { return kFirstRow - kRowHeight * static_cast<float>(row); }
// Centres a control of height `h` in its row by moving it down by half the spare height. A 70-high
// label in row 0 goes 13 units down, to -37; a control of the full 96 stays at the row's top.
RectSpec Cell(float x, float y, float w, float h) { return RectSpec::At({0.5f, 1}, {x, y - (kRowHeight - h) / 2}, {w, h}); }

// The object is named `name` + "Label", which HideOnTouch relies on to find the full-screen row.
void RowLabel(engine::Object* page, const std::string& name, const char* term, int row) {
  menu::TermLabel(page, name + "Label", Cell(kLabelX, RowY(row), kLabelWidth, 70), term, 38, Palette::Ink(),
                  engine::ui::TextAlignment::Left());
}

// One setting: its name on the left, its slider on the right. The handler gives the range.
engine::ui::Slider* SliderRow(engine::Object* page, const char* name, const char* term, int row) {
  // The slider is 160 narrower than the control column and shifted left by 80, so it keeps the
  // column's left edge and has the same place as the sliders in RangeRow, which show a value in
  // the room at the right.
  RowLabel(page, name, term, row);
  return UIBuilder::MakeSlider(page, std::string(name) + "Slider", Cell(kControlX - 80, RowY(row), kControlWidth - 160, 56),
                               0, 1, 0, Palette::Teal());
}

// Holds the handler by Ref, so a click after it has gone does nothing.
void BindHandler(engine::ui::Button* button, GameSettingHandler* handler, void (GameSettingHandler::*method)()) {
  menu::OnClick(button, [ref = Ref<GameSettingHandler>(handler), method] {
    if (ref) (ref.get()->*method)();
  });
}

// A button for an address; shown only when the address is set, so no button leads nowhere.
void LinkButton(engine::Object* page, const char* name, float x, const char* term, GameSettingHandler* handler,
                const std::string& link, void (GameSettingHandler::*method)()) {
  engine::ui::Button* button =
      menu::MenuButton(page, name, RectSpec::At({0.5f, 0}, {x, 30}, {360, 90}), term, Palette::DeepTeal(), 34);
  BindHandler(button, handler, method);
  // The address is checked once, while building. If the handler's link is set later, the button
  // stays as it is.
  button->object()->SetActive(!link.empty());
}

// The language row: the current language's flag and name on a button that opens the
// language panel (built after the settings, so that it lies over them).
void LanguageRow(engine::Object* canvas, engine::Object* page, int row) {
  // The button's caption uses the term "Language.Name", the same entry the language cards read, so
  // it shows the current language's name without extra code.
  RowLabel(page, "Language", "Settings.Language", row);
  engine::ui::Button* button =
      menu::MenuButton(page, "LanguageButton", Cell(kControlX, RowY(row), kControlWidth - 100, 84), "Language.Name",
                       Palette::Teal(), 36);
  // Has to come before SpriteFor just below; BuildLanguagePanel registers the flags as well, but
  // too late for this one.
  menu::LanguageFlags::Register();
  engine::ui::Image* flag = UIBuilder::Panel(button->object(), "Flag", RectSpec::At({0, 0.5f}, {16, 0}, {90, 60}),
                                             engine::Color::White(), 0,
                                             menu::LanguageFlags::SpriteFor(engine::Localization::Shared().currentLanguage()));
  flag->raycastTarget = false;
  // The panel gets this flag so that its cards can reach the picture on the button.
  engine::Object* panel = BuildLanguagePanel(canvas, flag);
  menu::OnClick(button, [ref = Ref<engine::Object>(panel)] {
    if (ref) SetLanguagePanelShown(ref.get(), true);
  });
}

// The value of a range or a choice as shown beside its control.
void ShowValue(LocalizedLabel* label, const Option& o, float value) {
  // A choice is shown through the entry whose value equals `value` exactly: by its term, or as a
  // number when the term is empty. If no entry matches, the label keeps its old text.
  if (o.kind == ComfortSettings::Kind::Choice) {
    for (const auto& c : o.choices)
      if (static_cast<float>(c.value) == value) {
        if (*c.term) label->SetPattern("{0}", {engine::TextArg::Term(c.term)});
        else label->SetPattern("{0}", {c.value});
      }
    return;
  }
  // A range is shown as a whole number followed by its unit, so 89.6 reads as 90. The rounding
  // affects the display, not the stored value.
  label->SetPattern("{0}{1}", {static_cast<int>(std::lround(value)), o.unit});
}

// The text starts empty, and the caller has to follow with ShowValue.
LocalizedLabel* ValueLabel(engine::Object* page, const std::string& name, const RectSpec& rect) {
  engine::ui::Text* text = UIBuilder::Label(page, name + "Value", rect, "", 36, Palette::Ink());
  return text->object()->AddComponent<LocalizedLabel>();
}

// The slider begins at the stored value and has the option's own limits. It ends at 370, and the
// value's box covers 420 to 540.
void RangeRow(engine::Object* page, const Option& o, int row) {
  RowLabel(page, o.key, o.term, row);
  engine::ui::Slider* slider = UIBuilder::MakeSlider(page, std::string(o.key) + "Slider",
                                                     Cell(kControlX - 80, RowY(row), kControlWidth - 160, 56), o.min,
                                                     o.max, ComfortSettings::Value(o.key), Palette::Teal());
  LocalizedLabel* value = ValueLabel(page, o.key, Cell(kControlX + kControlWidth / 2 - 50, RowY(row), 120, 70));
  ShowValue(value, o, ComfortSettings::Value(o.key));
  // The option is captured by reference, so it has to outlive the panel; OptionRow passes entries
  // that ComfortSettings::Find points to, not copies.
  slider->onValueChanged.Subscribe([s = Ref<engine::ui::Slider>(slider), v = Ref<LocalizedLabel>(value), &o](float moved) {
    if (!s) return;
    // Set returns the value it kept, and the label shows that one rather than the slider's
    // position, so the two agree with what is stored. The slider is needed here to get at the
    // world, hence the check before it.
    const float kept = ComfortSettings::Set(o.key, moved, s->object()->world());
    if (v) ShowValue(v.get(), o, kept);
  });
}

// The 72-unit box is placed at the left end of the control column: its centre is 250 - 280 + 40 =
// 10.
void ToggleRow(engine::Object* page, const Option& o, int row) {
  RowLabel(page, o.key, o.term, row);
  engine::ui::Toggle* toggle = UIBuilder::MakeToggle(page, std::string(o.key) + "Toggle",
                                                     Cell(kControlX - kControlWidth / 2 + 40, RowY(row), 72, 72),
                                                     ComfortSettings::On(o.key), Palette::Teal());
  // The border makes the box visible when the toggle is off.
  auto* box = toggle->object()->GetComponent<engine::ui::Image>();
  box->borderColor = Palette::DeepTeal();
  box->borderWidth = 4;
  // On and off are stored as 1 and 0, since Set takes a float for each kind of option. As in
  // RangeRow, `o` is held by reference.
  toggle->onValueChanged.Subscribe([t = Ref<engine::ui::Toggle>(toggle), &o](bool on) {
    if (t) ComfortSettings::Set(o.key, on ? 1.0f : 0.0f, t->object()->world());
  });
}

// A choice: the value between a step back and a step on, wrapping round.
void ChoiceRow(engine::Object* page, const Option& o, int row) {
  RowLabel(page, o.key, o.term, row);
  const float y = RowY(row);
  // The value is 360 wide and covers 70 to 430. The step buttons, 240 to either side of the
  // column's centre, cover -30 to 50 and 450 to 530.
  LocalizedLabel* value = ValueLabel(page, o.key, Cell(kControlX, y, kControlWidth - 200, 70));
  ShowValue(value, o, ComfortSettings::Value(o.key));
  // Looks up the current position on each click instead of remembering it, so a value changed
  // elsewhere is stepped from correctly. A stored value that matches no choice counts as the first
  // one.
  auto step = [&o, v = Ref<LocalizedLabel>(value)](int by) {
    if (!v) return;
    const int count = static_cast<int>(o.choices.size());
    int at = 0;
    for (int i = 0; i < count; ++i)
      if (static_cast<float>(o.choices[i].value) == ComfortSettings::Value(o.key)) at = i;
    // Adding `count` before the second remainder keeps the index from going negative. With three
    // choices, a step back from 0 gives (-1 + 3) % 3 = 2, and a step on from 2 gives 0. The
    // division needs at least one choice.
    const int next = ((at + by) % count + count) % count;
    ShowValue(v.get(), o, ComfortSettings::Set(o.key, static_cast<float>(o.choices[next].value), v->object()->world()));
  };
  for (const auto& [name, x, by] : {std::tuple{"Back", -kControlWidth / 2 + 40, -1}, std::tuple{"On", kControlWidth / 2 - 40, 1}}) {
    engine::ui::Button* b = UIBuilder::TextButton(page, std::string(o.key) + name, Cell(kControlX + x, y, 80, 72),
                                                  by < 0 ? "<" : ">", Palette::Teal(), 40);
    // `by` is copied under its own name because a structured binding can't be captured directly
    // before C++20. Each button gets its own copy of `step`.
    menu::OnClick(b, [step, by = by] { step(by); });
  }
}

// Turns a key into the row its kind calls for. A key that ComfortSettings doesn't know adds
// nothing, and its row stays blank, since the caller counts the rows.
void OptionRow(engine::Object* page, const char* key, int row) {
  const Option* o = ComfortSettings::Find(key);
  if (!o) return;
  if (o->kind == ComfortSettings::Kind::Range) RangeRow(page, *o, row);
  else if (o->kind == ComfortSettings::Kind::Toggle) ToggleRow(page, *o, row);
  else ChoiceRow(page, *o, row);
}

// Every action in two columns with its key on a button; a reset under them.
KeyBindingPanel* KeysPage(engine::Object* page) {
  auto* keys = page->AddComponent<KeyBindingPanel>();
  const auto& actions = KeyBindingSettings::Actions();
  // Rounds up, so with an odd number the left column is the longer one: nine actions give five at
  // the left and four at the right.
  const int perColumn = static_cast<int>((actions.size() + 1) / 2);
  for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
    const float x = i < perColumn ? -300 : 300;
    // The remainder starts the right column at the top again: with five per column, action 5 is
    // back at -24. These rows are 84 apart, closer than those of the other pages.
    const float y = kFirstRow - 84 * static_cast<float>(i % perColumn);
    // A copy of the id, because the click handler needs it long after this loop has ended.
    const std::string id = actions[i].id;
    menu::TermLabel(page, id + "Label", RectSpec::At({0.5f, 1}, {x - 110, y - 8}, {320, 70}), actions[i].term, 34,
                    Palette::Ink(), engine::ui::TextAlignment::Left());
    engine::ui::Button* button =
        UIBuilder::TextButton(page, id + "Key", RectSpec::At({0.5f, 1}, {x + 170, y - 8}, {220, 70}), "", Palette::Teal(), 32);
    // The button's own text is empty; the panel gets it together with the action's id, so it can
    // write the key there. The button has to have a child named "Text".
    keys->rows.push_back({id, button->object()->Child("Text")->GetComponent<engine::ui::Text>()});
    menu::OnClick(button, [k = Ref<KeyBindingPanel>(keys), id] {
      if (k) k->StartRebind(id);
    });
  }
  engine::ui::Button* reset =
      menu::MenuButton(page, "ResetKeys", RectSpec::At({0.5f, 0}, {0, 30}, {420, 86}), "Keys.Reset", Palette::Orange(), 34);
  menu::OnClick(reset, [k = Ref<KeyBindingPanel>(keys)] {
    if (k) k->ResetToDefaults();
  });
  return keys;
}

// The tab bar: a tab shows its page alone and stands out from the others. The tabs sit in
// a row centred across the window, so that a tab hidden on a touch screen leaves no gap.
std::vector<engine::Object*> Tabs(engine::Object* window) {
  // Tabs and pages are kept in the order of kTabs, so one index picks both a tab and its page.
  std::vector<engine::Object*> pages;
  std::vector<engine::ui::Button*> buttons;
  const float width = 230, gap = 12;
  engine::Object* bar = UIBuilder::Element(window, "Tabs", RectSpec::TopBand(126, 72, 30))->object();
  auto* row = bar->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = gap;
  row->childAlignment = engine::ui::TextAlignment::Center();
  for (const Tab& tab : kTabs) {
    // The position is left at zero because the layout group places the tabs. Five of them with
    // their gaps take 5 * 230 + 4 * 12 = 1198 units of the 1300-wide window, so a sixth would not
    // fit at this width.
    buttons.push_back(menu::MenuButton(bar, std::string("Tab") + tab.name, RectSpec::At({0, 1}, {0, 0}, {width, 72}),
                                       tab.term, Palette::Muted(), 30));
    // The page stretches with the window, 60 narrower and 230 lower: 1240 by 610 units. It starts
    // 220 below the window's top, 22 under the tab bar, and has room for six rows, which end at 24
    // + 6 * 96 = 600.
    pages.push_back(UIBuilder::Element(window, std::string("Page") + tab.name,
                                       {{0, 0}, {1, 1}, {0.5f, 1}, {0, -220}, {-60, -230}})
                        ->object());
  }
  const int count = static_cast<int>(std::size(kTabs));
  auto select = [pages = std::vector<Ref<engine::Object>>(pages.begin(), pages.end()),
                 images = std::vector<Ref<engine::ui::Image>>()](int chosen) mutable {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
      if (pages[i]) pages[i]->SetActive(i == chosen);
  };
  std::vector<Ref<engine::ui::Image>> looks;
  for (auto* b : buttons) looks.push_back(b->object()->GetComponent<engine::ui::Image>());
  // Shows the chosen page, hides the others and recolours the tabs to match. The references skip
  // pages or tabs that have gone.
  auto show = [select, looks](int chosen) mutable {
    select(chosen);
    for (int i = 0; i < static_cast<int>(looks.size()); ++i)
      if (looks[i]) looks[i]->color = i == chosen ? Palette::DeepTeal() : Palette::Muted();
  };
  // Every button holds its own copy of `show`. That works because which tab is open isn't kept in
  // the function but in the objects it changes.
  for (int i = 0; i < count; ++i) menu::OnClick(buttons[i], [show, i]() mutable { show(i); });
  // Settles the first look: before this call the pages are all active and lie over one another.
  // The rows of the later pages are then added while their page is hidden.
  show(0);
  return pages;
}

// A touch player has no keys to bind and no window to make full screen: the keys tab and
// the full-screen row are for a keyboard and a mouse only.
void HideOnTouch(engine::Object* canvas, engine::Object* window) {
  // Finds its targets by path, so it has to run after the rows are built. The names come from
  // Tabs, RowLabel and ToggleRow; a path that leads nowhere is skipped without a message, so a
  // renamed object would simply stay visible on touch screens.
  auto* sorter = canvas->AddComponent<engine::ui::TouchOnlyGroup>();
  const std::string fullScreen = std::string("PageGraphics/") + PrefKeys::FullScreen;
  for (const std::string& path : {std::string("Tabs/TabKeys"), fullScreen + "Label", fullScreen + "Toggle"})
    if (engine::Object* o = window->Child(path)) sorter->desktopOnly.emplace_back(o);
}

}  // namespace

GameSettingHandler* BuildSettingsPanel(engine::Object* canvas, PlayerController* player) {
  engine::Object* window = menu::Dialog(canvas, "SettingPanel", kWindowSize);
  engine::Object* layer = window->parent();
  menu::TermLabel(window, "Title", RectSpec::TopBand(30, 80, 120), "Settings.Title", 54, Palette::DeepTeal());
  const std::vector<engine::Object*> pages = Tabs(window);
  engine::Object* general = pages[0];
  engine::Object* controls = pages[1];

  // The handler sits on the canvas rather than in the window, so closing the window doesn't switch
  // it off.
  auto* handler = canvas->AddComponent<GameSettingHandler>();
  handler->settingPanel = layer;
  // Both links have to be set before the LinkButton calls below, which read them from the handler
  // to decide whether their buttons are shown.
  handler->privacyLink = GameLinks::Shared().privacyLink;
  handler->supportLink = GameLinks::Shared().supportLink;
  handler->soundSlider = SliderRow(general, "Sound", "Settings.Sound", 0);
  handler->musicSlider = SliderRow(general, "Music", "Settings.Music", 1);
  // Takes row 0 of the Controls page, so the options listed for that page below have to start at
  // row 1.
  handler->sensitivitySlider = SliderRow(controls, "Sensitivity", "Settings.Sensitivity", 0);
  handler->playerController = player;
  for (const auto& [page, keys] : {std::pair{controls, std::vector<const char*>{"", PrefKeys::FieldOfView, PrefKeys::HeadBob,
                                                                                 PrefKeys::InvertLook}},
                                   std::pair{pages[2], std::vector<const char*>{PrefKeys::InterfaceSize, PrefKeys::LargeText,
                                                                                 PrefKeys::ColourBlindSafe}},
                                   // Full screen last: a touch screen hides it and the rest keep their rows.
                                   std::pair{pages[3], std::vector<const char*>{PrefKeys::Vsync, PrefKeys::FrameRateCap,
                                                                                 PrefKeys::ShadowQuality, PrefKeys::RenderScale,
                                                                                 PrefKeys::FullScreen}}})
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) OptionRow(page, keys[row], row);
  // Kept for the Escape handler, which has to ask it whether a key is being set.
  KeyBindingPanel* keys = KeysPage(pages[4]);
  HideOnTouch(canvas, window);

  engine::ui::Button* close =
      UIBuilder::IconButton(window, "CloseButton", RectSpec::At({1, 1}, {-46, -36}, {76, 76}), "icon_close",
                            engine::Color::White(), Palette::Orange());
  BindHandler(close, handler, &GameSettingHandler::OnClickCloseSetting);
  LinkButton(general, "PrivacyButton", -200, "Settings.Privacy", handler, handler->privacyLink,
             &GameSettingHandler::OpenPrivacyPolicy);
  LinkButton(general, "SupportButton", 200, "Settings.Support", handler, handler->supportLink,
             &GameSettingHandler::OpenSupportForum);
  // Escape first stops a key being set, then closes like the close button.
  PointerPanel::On(layer, [ref = Ref<GameSettingHandler>(handler), k = Ref<KeyBindingPanel>(keys)] {
    // Cancelling ends this press, so the window stays open and a second Escape closes it.
    if (k && k->rebinding()) k->CancelRebind();
    else if (ref) ref->OnClickCloseSetting();
  });
  // Row 2 comes right after sound and music on the General page.
  LanguageRow(canvas, general, 2);
  return handler;
}

}  // namespace game
