/*
 * Builds the product cards, furniture cards and licence rows of the computer's lists. BuildCard
 * lays out the parts that both kinds of card share and returns pointers to them; Wire then adds
 * the handler component and connects those parts to it. The two card builders finish by setting
 * the record and the fields their kind needs. A licence row has no handler: its texts are worked
 * out once, from the record and offer passed in, so a later change of ownership needs a new row.
 */
#include "content/computer/ComputerCards.h"

#include "content/computer/ComputerStyle.h"
#include "data/LicenseData.h"
#include "data/LicenseOffer.h"
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "store/FurnitureUIHandler.h"
#include "store/HelperStringFloat.h"
#include "store/ProductUIHandler.h"

namespace game::computer {

namespace {

using engine::Object;
using engine::ui::RectSpec;
using engine::ui::TextAlignment;
using engine::ui::UIBuilder;
using engine::ui::Text;

template <class T>
void BindAmount(engine::ui::Button* button, T* owner, int amount) {
  // Works for any handler type with an OnClickBoxAmount taking an int. The amount is a signed step
  // fixed when the button is wired, and the Ref is tested at the click, so a button that outlives
  // its handler does nothing.
  menu::OnClick(button, [ref = engine::Ref<T>(owner), amount] {
    if (ref) ref->OnClickBoxAmount(amount);
  });
}

// The parts every card has, top to bottom.
struct CardParts {
  // Plain pointers into the card's object tree; CardParts owns none of them and serves only to
  // pass them on while the card is wired.
  Object* card = nullptr;
  engine::ui::Image* picture = nullptr;
  Text* name = nullptr;
  Text* perBox = nullptr;
  Text* storage = nullptr;
  Text* unitPrice = nullptr;
  Text* boxes = nullptr;
  Text* total = nullptr;
  engine::ui::Button* minus = nullptr;
  engine::ui::Button* plus = nullptr;
  engine::ui::Button* add = nullptr;
};

// The rows hang at fixed distances from the top: picture back 10 to 150, name 158 to 202, box
// count and storage 206 to 240, unit price 244 to 278, counter 284 to 334. Total and Add button
// hang from the bottom edge instead. Making one row taller means moving those below it, and the
// band of BuildProductCard with them.
CardParts BuildCard(Object* grid, const std::string& name) {
  CardParts c;
  engine::ui::Image* bg = UIBuilder::Panel(grid, name, RectSpec::At({0, 1}, {0, 0}, Style::kCardSize), Style::Card(), 22);
  bg->borderColor = {0.85f, 0.80f, 0.72f, 1};
  bg->borderWidth = 2;
  c.card = bg->object();
  // Neither the backing nor the picture is a raycast target, so they take no click or drag from
  // what lies beneath.
  UIBuilder::Panel(c.card, "PictureBack", RectSpec::TopBand(10, 140, 10), {0.96f, 0.94f, 0.90f, 1}, 16)->raycastTarget =
      false;
  c.picture = UIBuilder::Panel(c.card, "Picture", RectSpec::At({0.5f, 1}, {0, -12}, {136, 136}), engine::Color::White(),
                               0);
  c.picture->raycastTarget = false;
  c.name = UIBuilder::Label(c.card, "Name", RectSpec::TopBand(158, 44, 12), "", 32, Style::Ink());
  c.name->bold = true;
  // A long name may shrink from 32 down to 20 to fit its band.
  c.name->enableAutoSizing = true;
  c.name->fontSizeMin = 20;
  c.name->fontSizeMax = 32;

  engine::ui::Image* boxIcon = UIBuilder::Panel(c.card, "BoxIcon", RectSpec::At({0, 1}, {14, -206}, {34, 34}),
                                                engine::Color::White(), 0, Style::kBoxIcon);
  boxIcon->raycastTarget = false;
  c.perBox = UIBuilder::Label(c.card, "PerBox", RectSpec::At({0, 1}, {54, -206}, {90, 34}), "", 26, Style::Soft(),
                              TextAlignment::Left());
  c.storage = UIBuilder::Label(c.card, "Storage", RectSpec::At({1, 1}, {-14, -206}, {140, 34}), "", 24, Style::Soft(),
                               TextAlignment::Right());
  menu::TermLabel(c.card, "UnitLabel", RectSpec::At({0, 1}, {14, -244}, {130, 34}), "Store.Unit", 24, Style::Soft(),
                  TextAlignment::Left());
  c.unitPrice = UIBuilder::Label(c.card, "UnitPrice", RectSpec::At({1, 1}, {-14, -244}, {130, 34}), "", 28,
                                 Style::DeepTeal(), TextAlignment::Right());
  c.unitPrice->bold = true;

  c.minus = SymbolButton(c.card, "MinusButton", RectSpec::At({0, 1}, {14, -284}, {56, 50}), "-", Style::Teal());
  c.boxes = UIBuilder::Label(c.card, "Boxes", RectSpec::At({0.5f, 1}, {0, -284}, {110, 50}), "1", 32, Style::Ink());
  c.boxes->bold = true;
  c.plus = SymbolButton(c.card, "PlusButton", RectSpec::At({1, 1}, {-14, -284}, {56, 50}), "+", Style::Teal());

  c.total = UIBuilder::Label(c.card, "Total", RectSpec::At({0, 0}, {12, 16}, {122, 56}), "", 32, Style::Ink(),
                             TextAlignment::Left());
  c.total->bold = true;
  c.add = menu::MenuButton(c.card, "AddButton", RectSpec::At({1, 0}, {-12, 16}, {128, 58}), "Store.Add",
                           engine::Color::White(), 28);
  // Replaces the button's own image with the Add picture. BuildProductCard gives its handler the
  // same sprite as normalSprite, so the two places must agree.
  if (auto* image = c.add->object()->GetComponent<engine::ui::Image>()) image->sprite = Style::kAddOn;
  return c;
}

// The card's handler with the texts and buttons every kind of card has.
template <class Handler>
Handler* Wire(const CardParts& c) {
  // The template needs the same field names in both handler types. perBox is left to the callers
  // because there the names differ: totalProductsInBoxText for products, totalProductsInBox for
  // furniture.
  auto* h = c.card->AddComponent<Handler>();
  h->productImage = c.picture;
  h->headerText = c.name;
  h->storageTypeText = c.storage;
  h->unitPriceText = c.unitPrice;
  h->boxAmountText = c.boxes;
  h->totalAmountText = c.total;
  BindAmount(c.plus, h, +1);
  BindAmount(c.minus, h, -1);
  Bind(c.add, h, &Handler::OnClickAddToCart);
  return h;
}

}  // namespace

// The product must not be null, as its fields are read without a test.
ProductUIHandler* BuildProductCard(Object* grid, const std::shared_ptr<ProductDataSO>& product) {
  CardParts c = BuildCard(grid, "Product_" + std::string(EnumName(product->productType)));
  // Over the card while its licence is not owned; it lets drags through to the list.
  engine::ui::Image* veil = UIBuilder::Panel(c.card, "Locked", RectSpec::Fill(0), {1, 1, 1, 0.55f}, 22);
  veil->raycastTarget = false;
  engine::ui::Image* lock = UIBuilder::Panel(veil->object(), "Lock", RectSpec::At({0.5f, 1}, {0, -40}, {90, 90}),
                                             engine::Color::White(), 0, Style::kLockIcon);
  lock->raycastTarget = false;
  // The enum name stands in when the licence list has no record of this type. The loop runs to the
  // end, so if several records match, the last one's name is shown.
  std::string licence = EnumName(product->licenseType);
  for (const LicenseData& l : SharedGameData::Instance().license->licenseDataList)
    if (l.licenseType == product->licenseType) licence = l.licenseName;
  // On a band of its own over the box counter, which a locked card cannot use anyway.
  engine::ui::Image* band = UIBuilder::Panel(veil->object(), "NeedsBand", RectSpec::At({0.5f, 1}, {0, -278}, {272, 64}),
                                             {1, 1, 1, 0.96f}, 12);
  // The band spans 278 to 342 from the top, which covers the full height of the counter row at 284
  // to 334.
  band->raycastTarget = false;
  Text* needs = TermLabelWith(band->object(), "Needs", RectSpec::Fill(3), "Store.NeedsLicense", licence, 26, Style::Red());
  needs->bold = true;

  auto* h = Wire<ProductUIHandler>(c);
  h->productDataSO = product;
  h->totalProductsInBoxText = c.perBox;
  h->addToCartBtn = c.add;
  h->plusBtn = c.plus;
  h->minusBtn = c.minus;
  h->normalSprite = Style::kAddOn;
  h->noLicenseSprite = Style::kAddLocked;
  // Ownership is not tested here: each product card gets a veil, and the handler receives it
  // together with both button sprites.
  h->lockedMark = veil->object();
  return h;
}

FurnitureUIHandler* BuildFurnitureCard(Object* grid, const std::shared_ptr<FurnitureDataSO>& furniture) {
  CardParts c = BuildCard(grid, "Furniture_" + std::string(EnumName(furniture->furnitureType)));
  auto* h = Wire<FurnitureUIHandler>(c);
  h->furnitureDataSO = furniture;
  h->totalProductsInBox = c.perBox;
  // The storage type comes from the catalogue's storage table, not from the furniture record.
  // Without an entry there the label keeps the blank text from BuildCard.
  if (const FurnitureStorageInfo* info = SharedGameData::Instance().catalogue.FindStorage(furniture->furnitureType))
    c.storage->text = EnumName(info->storageType);
  return h;
}

void BuildLicenseRow(Object* list, const LicenseData& license, const LicenseOffer* offer) {
  engine::ui::Image* row = UIBuilder::Panel(list, "License_" + std::string(EnumName(license.licenseType)),
                                            RectSpec::At({0, 1}, {0, 0}, {600, 96}), Style::Card(), 18);
  // Repeats the panel's height of 96 for the layout; change both together.
  row->object()->AddComponent<engine::ui::LayoutElement>()->preferredHeight = 96;
  // The free licence counts as owned even if its record is not marked so, which gives it the green
  // stripe, the price 0 and the owned label.
  const bool owned = license.isOwned || license.licenseType == LicenseType::Free;
  UIBuilder::Panel(row->object(), "Status", RectSpec{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {16, 0}},
                   owned ? Style::Green() : Style::Red(), 0)
      ->raycastTarget = false;
  Text* name = UIBuilder::Label(row->object(), "Name", RectSpec{{0, 0}, {0.5f, 1}, {0, 0.5f}, {36, 0}, {-36, 0}},
                                license.licenseName, 32, Style::Ink(), TextAlignment::Left());
  name->bold = true;
  // The offer may be null; the row then shows level 1 and, further down, price 0.
  const int level = offer ? offer->requiredStoreLevel : 1;
  // The columns are fractions of the row's width: name up to 0.5, level to 0.72, price to 0.86,
  // ownership to 1. Neighbours share an edge, so a shifted edge has to be changed in both.
  TermLabelWith(row->object(), "Level", RectSpec{{0.5f, 0}, {0.72f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Store.ShopLevel",
                std::to_string(level), 28, Style::Soft());
  // Ownership goes before the offer: with an offer at 500, an owned licence shows "$0" and one not
  // owned "$500".
  const int price = owned ? 0 : (offer ? offer->licensePrice : 0);
  Text* priceText = UIBuilder::Label(row->object(), "Price", RectSpec{{0.72f, 0}, {0.86f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                     HelperStringFloat::Prefixed("$", std::to_string(price)), 30, Style::DeepTeal());
  priceText->bold = true;
  menu::TermLabel(row->object(), "Owned", RectSpec{{0.86f, 0}, {1, 1}, {0.5f, 0.5f}, {-16, 0}, {-16, 0}},
                  owned ? "Store.Owned" : "Store.NotOwned", 28, owned ? Style::Green() : Style::Red());
}

}  // namespace game::computer
