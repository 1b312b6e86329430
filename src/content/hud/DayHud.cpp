/*
 * Puts the business day on the store's canvas and ties it to the MarketManager. BuildDayHud
 * creates the scene's clock first, then the header, the day-end button, the summary and the
 * store-mode panel. The builders leave the texts and roots they make in fields of the hub and of
 * the clock, through which these can be reached later. Clicks go the other way, through hud::Bind
 * to methods of the hub, and the end of the day arrives there from the clock's event.
 */
#include "content/hud/DayHud.h"

#include "content/hud/HudBand.h"
#include "content/hud/HudBind.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "store/GameClockHandler.h"
#include "store/GameClockTuning.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"
#include "store/ShopSignInteractable.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;
using hud::Bind;
using menu::Palette;

// Shares its colour values with the delivery countdown's panel, which spells them out for itself,
// so a change here leaves that panel as it was.
Color Bar() { return {0.09f, 0.36f, 0.38f, 0.92f}; }

// The day and the clock at the top centre, clear of the wallet at the left and of the
// alert banner below; the store-mode button at its right end.
void BuildHeader(Object* canvas, MarketManager& hub, GameClockHandler& clock) {
  Object* bar =
      UIBuilder::Panel(canvas, "DayHeader", RectSpec::At({0.5f, 1}, {0, -20}, {hud::kHeaderWidth, 80}), Bar(), 40)->object();
  // The row is tightly filled: the day runs from 30 to 190, the clock from 190 to 380, and the
  // 64-wide button, 12 from the right end of a 460-wide bar, starts at 384. Widening one of them,
  // or narrowing kHeaderWidth, means moving the others.
  hub.currentDayHeader = UIBuilder::Label(bar, "DayText", RectSpec::At({0, 0.5f}, {30, 0}, {160, 64}), "", 38,
                                          {1, 0.85f, 0.3f, 1}, TextAlignment::Left());
  hub.currentDayHeader->bold = true;
  // The text is a field of the clock, not of the hub, which is why the clock has to exist before
  // the header is built. The time given here is just what stands there until the field is written.
  clock.clockTimeText = UIBuilder::Label(bar, "ClockText", RectSpec::At({0, 0.5f}, {190, 0}, {190, 64}), "09:00 AM",
                                         38, Color::White(), TextAlignment::Left());
  engine::ui::Button* mode = UIBuilder::IconButton(bar, "ModeButton", RectSpec::At({1, 0.5f}, {-12, 0}, {64, 64}),
                                                   menu::MenuSprites::kGroceryStore, Color::White(), Palette::Teal());
  Bind(mode, &hub, &MarketManager::OpenChangeModePanel);
}

// Shown once the day is over and the counter is empty: it opens the day's summary.
void BuildDayEndButton(Object* canvas, MarketManager& hub) {
  // Its top offset of 230 puts it 100 units below the HUD's top band, which is kTopBand (130)
  // high.
  engine::ui::Button* button = menu::MenuButton(canvas, "DayEndButton", RectSpec::At({0.5f, 1}, {0, -230}, {460, 100}),
                                                "DayEnd.Summary", Palette::Orange(), 40);
  Bind(button, &hub, &MarketManager::OnClickDayEnd);
  // The hub gets the button's object rather than the Button, since showing and hiding work on the
  // object. It starts hidden, so the day opens without it.
  hub.dayEndButton = button->object();
  button->object()->SetActive(false);
}

// One line of the summary: the translated label at the left, the value at the right.
engine::ui::Text* SummaryRow(Object* window, const char* name, const char* term, float y) {
  // Takes `y` as the distance from the window's top and makes the row 72 high. The callers step by
  // 82, which leaves 10 units between rows.
  Object* row = UIBuilder::Panel(window, name, RectSpec::TopBand(y, 72, 50), {1, 1, 1, 0.55f}, 18)->object();
  menu::TermLabel(row, "Label", RectSpec::At({0, 0.5f}, {24, 0}, {440, 60}), term, 36, Palette::Ink(),
                  TextAlignment::Left());
  // The value starts empty and is returned for the caller to keep in the hub's field for this row.
  // The label needs no such handle, as it gets its text from its term.
  engine::ui::Text* value = UIBuilder::Label(row, "Value", RectSpec::At({1, 0.5f}, {-24, 0}, {300, 60}), "", 38,
                                             Palette::Ink(), TextAlignment::Right());
  value->bold = true;
  return value;
}

// The day's summary. Its only way out is the next day: the window has no close button.
void BuildSummary(Object* canvas, MarketManager& hub) {
  Object* window = menu::Dialog(canvas, "DayEndPanel", {900, 820});
  // Dialog returns the inner window; its parent is the root of the whole panel. The hub keeps that
  // root, so that showing or hiding it takes the window along.
  hub.dayEndPanel = window->parent();
  PointerPanel::On(hub.dayEndPanel.get());  // Escape leaves it open: only the next day closes it
  menu::TermLabel(window, "Title", RectSpec::TopBand(28, 60, 40), "DayEnd.Title", 40, Palette::Teal());
  hub.currentDayText = UIBuilder::Label(window, "DayText", RectSpec::TopBand(88, 70, 40), "", 56, Palette::Ink());
  hub.currentDayText->bold = true;
  hub.satisfiedCustomertext = SummaryRow(window, "Customers", "DayEnd.Customers", 170);
  hub.incomeText = SummaryRow(window, "Income", "DayEnd.Income", 252);
  hub.supplyText = SummaryRow(window, "Supply", "DayEnd.Supply", 334);
  hub.otherCostText = SummaryRow(window, "OtherCost", "DayEnd.OtherCost", 416);
  hub.totalProfitText = SummaryRow(window, "TotalProfit", "DayEnd.TotalProfit", 498);
  // The last row ends at 580 + 72 = 652. The button below is 110 high and 44 above the bottom of
  // the 820-high window, so it starts at 666; a seventh row would need a taller window.
  hub.playerBalanceText = SummaryRow(window, "Balance", "DayEnd.Balance", 580);
  engine::ui::Button* next = menu::MenuButton(window, "StartNewDayButton", RectSpec::At({0.5f, 0}, {0, 44}, {520, 110}),
                                              "DayEnd.StartNewDay", Palette::Teal(), 40);
  Bind(next, &hub, &MarketManager::OnClickStartNewDay);
}

// A card of one store mode: its picture, name and state.
void ModeCard(Object* window, const char* name, float x, const char* sprite, const char* nameTerm,
              const char* stateTerm, bool current) {
  // The card is a picture without a click handler. `current` picks the brighter background and the
  // teal state text; otherwise the card is greyed and gets a lock in its corner.
  Object* card = UIBuilder::Panel(window, name, RectSpec::At({0.5f, 0.5f}, {x, 10}, {340, 360}),
                                  current ? Color{1, 1, 1, 0.85f} : Color{0.85f, 0.85f, 0.85f, 0.7f}, 24)
                     ->object();
  UIBuilder::Panel(card, "Picture", RectSpec::At({0.5f, 1}, {0, -20}, {190, 190}), Color::White(), 0, sprite);
  menu::TermLabel(card, "Name", RectSpec::At({0.5f, 0}, {0, 80}, {320, 60}), nameTerm, 32, Palette::Ink());
  menu::TermLabel(card, "State", RectSpec::At({0.5f, 0}, {0, 24}, {320, 50}), stateTerm, 28,
                  current ? Palette::Teal() : Palette::Muted());
  if (!current)
    UIBuilder::Panel(card, "Lock", RectSpec::At({1, 1}, {-14, -14}, {64, 64}), Palette::Ink(), 0,
                     menu::MenuSprites::kLock);
}

// Opened by the header's mode button through the hub. Escape and the Back button both end in
// CloseChangeModePanel, so the hub hears of the closing whichever way is used.
void BuildModePanel(Object* canvas, MarketManager& hub) {
  Object* window = menu::Dialog(canvas, "ChangeModePanel", {860, 620});
  hub.changeModePanel = window->parent();
  PointerPanel::On(hub.changeModePanel.get(), hud::Call(&hub, &MarketManager::CloseChangeModePanel));
  menu::TermLabel(window, "Title", RectSpec::TopBand(30, 70, 40), "Mode.Title", 48, Palette::Teal());
  // The cards are 340 wide with centres at -190 and 190, so they leave 40 units between them and
  // 70 to each side of the 860-wide window.
  ModeCard(window, "PetGrocery", -190, menu::MenuSprites::kGroceryStore, "Menu.PetGroceryStore", "Mode.Current", true);
  ModeCard(window, "Clothing", 190, menu::MenuSprites::kClothingStore, "Menu.ClothingStore", "Menu.ComingSoon", false);
  engine::ui::Button* back = menu::MenuButton(window, "CloseButton", RectSpec::At({0.5f, 0}, {0, 30}, {300, 90}),
                                              "Menu.Back", Palette::Muted(), 36);
  Bind(back, &hub, &MarketManager::CloseChangeModePanel);
}

// The clock of the scene, tuned from the assets; its day end is the hub's.
GameClockHandler* AddClock(engine::World& world, MarketManager& hub) {
  auto* clock = world.CreateObject("GameClock")->AddComponent<GameClockHandler>();
  // The tuning is loaded into the clock before the hub or the header gets hold of it, so neither
  // sees the clock without its settings.
  GameClockTuning::Load(engine::AppPaths::AssetsFolder(), *clock);
  // The hub is captured by Ref because the clock may outlive it; a day end after the hub has gone
  // then does nothing.
  clock->onDayEndEvent.Subscribe([ref = engine::Ref<MarketManager>(&hub)] {
    if (ref) ref->OnDayEnded();
  });
  hub.gameClockHandler = clock;
  return clock;
}

}  // namespace

// Needs a canvas that already belongs to a world, as the clock is created there and the sign is
// looked up there.
void BuildDayHud(Object* canvas, MarketManager& hub) {
  // Before the panels, because the header and the mode cards name menu sprites as soon as they are
  // built.
  menu::RegisterMenuSprites();
  engine::World& world = *canvas->world();
  GameClockHandler* clock = AddClock(world, hub);
  // Looked up once, here, so the shop sign has to be in the world before the HUD is built.
  hub.shopSignInteractable = world.FindObjectOfType<ShopSignInteractable>(true);
  BuildHeader(canvas, hub, *clock);
  BuildDayEndButton(canvas, hub);
  BuildSummary(canvas, hub);
  BuildModePanel(canvas, hub);
}

}  // namespace game
