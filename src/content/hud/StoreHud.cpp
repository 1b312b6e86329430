#include "content/hud/StoreHud.h"

#include "app/LocalizedLabel.h"
#include "content/hud/StoreHelpBar.h"
#include "content/hud/RateUsPanel.h"
#include "content/hud/StorePauseMenu.h"
#include "content/computer/ComputerScreen.h"
#include "content/hud/DeliveryHud.h"
#include "content/hud/CounterHud.h"
#include "content/hud/DayHud.h"
#include "content/hud/HudBand.h"
#include "content/hud/HudBind.h"
#include "content/hud/PricePanel.h"
#include "content/menu/MenuWidgets.h"
#include "checkout/CashOutManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/EscapeKeyHandler.h"
#include "progression/LicenseHandler.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"
#include "store/StoreScreenLayout.h"
#include "store/UIManager.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;

Color Ink() { return menu::Palette::Ink(); }
Color Bar() { return {0.09f, 0.36f, 0.38f, 0.92f}; }
constexpr float kSortingOrder = 10;  // over the store's own screens

using hud::Bind;
using hud::Call;

// The cash and energy displays at the top left, with the fly-in texts and their markers. Short
// enough to leave the day header room on the narrowest canvas the interface size gives.
void BuildWallet(Object* canvas, MarketManager& hub) {
  Object* bar =
      UIBuilder::Panel(canvas, "Wallet", RectSpec::At({0, 1}, {30, -30}, {hud::kWalletEnd - 30, 90}), Bar(), 45)->object();
  UIBuilder::Panel(bar, "CashIcon", RectSpec::At({0, 0.5f}, {18, 0}, {56, 56}), {0.35f, 0.8f, 0.35f, 1}, 28);
  hub.coinsText = UIBuilder::Label(bar, "CoinsText", RectSpec::At({0, 0.5f}, {86, 0}, {206, 70}), "$0.00", 40,
                                   Color::White(), TextAlignment::Left());
  // The energy: a bolt, the number and its name, so that "20" means something.
  engine::ui::Image* bolt = UIBuilder::Panel(bar, "EnergyIcon", RectSpec::At({0, 0.5f}, {300, 0}, {56, 56}),
                                             {1, 0.8f, 0.2f, 1}, 28);
  UIBuilder::Panel(bolt->object(), "Bolt", RectSpec::Fill(8), {0.55f, 0.35f, 0.05f, 1}, 0, "icon_energy")
      ->raycastTarget = false;
  hub.energyText = UIBuilder::Label(bar, "EnergyText", RectSpec::At({0, 0.5f}, {368, 10}, {116, 54}), "0", 40,
                                    Color::White(), TextAlignment::Left());
  menu::TermLabel(bar, "EnergyLabel", RectSpec::At({0, 0.5f}, {368, -26}, {116, 30}), "Hud.Energy", 22,
                  {0.8f, 0.9f, 0.9f, 1}, TextAlignment::Left());

  auto marker = [canvas](const char* name, const Vector2& pos) {
    return UIBuilder::Element(canvas, name, RectSpec::At({0, 1}, pos, {10, 10}))->transform();
  };
  hub.CoinsAnimTexStartPos = marker("CoinsAnimStart", {200, -300});
  hub.CoinsAnimTexEndtPos = marker("CoinsAnimEnd", {200, -75});
  hub.energyAnimTexStartPos = marker("EnergyAnimStart", {400, -300});
  hub.energyAnimTexEndPos = marker("EnergyAnimEnd", {400, -75});

  auto flyIn = [canvas](const char* name, const Vector2& pos) {
    engine::ui::Text* t = UIBuilder::Label(canvas, name, RectSpec::At({0, 1}, pos, {320, 80}), "", 48);
    t->bold = true;
    t->transform()->SetLocalScale({0, 0, 0});
    t->object()->SetActive(false);
    return t;
  };
  hub.coinsAnimText = flyIn("CoinsAnimText", {200, -300});
  hub.energyAnimText = flyIn("EnergyAnimText", {400, -300});
}

// The banner's place in open play is under the day header, between the delivery countdown
// and the pause button's column, clear of the day-end button below it; over the work
// screens it moves up into the top band (StoreScreenLayout).
void BuildAlertBanner(Object* canvas, MarketManager& hub, StoreScreenLayout& layout) {
  layout.alertInPlay = hud::MiddleStrip(120, 90);
  layout.alertOverScreens = hud::BandMiddle(90);
  // Opaque: over the day header, the header's texts must not show through.
  engine::ui::Image* banner = UIBuilder::Panel(canvas, "AlertMessage", layout.alertInPlay, {0.1f, 0.1f, 0.12f, 1}, 45);
  banner->raycastTarget = false;
  banner->transform()->SetLocalScale({0, 0, 0});
  hub.alertMessage = banner->object();
  hub.alertMessageText = UIBuilder::Label(banner->object(), "AlertText", RectSpec::Fill(12), "", 38);
  hub.alertMessageText->enableAutoSizing = true;
  hub.alertMessageText->fontSizeMax = 38;
  layout.alertBanner = banner->rectTransform();
}

// The objective panel slides in from the left edge: its start place is off screen. It sits
// in the left column under the wallet and the delivery countdown, at the same height on
// every screen, so that the strips in the middle and the touch joystick below keep clear of
// it. The card sits at the centre of a point on the canvas's left edge, so that its local
// position is its anchored position before and after the first layout.
void BuildObjectivePanel(Object* canvas, MarketManager& hub) {
  const engine::Vector2 size{hud::kColumnEnd - 30, 170};
  Object* root =
      UIBuilder::Element(canvas, "ObjectivePanel", RectSpec::At({0, 1}, {0, -(228 + size.y / 2)}, {0, 0}))->object();
  const engine::Vector3 shown{30 + size.x / 2, 0, 0};
  const engine::Vector3 tucked{-size.x / 2 - 40, 0, 0};
  engine::ui::Image* card = UIBuilder::Panel(root, "ObjectiveRect", RectSpec::At({0.5f, 0.5f}, {tucked.x, tucked.y}, size),
                                             Bar(), 24);
  card->raycastTarget = false;
  hub.objectivePanel = root;
  root->AddComponent<engine::ui::CanvasGroup>();  // faded by StoreScreenLayout over the work screens
  hub.objectiveRect = card->rectTransform();
  hub.objPanelStartLocalPos = tucked;
  hub.objPanelEndLocalPos = shown;
  hub.objectiveHeader = UIBuilder::Label(card->object(), "Header", RectSpec::TopBand(12, 50, 20), "", 34,
                                         {1, 0.85f, 0.3f, 1}, TextAlignment::Left());
  hub.objectiveDescriptionText = UIBuilder::Label(card->object(), "Description",
                                                  RectSpec{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-30, -28}, {-100, -76}},
                                                  "", 30, Color::White(), TextAlignment::TopLeft());
  hub.objectiveDescriptionText->enableAutoSizing = true;
  hub.objectiveDescriptionText->fontSizeMax = 30;
  engine::ui::Image* tick =
      UIBuilder::Panel(card->object(), "Tick", RectSpec::At({1, 0.5f}, {-20, 0}, {60, 60}), {0.3f, 0.85f, 0.3f, 1}, 30);
  tick->transform()->SetLocalScale({0, 0, 0});
  hub.objectivePanelTick = tick->object();
}

void BuildBoxContentPanel(Object* canvas, MarketManager& hub) {
  engine::ui::Image* panel =
      UIBuilder::Panel(canvas, "DBoxContentPanel", RectSpec::At({1, 0.5f}, {-30, 120}, {360, 150}), Bar(), 24);
  panel->raycastTarget = false;
  hub.dBoxContentPanel = panel->object();
  hub.dBoxContentImage = UIBuilder::Panel(panel->object(), "Picture", RectSpec::At({0, 0.5f}, {16, 0}, {110, 110}),
                                          Color::White(), 12);
  hub.dBoxContentName = UIBuilder::Label(panel->object(), "Name", RectSpec::At({0, 1}, {140, -20}, {200, 50}), "",
                                         30, Color::Green(), TextAlignment::Left());
  hub.dBoxContentCount = UIBuilder::Label(panel->object(), "Count", RectSpec::At({0, 0}, {140, 20}, {200, 50}), "",
                                          28, Color::White(), TextAlignment::Left());
  hub.dBoxContentCount->object()->AddComponent<LocalizedLabel>();  // "Count : N" in the player's language
  panel->object()->SetActive(false);
}

// A dialog with a message, an action button and a close button; returns the dim layer.
Object* OfferDialog(Object* canvas, const char* name, const char* messageTerm, const char* actionTerm,
                    engine::ui::Button** action, engine::ui::Button** close) {
  Object* window = menu::Dialog(canvas, name, {760, 420});
  menu::TermLabel(window, "Message", RectSpec::TopBand(40, 180, 40), messageTerm, 38, Ink());
  *action = menu::MenuButton(window, "ActionButton", RectSpec::At({0.5f, 0}, {-170, 50}, {300, 100}), actionTerm,
                             menu::Palette::Orange(), 34);
  *close = menu::MenuButton(window, "CloseButton", RectSpec::At({0.5f, 0}, {170, 50}, {300, 100}), "Common.Cancel",
                            menu::Palette::Muted(), 34);
  return window->parent();
}

void BuildPanels(Object* canvas, MarketManager& hub, UIManager& ui) {
  engine::ui::Button* action = nullptr;
  engine::ui::Button* close = nullptr;
  hub.cartLowCashPanel = OfferDialog(canvas, "CartLowCashPanel", "Panel.LowCash", "Panel.WatchAdCash", &action, &close);
  Bind(action, &hub, &MarketManager::ShowCartGetCashRewardAd);
  Bind(close, &hub, &MarketManager::HideCartLowCashPanel);

  hub.cartLowEnergyPanel =
      OfferDialog(canvas, "CartLowEnergyPanel", "Panel.LowEnergy", "Panel.WatchAdEnergy", &action, &close);
  Bind(action, &hub, &MarketManager::ShowCartGetEnergyRewardAd);
  Bind(close, &hub, &MarketManager::HideCartLowEnergyPanel);

  ui.atmPanel = OfferDialog(canvas, "AtmPanel", "Panel.Atm", "Panel.AtmWatch", &action, &close);
  Bind(action, &ui, &UIManager::WatchAtmAd);
  Bind(close, &ui, &UIManager::CloseAtmPanel);

  // Each wants the pointer; Escape does what its cancel button does.
  PointerPanel::On(hub.cartLowCashPanel.get(), Call(&hub, &MarketManager::HideCartLowCashPanel));
  PointerPanel::On(hub.cartLowEnergyPanel.get(), Call(&hub, &MarketManager::HideCartLowEnergyPanel));
  PointerPanel::On(ui.atmPanel.get(), Call(&ui, &UIManager::CloseAtmPanel));

  Object* window = menu::Dialog(canvas, "CashierServicePurchasedPanel", {700, 340});
  menu::TermLabel(window, "Message", RectSpec::TopBand(40, 160, 40), "Panel.CashierServiceBought", 38, Ink());
  engine::ui::Button* ok = menu::MenuButton(window, "OkButton", RectSpec::At({0.5f, 0}, {0, 40}, {300, 100}),
                                            "Common.Ok", menu::Palette::Teal(), 34);
  Object* layer = window->parent();
  hub.cashierServicePurchasedPanel = layer;
  auto hide = [ref = engine::Ref<Object>(layer)] {
    if (ref) ref->SetActive(false);
  };
  menu::OnClick(ok, hide);
  PointerPanel::On(layer, hide);
}

}  // namespace

MarketManager* AddStoreHub(engine::World& world) {
  Object* canvas = UIBuilder::Canvas(world, "StoreHudCanvas", static_cast<int>(kSortingOrder));
  Object* holder = world.CreateObject("StoreHub");
  // Built inactive so that Awake runs once every reference is in place.
  holder->SetActive(false);
  auto* hub = holder->AddComponent<MarketManager>();
  auto* ui = holder->AddComponent<UIManager>();
  holder->AddComponent<EscapeKeyHandler>();
  auto* licenses = holder->AddComponent<LicenseHandler>();

  // What the ordering screen covers while it is open: the delivery countdown (under the
  // wallet, where the screen's tabs are), the objective card and the controls hints.
  AddDeliveries(world, canvas, *hub);
  BuildObjectivePanel(canvas, *hub);
  BuildControlsHint(canvas, holder);
  BuildPlacementHint(canvas, holder);
  // Then the screen, so that the wallet and the alerts show over it.
  BuildComputerScreen(canvas, *hub, *ui, *licenses);
  BuildWallet(canvas, *hub);
  BuildBoxContentPanel(canvas, *hub);
  BuildPauseButton(canvas, *hub);
  BuildDayHud(canvas, *hub);
  auto* counter = world.FindObjectOfType<CashOutManager>(true);
  if (counter) BuildCounterHud(canvas, *hub, *counter);
  BuildPricePanel(canvas, *hub);  // under the low-energy panel its refusal opens
  BuildPanels(canvas, *hub, *ui);
  BuildRateUsPanel(canvas);
  auto* layout = holder->AddComponent<StoreScreenLayout>();
  layout->objectiveGroup = hub->objectivePanel->GetComponent<engine::ui::CanvasGroup>();
  layout->workScreens = {ui->storeParent};
  if (counter) layout->workScreens.push_back(counter->counterView);
  BuildAlertBanner(canvas, *hub, *layout);  // over the panels: their refusals show on top
  engine::ui::Image* cover = UIBuilder::Panel(canvas, "BlackCover", RectSpec::Fill(), Color::Black());
  cover->raycastTarget = false;
  hub->blackCoverPanel = cover;
  // Over the cover: a pause in the first moments stops its fade, and the menu must still show.
  BuildPauseMenu(canvas, *hub);

  hub->playerInteractionHandler = world.FindObjectOfType<PlayerInteractionHanlder>(true);
  hub->playerInventory = world.FindObjectOfType<Inventory>(true);
  holder->SetActive(true);
  return hub;
}

}  // namespace game
