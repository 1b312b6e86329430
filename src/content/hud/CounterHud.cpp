/*
 * Builds the screen the player uses behind the checkout counter and wires it to the two managers.
 * Button presses go to the MarketManager, while the panels, texts and tutorial helpers made here
 * are stored in the CashOutManager's fields for it to drive. Each payment panel starts hidden, and
 * so does the view as a whole. The tutorials get a list that pairs every value or key with its
 * button's rectangle, so that a hand can be put on the right one. The cash bill has to be built
 * before the cash buttons, which add a frame to it.
 */
#include "content/hud/CounterHud.h"

#include <string>

#include "checkout/CardKeypadKeys.h"
#include "checkout/CashOutManager.h"
#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "content/hud/HudBind.h"
#include "content/store/StoreNames.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

Color Card() { return {0.09f, 0.36f, 0.38f, 1}; }
Color Note() { return {0.30f, 0.62f, 0.34f, 1}; }
Color Coin() { return {0.80f, 0.63f, 0.20f, 1}; }

// Buttons of the money grid and the keypad: big enough for a thumb on a phone.
constexpr Vector2 kKey{176, 118};
constexpr float kGap = 14;

// Gives the rectangle of a grid cell, measured from the panel's top left corner, with y negative
// because it runs downwards. Column 1 of row 1 is at x = 24 + 190 = 214 and y = -(96 + 132) =
// -228. The 96 leaves room for the title, which ends at 80. Three columns and two gaps take 556,
// and with 24 on each side that is the panel's width of 604.
RectSpec Cell(int column, int row, float width = kKey.x) {
  const float x = 24 + column * (kKey.x + kGap);
  const float y = -(96 + row * (kKey.y + kGap));
  return RectSpec::At({0, 1}, {x, y}, {width, kKey.y});
}

// Makes one row of the cash bill, a translated label on the left and a bold figure on the right,
// and returns the figure alone, as that is the part that changes. The label is 4 lower than the
// figure to suit its smaller type.
engine::ui::Text* Amount(Object* parent, const char* name, const char* term, float y) {
  menu::TermLabel(parent, std::string(name) + "Label", RectSpec::At({0, 1}, {24, y - 4}, {260, 56}), term, 32,
                  {0.85f, 0.93f, 0.93f, 1}, TextAlignment::Left());
  engine::ui::Text* t = UIBuilder::Label(parent, name, RectSpec::At({1, 1}, {-24, y}, {240, 64}), "$0.00", 46,
                                         Color::White(), TextAlignment::Right());
  t->bold = true;
  return t;
}

// The hand lies over the button it points at, so it must not take part in raycasts, or it would
// catch the tap meant for the button. It starts hidden.
engine::ui::Image* Hand(Object* parent, const char* name) {
  engine::ui::Image* hand = UIBuilder::Panel(parent, name, RectSpec::At({0.5f, 0.5f}, {0, 0}, {96, 96}),
                                             Palette::Orange(), 0, "icon_hand");
  hand->raycastTarget = false;
  hand->object()->SetActive(false);
  return hand;
}

// The bill at the top: the total, large, and how many of the customer's items are scanned.
void BuildBill(Object* view, CashOutManager& counter) {
  engine::ui::Image* bill = UIBuilder::Panel(view, "BillPanel", RectSpec::At({0.5f, 1}, {0, -100}, {520, 150}), Card(), 28);
  // The panel only shows figures, so pointer input passes through it to whatever lies behind.
  bill->raycastTarget = false;
  menu::TermLabel(bill->object(), "TotalLabel", RectSpec::At({0, 1}, {24, -30}, {200, 50}), "Counter.Total", 32,
                  {0.85f, 0.93f, 0.93f, 1}, TextAlignment::Left());
  engine::ui::Text* total = UIBuilder::Label(bill->object(), "TotalBillText", RectSpec::At({1, 1}, {-24, -14}, {300, 80}),
                                             "$0.00", 64, Color::White(), TextAlignment::Right());
  total->bold = true;
  // The text is added to a list, not put in place of an earlier one, so building the screen twice
  // for one counter would leave two entries.
  counter.totalBillTextList.push_back(total);
  counter.scannedText = UIBuilder::Label(bill->object(), "ScannedText", RectSpec::At({0.5f, 0}, {0, 14}, {460, 44}),
                                         "", 30, {1, 0.85f, 0.3f, 1});
}

// What the customer handed over, the change owed (framed by the tutorial's pulse) and the
// change given so far, coloured green when exact, red when too much, yellow when short.
void BuildCashBill(Object* view, CashOutManager& counter) {
  engine::ui::Image* panel =
      UIBuilder::Panel(view, "CashBillPanel", RectSpec::At({0, 0}, {30, 150}, {540, 260}), Card(), 28);
  panel->raycastTarget = false;
  // BuildCashButtons reads this field to hang the green frame on the panel, so it has to be set by
  // then.
  counter.cashBillPanel = panel->object();
  counter.recievedText = Amount(panel->object(), "RecievedText", "Counter.Received", -40);
  counter.changeCashText = Amount(panel->object(), "ChangeCashText", "Counter.Change", -110);
  counter.givenChangeText = Amount(panel->object(), "GivenChangeText", "Counter.Given", -180);
  panel->object()->SetActive(false);
}

void BuildCashButtons(Object* view, MarketManager& hub, CashOutManager& counter) {
  engine::ui::Image* panel =
      UIBuilder::Panel(view, "CashPaymentPanel", RectSpec::At({1, 0.5f}, {-30, -20}, {604, 780}), Card(), 28);
  Object* p = panel->object();
  menu::TermLabel(p, "Title", RectSpec::TopBand(20, 60, 20), "Counter.GiveChange", 36, Color::White());
  auto* hand = p->AddComponent<PayWithCashTutorial>();
  // Amounts are in cents, so 5 is $0.05 and 5000 is $50. The two arrays are read with the same
  // index and must keep the same order and length.
  const int32_t values[] = {1, 5, 10, 20, 50, 100, 500, 1000, 2000, 5000};
  const char* labels[] = {"$0.01", "$0.05", "$0.10", "$0.20", "$0.50", "$1", "$5", "$10", "$20", "$50"};
  for (int i = 0; i < 10; ++i) {
    // From 100 cents, $1, upwards the button has the colour of a note; below that it is a coin.
    const bool note = values[i] >= 100;
    // Ten buttons in three columns fill rows 0 to 2 and the first cell of row 3. The other two
    // cells of that row are left for undo and clear.
    engine::ui::Button* b = UIBuilder::TextButton(p, "Money_" + std::to_string(values[i]), Cell(i % 3, i / 3),
                                                  labels[i], note ? Note() : Coin(), 40);
    // The handler runs long after the loop has ended, so it keeps its own copy of the value. The
    // manager is held through a reference that is tested on each press, and an empty one makes the
    // press do nothing.
    menu::OnClick(b, [ref = engine::Ref<MarketManager>(&hub), value = values[i]] {
      if (ref) ref->GiveMoney(value);
    });
    hand->buttonsList.push_back({values[i], b->GetComponent<engine::ui::RectTransform>()});
  }
  engine::ui::Button* undo = menu::MenuButton(p, "UndoButton", Cell(1, 3), "Counter.Undo", Palette::Muted(), 34);
  hud::Bind(undo, &hub, &MarketManager::OnReverseCash);
  engine::ui::Button* clear = menu::MenuButton(p, "ClearButton", Cell(2, 3), "Counter.Clear", Palette::Muted(), 34);
  hud::Bind(clear, &hub, &MarketManager::OnResetCashClick);
  // Three keys and the two gaps between them make 3 x 176 + 2 x 14 = 556, so the button spans the
  // whole grid.
  engine::ui::Button* ok =
      menu::MenuButton(p, "CashOkButton", Cell(0, 4, 3 * kKey.x + 2 * kGap), "Counter.Confirm", Palette::Orange(), 40);
  hud::Bind(ok, &hub, &MarketManager::OnCashOkClick);
  // Confirm and undo have no amount of their own, so they go in under special values that the
  // tutorial defines. Those must differ from the money values in the same list.
  hand->buttonsList.push_back({PayWithCashTutorial::okButtonValue, ok->GetComponent<engine::ui::RectTransform>()});
  hand->buttonsList.push_back({PayWithCashTutorial::backButtonValue, undo->GetComponent<engine::ui::RectTransform>()});

  // The frame belongs around the change row: that row starts at -110 and is 64 high, and the frame
  // starts at -104 and is 76 high, which leaves 6 above and below. If the row in BuildCashBill
  // moves, this has to move with it. The clear fill keeps the figure readable.
  engine::ui::Image* green = UIBuilder::Panel(counter.cashBillPanel.get(), "GreenRectangle",
                                              RectSpec::At({0.5f, 1}, {0, -104}, {520, 76}), Color::Clear(), 16);
  green->borderColor = Color::Green();
  green->borderWidth = 6;
  green->raycastTarget = false;
  hand->greenRectangle = green->GetComponent<engine::ui::RectTransform>();
  // The hand is a child of the view and not of the payment panel, so hiding the panel does not
  // hide the hand.
  hand->handRect = Hand(view, "CashHand")->GetComponent<engine::ui::RectTransform>();
  counter.cashPaymentPanel = p;
  counter.payWithCashTutorial = hand;
  p->SetActive(false);
}

// The typed amount, and the keypad: digits, the point, delete and confirm.
void BuildCard(Object* view, MarketManager& hub, CashOutManager& counter) {
  engine::ui::Image* bill = UIBuilder::Panel(view, "CardBillPanel", RectSpec::At({0, 0}, {30, 150}, {540, 220}), Card(), 28);
  bill->raycastTarget = false;
  menu::TermLabel(bill->object(), "Label", RectSpec::TopBand(16, 50, 20), "Counter.CardAmount", 32,
                  {0.85f, 0.93f, 0.93f, 1});
  engine::ui::Image* screen = UIBuilder::Panel(bill->object(), "Screen", RectSpec::At({0.5f, 0}, {0, 24}, {460, 100}),
                                               {0.06f, 0.12f, 0.14f, 1}, 14);
  screen->raycastTarget = false;
  counter.billText = UIBuilder::Label(screen->object(), "BillText", RectSpec::Fill(10), "$0", 60, {0.5f, 1, 0.6f, 1},
                                      TextAlignment::Right());
  // The typed amount is on a panel of its own, apart from the keypad, so the counter has to show
  // and hide the two separately.
  counter.cardBillPanel = bill->object();
  bill->object()->SetActive(false);

  engine::ui::Image* panel =
      UIBuilder::Panel(view, "CardPaymentPanel", RectSpec::At({1, 0.5f}, {-30, -20}, {604, 780}), Card(), 28);
  Object* p = panel->object();
  menu::TermLabel(p, "Title", RectSpec::TopBand(20, 60, 20), "Counter.TypeAmount", 36, Color::White());
  auto* hand = p->AddComponent<PayWithCardTutorial>();
  // Eleven keys fill the grid row by row, with 7, 8 and 9 on top. The point and the 0 land in the
  // first two cells of row 3, and the third is left for delete.
  const char* keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0"};
  for (int i = 0; i < 11; ++i) {
    const std::string key = keys[i];
    engine::ui::Button* b = UIBuilder::TextButton(p, key == "." ? "Key_Point" : "Key_" + key, Cell(i % 3, i / 3), key,
                                                  {0.93f, 0.95f, 0.96f, 1}, 52, Palette::Ink());
    // The key is captured as a string of its own, so each button sends its own text, such as "7"
    // or ".".
    menu::OnClick(b, [ref = engine::Ref<MarketManager>(&hub), key] {
      if (ref) ref->OnCardInputValue(key);
    });
    // The keypad's list is keyed by text: digits and the point by what they type, the other two
    // buttons by "remove" and "ok".
    hand->buttonsList.push_back({key, b->GetComponent<engine::ui::RectTransform>()});
  }
  engine::ui::Button* remove = menu::MenuButton(p, "Key_Remove", Cell(2, 3), "Counter.Delete", Palette::Muted(), 34);
  hud::Bind(remove, &hub, &MarketManager::OnCardRemoveInput);
  hand->buttonsList.push_back({"remove", remove->GetComponent<engine::ui::RectTransform>()});
  engine::ui::Button* ok =
      menu::MenuButton(p, "Key_Ok", Cell(0, 4, 3 * kKey.x + 2 * kGap), "Counter.Confirm", Palette::Orange(), 40);
  hud::Bind(ok, &hub, &MarketManager::OnCardEnterClick);
  hand->buttonsList.push_back({"ok", ok->GetComponent<engine::ui::RectTransform>()});
  hand->handRect = Hand(view, "CardHand")->GetComponent<engine::ui::RectTransform>();
  p->AddComponent<CardKeypadKeys>();  // the keyboard's digits, point, delete and enter
  counter.cardPaymentPanel = p;
  counter.payWithCardTutorial = hand;
  p->SetActive(false);
}

}  // namespace

// Builds the whole view under the canvas and hands its parts to the counter. Both managers must
// exist already, and so must the player's objects, which are looked up by name at the end. The
// view is switched off once its parts are in place, so nothing shows until it is activated.
void BuildCounterHud(Object* canvas, MarketManager& hub, CashOutManager& counter) {
  Object* view = UIBuilder::Element(canvas, "CounterView", RectSpec::Fill())->object();
  counter.counterView = view;
  // The cursor is free behind the counter; Escape does what the leave button does (and
  // nothing while a customer pays, as the button is away then).
  PointerPanel::On(view, hud::Call(&hub, &MarketManager::OnLeaveCashOutClick));
  BuildBill(view, counter);
  engine::ui::Image* hint =
      UIBuilder::Panel(view, "SimplePaymentPanel", RectSpec::At({0.5f, 0}, {0, 130}, {760, 80}), {0, 0, 0, 0.55f}, 40);
  // The hint asks the player to tap items, so it must not catch those taps itself.
  hint->raycastTarget = false;
  menu::TermLabel(hint->object(), "Hint", RectSpec::Fill(8), "Counter.TapToScan", 34, Color::White());
  counter.simplePaymentPanel = hint->object();
  BuildCashBill(view, counter);
  BuildCashButtons(view, hub, counter);
  BuildCard(view, hub, counter);
  engine::ui::Image* handIcon = Hand(view, "CounterHandIcon");
  counter.handIcon = handIcon->object();
  // The leave button slides in from the right edge (its right side at x = 0 when shown).
  engine::ui::Button* leave = menu::MenuButton(view, "LeaveCounterButton",
                                               RectSpec{{1, 0}, {1, 0}, {1, 0}, {300, 180}, {270, 110}},
                                               "Counter.Leave", Palette::Orange(), 38);
  // This is the same call that Escape makes through the PointerPanel, so a change to how the
  // player leaves belongs in that method and not in the button.
  hud::Bind(leave, &hub, &MarketManager::OnLeaveCashOutClick);
  // The rectangle is stored because its position is what slides. It starts at x = 300 and is 270
  // wide, so its left edge is 30 beyond the view's right edge and the button is out of sight.
  counter.leaveCashOutButton = leave->GetComponent<engine::ui::RectTransform>();
  view->SetActive(false);

  // The player is hidden behind the counter and put back where it steps out.
  engine::World& world = *canvas->world();
  counter.player = world.Find(store_names::kPlayer);
  // The camera is tested because its transform is read straight away; when it is not found,
  // playerCam keeps the value it had. The other two results are stored as they come, null
  // included.
  if (Object* cam = world.Find(store_names::kPlayerCamera)) counter.playerCam = cam->transform();
  counter.playerControls = world.Find("PlayerHud");
}

}  // namespace game
