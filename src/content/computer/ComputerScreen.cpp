/*
 * Builds the whole ordering screen as one hidden layer and connects it to the managers that run
 * it. Four pages share the area left of the cart, and each tab or sub-tab only passes its index to
 * the UIManager, which receives its lists of pages and buttons in the same order. Product and
 * animal cards are made from the shared catalogue, and their handlers are also collected for the
 * LicenseHandler. Click handlers hold their manager by engine::Ref, so a click after it has gone
 * does nothing. The shared game data, including its licence list, must be loaded before the build.
 */
#include "content/computer/ComputerScreen.h"

#include <functional>
#include <string>
#include <vector>

#include "content/computer/CatalogueIcons.h"
#include "content/computer/ComputerCards.h"
#include "content/computer/ComputerCart.h"
#include "content/computer/ComputerStyle.h"
#include "content/hud/HudBand.h"
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/LicenseHandler.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"
#include "store/UIManager.h"

namespace game {

namespace {

using computer::Style;
using engine::Object;
using engine::ui::RectSpec;
using engine::ui::Text;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;

// Measured down from the window's top edge: the tabs end at 16 + 84 = 100, which is where PageArea
// lets the pages begin.
constexpr float kTabTop = 16;
constexpr float kTabHeight = 84;
constexpr float kSubTabHeight = 64;

// The width the cart and its margin take at the window's right.
constexpr float kCartBand = Style::kCartWidth + 40;

// The area left of the cart, below the tabs.
RectSpec PageArea() {
  // The rectangle is anchored at the bottom left, and its negative size is what it gives up of the
  // window: 20 + 600 across and 20 + 100 in height. In a window 1800 wide a page runs from 20 to
  // 1200, and the cart begins at 1220.
  const float top = kTabTop + kTabHeight;
  return {{0, 0}, {1, 1}, {0, 0}, {20, 20}, {-20 - kCartBand, -20 - top}};
}

// A row of buttons across `parent` that each keep `width` while there is room and share the
// row when there is not (a large interface size), so that they never reach under the cart.
void ButtonRow(engine::Object* row, float width) {
  auto* line = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  line->spacing = 12;
  line->controlChildWidth = true;
  line->controlChildHeight = true;
  line->maxSharedSize = width;
}

// A scrolling grid of cards filling `parent` below `top`; returns the grid.
Object* GridScroll(Object* parent, const std::string& name, float top) {
  // The pivot is at the bottom, so the height given up by -top comes off the upper edge, where the
  // sub-tabs are.
  engine::ui::Image* bg =
      UIBuilder::Panel(parent, name, RectSpec{{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -top}}, {0.9f, 0.86f, 0.79f, 1}, 18);
  engine::ui::RectTransform* view = UIBuilder::Element(bg->object(), "Viewport", RectSpec::Fill(6));
  view->object()->AddComponent<engine::ui::Mask>();
  // The viewport catches the drags that start between the cards.
  view->object()->AddComponent<engine::ui::Image>()->color = engine::Color::Clear();
  // Starts with no height of its own; fitToContent below makes it grow with its cards, which gives
  // the scroll its range.
  engine::ui::RectTransform* content = UIBuilder::Element(view->object(), "Content", RectSpec::TopBand(0, 0));
  auto* grid = content->object()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = Style::kCardSize;
  grid->cellSpacing = {18, 18};
  grid->padding = {14, 14, 14, 14};
  grid->childAlignment = TextAlignment::Top();
  grid->fitToContent = true;
  // The scroll sits on the background, outside the mask, and moves the content within the
  // viewport, so it needs both links.
  auto* scroll = bg->object()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->scrollSensitivity = 90;
  return content->object();
}

// A row of buttons across the top of a page; each selects its sub-page.
std::vector<engine::Ref<engine::ui::Graphic>> SubTabs(Object* page, const std::vector<const char*>& terms,
                                                      const std::function<void(int)>& select) {
  // AnimalsPage looks this bar up by its name, so the name must change in both places.
  Object* bar = UIBuilder::Element(page, "SubTabs", RectSpec::TopBand(4, kSubTabHeight - 8))->object();
  ButtonRow(bar, 250);
  std::vector<engine::Ref<engine::ui::Graphic>> labels;
  for (size_t i = 0; i < terms.size(); ++i) {
    engine::ui::Button* b = menu::MenuButton(bar, std::string("SubTab") + std::to_string(i),
                                             RectSpec::At({0, 1}, {0, 0}, {250, kSubTabHeight - 8}), terms[i],
                                             Style::Teal(), 28);
    // Captures select by copy, because the callers pass a temporary that is gone once the bar has
    // been built.
    menu::OnClick(b, [select, i] { select(static_cast<int>(i)); });
    // What is collected is the text of each button, not the button. Entry i belongs to sub-tab i
    // as long as every button has its "Text" child.
    if (Object* label = b->object()->Child("Text")) labels.push_back(label->GetComponent<Text>());
  }
  return labels;
}

// The four tabs along the top of the window, over the pages left of the cart.
void BuildTabs(Object* window, UIManager& ui) {
  // The order fixes the index each tab sends to SelectStoreScreen, so it must match the order of
  // storeScreensList in BuildComputerScreen.
  const char* terms[] = {"Store.Products", "Store.Animals", "Store.Furniture", "Store.Licenses"};
  Object* bar = UIBuilder::Element(window, "Tabs", RectSpec{{0, 1}, {1, 1}, {0, 1}, {20, -kTabTop}, {-20 - kCartBand, kTabHeight}})
                    ->object();
  ButtonRow(bar, 300);
  for (int i = 0; i < 4; ++i) {
    engine::ui::Button* tab = menu::MenuButton(bar, std::string("Tab") + std::to_string(i),
                                               RectSpec::At({0, 1}, {0, 0}, {300, kTabHeight}), terms[i],
                                               engine::Color::White(), 34);
    // The three lists run in parallel, entry i of each belonging to tab i, so they are filled
    // together. Every tab starts with the unselected picture; marking one as selected is left to
    // the UIManager.
    auto* image = tab->object()->GetComponent<engine::ui::Image>();
    image->sprite = Style::kTabOff;
    ui.storeButtonList.push_back(image);
    ui.selectedList.push_back(Style::kTabOn);
    ui.unSelectedList.push_back(Style::kTabOff);
    menu::OnClick(tab, [ref = engine::Ref<UIManager>(&ui), i] {
      if (ref) ref->SelectStoreScreen(i);
    });
  }
}

// One sub-page: the term on its button and the storage types whose products it shows. Buttons and
// pages are made from the same list of shelves, which keeps their indices equal.
struct ProductShelf {
  const char* term;
  std::vector<StorageType> storage;
};

// Pages of product cards split by where the products are kept; returns the pages.
std::vector<engine::Ref<Object>> CardPages(Object* page, const std::vector<ProductShelf>& shelves,
                                           LicenseHandler& licenses) {
  std::vector<engine::Ref<Object>> pages;
  for (size_t i = 0; i < shelves.size(); ++i) {
    Object* sub = UIBuilder::Element(page, std::string("Page") + std::to_string(i), RectSpec::Fill(0))->object();
    Object* grid = GridScroll(sub, "Grid", kSubTabHeight + 6);
    // Goes through the whole catalogue for each shelf, so the cards keep the catalogue's order.
    // Null entries are skipped, and a product whose storage type is on none of the shelves gets no
    // card here. Naming a type twice on one shelf would give its products two cards each.
    for (const auto& p : SharedGameData::Instance().catalogue.productDataList)
      for (StorageType s : shelves[i].storage)
        if (p && p->storageType == s) licenses.productsUIHandler.push_back(computer::BuildProductCard(grid, p));
    pages.push_back(sub);
  }
  return pages;
}

// Each shelf lists a single storage type here, but CardPages accepts several, so a further type
// can join a shelf without a new sub-tab.
Object* ProductsPage(Object* window, UIManager& ui, LicenseHandler& licenses) {
  Object* page = UIBuilder::Element(window, "ProductsPage", PageArea())->object();
  const std::vector<ProductShelf> shelves = {{"Store.Food", {StorageType::Rack}},
                                             {"Store.Chilled", {StorageType::Fridge}},
                                             {"Store.Accessories", {StorageType::Accessory}}};
  std::vector<const char*> terms;
  for (const auto& s : shelves) terms.push_back(s.term);
  ui.mainButtonList = SubTabs(page, terms, [ref = engine::Ref<UIManager>(&ui)](int i) {
    if (ref) ref->SelectMainProductScreen(i);
  });
  ui.mainProductList = CardPages(page, shelves, licenses);
  return page;
}

// Works like ProductsPage but fills the animal lists of the UIManager. Its cards go into the same
// list of the LicenseHandler, so licences treat animals as products.
Object* AnimalsPage(Object* window, UIManager& ui, LicenseHandler& licenses) {
  Object* page = UIBuilder::Element(window, "AnimalsPage", PageArea())->object();
  const std::vector<ProductShelf> shelves = {{"Store.Pets", {StorageType::Pet}},
                                             {"Store.Reptiles", {StorageType::Raptile}},
                                             {"Store.Birds", {StorageType::Bird}},
                                             {"Store.Fish", {StorageType::Fish}}};
  std::vector<const char*> terms;
  for (const auto& s : shelves) terms.push_back(s.term);
  ui.animalButtonList = SubTabs(page, terms, [ref = engine::Ref<UIManager>(&ui)](int i) {
    if (ref) ref->SelectAnimalScreen(i);
  });
  // The bar itself is handed over as well as its labels, so the manager can reach the whole row of
  // animal sub-tabs as one object.
  ui.animalCategoryBar = page->Child("SubTabs");
  ui.animalList = CardPages(page, shelves, licenses);
  return page;
}

// There are no sub-tabs, so the grid takes the full page with a top of 0. The handlers returned
// for the cards are not collected, so the LicenseHandler does not get them from here.
Object* FurniturePage(Object* window) {
  Object* page = UIBuilder::Element(window, "FurniturePage", PageArea())->object();
  Object* grid = GridScroll(page, "Grid", 0);
  for (const auto& f : SharedGameData::Instance().catalogue.furnitureDataList)
    if (f) computer::BuildFurnitureCard(grid, f);
  return page;
}

// Has a single sub-tab and a single page, but fills the same kind of lists as the other pages, so
// it is selected by index in the same way.
Object* LicensesPage(Object* window, UIManager& ui) {
  Object* page = UIBuilder::Element(window, "LicensesPage", PageArea())->object();
  ui.licenseSubButtonList = SubTabs(page, {"Store.Licenses"}, [ref = engine::Ref<UIManager>(&ui)](int i) {
    if (ref) ref->SelectLicenseScreen(i);
  });
  Object* sub = UIBuilder::Element(page, "Page0", RectSpec::Fill(0))->object();
  engine::ui::ScrollRect* list = UIBuilder::ScrollView(
      sub, "List", RectSpec{{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kSubTabHeight - 6}}, {0.9f, 0.86f, 0.79f, 1}, 10);
  const SharedGameData& data = SharedGameData::Instance();
  // Rows follow the order of the licence data; the offer for each is looked up in the catalogue by
  // licence type.
  for (const LicenseData& l : data.license->licenseDataList)
    computer::BuildLicenseRow(list->content->object(), l, data.catalogue.FindLicenseOffer(l.licenseType));
  ui.licenseList = {sub};
  return page;
}

}  // namespace

// Meant for one call per set of managers: the tabs and product cards are appended to their lists,
// so a second build would leave the entries of both screens in them.
Object* BuildComputerScreen(Object* canvas, MarketManager& hub, UIManager& ui, LicenseHandler& licenses) {
  // The pictures come first, because the tabs below refer to them by name.
  computer::RegisterComputerSprites();
  RegisterCatalogueIcons(SharedGameData::Instance().catalogue);
  // The HUD's top band (the wallet, the day and the pause button) stays in sight above the window.
  engine::ui::Image* layer = UIBuilder::Panel(canvas, "OrderingScreen", RectSpec::Fill(), menu::Palette::Dim());
  // The layer is hidden before anything is put in it, so the screen does not show while it is
  // being built.
  layer->object()->SetActive(false);
  engine::ui::Image* window = UIBuilder::Panel(
      layer->object(), "Window", RectSpec{{0, 0}, {1, 1}, {0.5f, 0}, {0, 24}, {-48, -24 - hud::kTopBand}},
      Style::Window(), 30);
  window->borderColor = Style::Teal();
  window->borderWidth = 5;
  Object* w = window->object();

  BuildTabs(w, ui);
  // The pages stand in the order of the tabs. A braced list is evaluated from left to right, so
  // the product cards reach the LicenseHandler before the animal cards.
  ui.storeScreensList = {ProductsPage(w, ui, licenses), AnimalsPage(w, ui, licenses), FurniturePage(w),
                         LicensesPage(w, ui)};
  computer::BuildCartPanel(w, hub);

  engine::ui::Button* close =
      computer::SymbolButton(w, "CloseButton", RectSpec::At({1, 1}, {-30, -58}, {72, 72}), "x", Style::Red());
  // One closure serves both the button and the PointerPanel, so the two ways of closing cannot
  // drift apart.
  auto closeScreen = [ref = engine::Ref<MarketManager>(&hub)] {
    if (ref) ref->OnClickCloseStore();
  };
  menu::OnClick(close, closeScreen);
  // The screen wants the pointer; Escape does what its close button does.
  PointerPanel::On(layer->object(), closeScreen);
  // The manager gets the dimming layer, not just the window inside it, so that the dim background
  // and the window are switched together.
  ui.storeParent = layer->object();
  return layer->object();
}

}  // namespace game
