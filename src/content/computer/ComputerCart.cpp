/*
 * Builds the cart panel of the ordering screen under a given window and hands the hub the widgets
 * it needs to show and change the cart. The panel is a title, a scroll list and a footer of fixed
 * height. The list starts without rows: the hub gets its content transform and an inactive row
 * template to fill it with. The footer's buttons call the hub's own methods through Bind, so no
 * cart state is kept here. The window must already belong to a world, since the template is
 * created in that world.
 */
#include "content/computer/ComputerCart.h"

#include "content/computer/ComputerStyle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "store/CartHandler.h"
#include "store/MarketManager.h"

namespace game::computer {

namespace {

using engine::Object;
using engine::ui::RectSpec;
using engine::ui::Text;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;

// Shared by the template's rectangle and its preferred height, so the two stay equal when the row
// height changes.
constexpr float kRowHeight = 92;

// The row template: number, name, - boxes +, line total and remove. Its buttons are bound
// by the row itself once copied into the cart.
Object* BuildRowTemplate(engine::World& world) {
  Object* root = world.CreateTemplate("CartRow", engine::TemplateLifetime::Scene);  // its rows serve this scene's hub
  // Switched off before the components are added, so the template itself never stands in the scene
  // as a live row.
  root->SetActive(false);
  UIBuilder::Apply(*root->AddComponent<engine::ui::RectTransform>(), RectSpec::At({0, 1}, {0, 0}, {500, kRowHeight}));
  engine::ui::Image* bg = root->AddComponent<engine::ui::Image>();
  bg->color = Style::Card();
  bg->cornerRadius = 14;
  root->AddComponent<engine::ui::LayoutElement>()->preferredHeight = kRowHeight;
  auto* row = root->AddComponent<CartHandler>();
  row->indexText = UIBuilder::Label(root, "Index", RectSpec::At({0, 0.5f}, {10, 0}, {44, 60}), "1", 28, Style::Soft());
  // The name takes the upper half of the row and starts at 58, right of the number, which ends at
  // 54. The lower half is left to the box counter.
  row->productName = UIBuilder::Label(root, "Name", RectSpec{{0, 0.5f}, {1, 1}, {0, 0.5f}, {58, -4}, {-130, 0}}, "", 28,
                                      Style::Ink(), TextAlignment::Left());
  row->productName->bold = true;
  row->productName->enableAutoSizing = true;
  row->productName->fontSizeMin = 18;
  row->productName->fontSizeMax = 28;
  // The counter runs along the bottom with gaps of 4: minus from 58 to 102, the boxes from 106 to
  // 166, plus from 170 to 214.
  row->minusButton = SymbolButton(root, "Minus", RectSpec::At({0, 0}, {58, 6}, {44, 38}), "-", Style::Teal());
  row->quanity = UIBuilder::Label(root, "Boxes", RectSpec::At({0, 0}, {106, 6}, {60, 38}), "1", 28, Style::Ink());
  row->plusButton = SymbolButton(root, "Plus", RectSpec::At({0, 0}, {170, 6}, {44, 38}), "+", Style::Teal());
  row->price = UIBuilder::Label(root, "Price", RectSpec::At({1, 0.5f}, {-74, 0}, {150, 60}), "", 30, Style::DeepTeal(),
                                TextAlignment::Right());
  row->price->bold = true;
  row->clearButton = SymbolButton(root, "Remove", RectSpec::At({1, 0.5f}, {-10, 0}, {56, 56}), "x", Style::Red());
  return root;
}

// Appends its text to the hub's list of totals, so each call adds one more text to keep up to
// date.
Text* TotalLine(Object* parent, MarketManager& hub) {
  menu::TermLabel(parent, "TotalLabel", RectSpec::At({0, 1}, {20, -8}, {200, 56}), "Store.Total", 34, Style::Ink(),
                  TextAlignment::Left());
  Text* total = UIBuilder::Label(parent, "Total", RectSpec::At({1, 1}, {-20, -8}, {300, 56}), "$0.00", 40,
                                 Style::DeepTeal(), TextAlignment::Right());
  total->bold = true;
  hub.totalBillTextList.push_back(total);
  return total;
}

}  // namespace

// Meant for one call per hub: the total is appended to a list, while the other cart fields are
// simply overwritten.
void BuildCartPanel(Object* window, MarketManager& hub) {
  engine::ui::Image* panel =
      UIBuilder::Panel(window, "Cart", RectSpec{{1, 0}, {1, 1}, {1, 0.5f}, {-20, -20}, {Style::kCartWidth, -40}},
                       Style::Panel(), 24);
  Object* cart = panel->object();
  Text* title = menu::TermLabel(cart, "Title", RectSpec::TopBand(14, 56, 20), "Store.Cart", 40, Style::Ink(),
                                TextAlignment::Left());
  title->bold = true;

  // Rows between the title and the footer.
  engine::ui::ScrollRect* list = UIBuilder::ScrollView(
      cart, "Rows", RectSpec{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (330 - 80) / 2.0f}, {-24, -80 - 330}}, {0.88f, 0.84f, 0.77f, 1}, 8);
  hub.cartPrefabParent = list->content->transform();
  hub.cartItemPrefab = BuildRowTemplate(*window->world());

  // The footer's 330 is repeated in the list's rectangle above, so change both together. The list
  // loses 80 at the top and 330 at the bottom, and its centre moves up by (330 - 80) / 2 = 125 to
  // fit between. Inside the footer, measured from its top, buy ends at 152, discount and clear run
  // from 162 to 238, and discard from 250 to 320.
  Object* footer = UIBuilder::Element(cart, "Footer", RectSpec{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 330}})->object();
  TotalLine(footer, hub);
  engine::ui::Button* buy = menu::MenuButton(footer, "BuyButton", RectSpec{{0, 1}, {1, 1}, {0.5f, 1}, {0, -72}, {-40, 80}},
                                             "Store.Buy", Style::Green(), 36);
  Bind(buy, &hub, &MarketManager::OnClickBuyCart);

  engine::ui::Button* discount = menu::MenuButton(
      footer, "DiscountButton", RectSpec{{0, 1}, {0.68f, 1}, {0, 1}, {20, -162}, {-26, 76}}, "Store.Discount",
      Style::Orange(), 26);
  // Moves the caption left to make room for the two prices at the button's right edge.
  if (Object* label = discount->object()->Child("Text")) label->transform()->SetLocalPosition({-60, 0, 0});
  hub.discountBillText = UIBuilder::Label(discount->object(), "Price", RectSpec::At({1, 0.5f}, {-14, 10}, {110, 40}),
                                          "$0", 32, engine::Color::White(), TextAlignment::Right());
  hub.discountBillText->bold = true;
  hub.beforeDiscountText = UIBuilder::Label(discount->object(), "FullPrice", RectSpec::At({1, 0.5f}, {-14, -20}, {110, 30}),
                                            "$0", 22, {1, 1, 1, 0.8f}, TextAlignment::Right());
  hub.discountButton = discount;
  Bind(discount, &hub, &MarketManager::WatchAdForCartDiscount);

  engine::ui::Button* clear = menu::MenuButton(footer, "ClearButton", RectSpec{{0.68f, 1}, {1, 1}, {1, 1}, {-20, -162}, {-10, 76}},
                                               "Store.Clear", menu::Palette::Muted(), 28);
  Bind(clear, &hub, &MarketManager::OnClickClearCart);

  engine::ui::Button* discard = menu::MenuButton(
      footer, "DiscardBoxesButton", RectSpec{{0, 1}, {1, 1}, {0.5f, 1}, {0, -250}, {-40, 70}}, "Store.DiscardBoxes",
      Style::Teal(), 26);
  Bind(discard, &hub, &MarketManager::RemoveAllEmptyBoxes);
}

}  // namespace game::computer
