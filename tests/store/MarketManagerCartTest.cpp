// The ordering computer's cart on the store hub, acted on through the cards, the rows and
// the hub's buttons as the player uses them.
#include <gtest/gtest.h>

#include "delivery/OrderingFixture.h"
#include "engine/ui/Text.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/CartHandler.h"
#include "store/ProductUIHandler.h"
#include "store/StoreAlerts.h"
#include "store/UIManager.h"

namespace game::testing {
namespace {

// Adds to the ordering fixture what the cart tests share: the box kinds that can be delivered,
// product cards, and short ways to look at a row or an alert.
class CartTest : public OrderingFixture {
 protected:
  void SetUp() override {
    OrderingFixture::SetUp();
    // The store comes from the base SetUp, so that has to run first. A purchase with a line of a
    // kind missing from this set is refused, so tests that buy other kinds must add them.
    store->templates = {DeliveryBoxType::DogFood, DeliveryBoxType::PetFood};
  }
  // The card learns its lock state from a one-entry licence list that carries the product's own
  // licence type, so `owned` alone decides whether it can be ordered. A test that needs another
  // licence must set it on the product before calling this.
  ProductUIHandler* Card(const std::shared_ptr<ProductDataSO>& product, bool owned = true) {
    auto* card = world.CreateObject("Card")->AddComponent<ProductUIHandler>();
    card->productDataSO = product;
    card->CheckOwnedStatus({{"Licence", product->licenseType, owned}});
    return card;
  }
  void ExpectAlert(const std::string& text, const engine::Color& colour) {
    EXPECT_EQ(hub->alertMessageText->text, text);
    EXPECT_EQ(hub->alertMessageText->color, colour);
  }
  // Takes the position in the list, not the number shown on the row; the two drift apart once a
  // row has left. A position past the end throws and so fails the test.
  CartHandler* Row(size_t i) { return hub->cartList.at(i).get(); }
  FakeStorePartners* partners = nullptr;
};

TEST_F(CartTest, AddingAKindAgainAddsOneBoxToItsRowWhateverTheCounterSays) {
  // The first number is the player's cash, the second the energy.
  MakeHub(500, 10);
  ProductUIHandler* food = Card(Product(Product_Type::DP_2, 1.5f, 12));
  food->OnClickBoxAmount(-1);
  EXPECT_EQ(food->currentBoxAmount, 1) << "minus at one box stays at one";
  food->OnClickBoxAmount(+2);
  // One box is 12 x 1.50 = 18 dollars, so three boxes come to 54.
  EXPECT_FLOAT_EQ(food->currentBillAmount, 54);
  food->OnClickAddToCart();
  food->OnClickAddToCart();
  ASSERT_EQ(hub->cartList.size(), 1u);
  // The first tap adds the counter's three boxes, the second finds the row there and adds one: 3 +
  // 1 = 4 boxes, or 4 x 18 = 72 dollars.
  EXPECT_EQ(Row(0)->dBoxSO->boxCount, 4);
  EXPECT_EQ(Row(0)->quanity->text, "4");
  EXPECT_EQ(Row(0)->price->text, "$72.00");
  EXPECT_FLOAT_EQ(hub->totalBillAmount, 72);
  EXPECT_TRUE(hub->discountButton->interactable);
}

TEST_F(CartTest, BillTextsRoundTheDiscountAndTheFullPriceDownToWholeDollars) {
  struct Case {
    float unit;
    int perBox;
    int boxes;
    const char* total;
    float discount;
    const char* fullPrice;
  };
  // The discounted price is 80 percent, cut down to whole dollars: 72 x 0.8 = 57.6 gives 57, and
  // 10.80 x 0.8 = 8.64 gives 8.
  const Case cases[] = {{49.99f, 1, 1, "$49.99", 39, "$49"},  // 39.992 shown as $39
                        {1.2f, 12, 5, "$72.00", 57, "$72"},   // 1.2 x 12 x 5 is 72, not 71.99
                        {0.9f, 12, 1, "$10.80", 8, "$10"},
                        {12.5f, 1, 1, "$12.50", 10, "$12"}};
  MakeHub(500, 10);
  for (const Case& c : cases) {
    // Empties the cart of the case before, so that each total stands for one line.
    hub->OnClickClearCart();
    auto line = Line(Product(Product_Type::DP_2, c.unit, c.perBox), c.boxes);
    hub->AddProductToList(line);
    EXPECT_EQ(hub->totalBillTextList.front()->text, c.total) << c.unit;
    EXPECT_FLOAT_EQ(hub->discountBillAmount, c.discount) << c.unit;
    EXPECT_EQ(hub->discountBillText->text, "$" + std::to_string(static_cast<int>(c.discount))) << c.unit;
    EXPECT_EQ(hub->beforeDiscountText->text, c.fullPrice) << c.unit;
  }
}

TEST_F(CartTest, BuyingChargesWholeDollarsBooksTheExactTotalAndSchedulesTheLines) {
  MakeHub(100, 10);
  partners = world.CreateObject("Partners")->AddComponent<FakeStorePartners>();
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 49.99f, 1), 1));
  // Two boxes of two items at 0.50 add 2.00, which brings the bill to 51.99.
  hub->AddProductToList(Line(Product(Product_Type::DP_3, 0.5f, 2, 3, 2, DeliveryBoxType::PetFood), 2));
  hub->OnClickBuyCart();
  // The player pays 51, the total without its cents, while the supply cost and the spending record
  // get the full 51.99.
  EXPECT_FLOAT_EQ(hub->playerCash, 100 - 51);
  EXPECT_FLOAT_EQ(hub->supplyCostValue, 51.99f);
  EXPECT_FLOAT_EQ(record().totalSpentCash, 51.99f);
  EXPECT_NE(ReadStoreFile().find("51.99"), std::string::npos) << "the all-time spending is saved";
  ExpectAlert(Term(StoreAlerts::kItemsBought), StoreAlerts::kSuccess);
  EXPECT_TRUE(hub->cartList.empty());
  ASSERT_EQ(Pending().pendingDeliveriesList.size(), 2u);
  EXPECT_EQ(Pending().pendingDeliveriesList[1].productType, Product_Type::DP_3);
  // The cash challenge counts the whole dollars paid and the box challenge counts boxes, 1 + 2 =
  // 3, not lines. Furniture is reported even at 0. Comparing the lists also fixes the order of the
  // reports.
  const std::vector<std::pair<HubChallenge, int>> expected = {{HubChallenge::SpendCash, 51},
                                                              {HubChallenge::BuyProductBox, 3},
                                                              {HubChallenge::BuyFurnitureBox, 0}};
  EXPECT_EQ(partners->challenges, expected);
  // The two scheduled lines arrive as three separate boxes.
  EXPECT_GT(RunUntil([&] { return Delivered().deliveredBoxesList.size() == 3; }), 0);
}

TEST_F(CartTest, TooLittleCashShowsTheLowCashPanelOncePerOpeningThenTheAlert) {
  // Half a dollar short of the 49 that a bill of 49.99 charges.
  MakeHub(48.5f, 10);
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 49.99f, 1), 1));
  hub->OnClickBuyCart();
  EXPECT_TRUE(hub->cartLowCashPanel->activeSelf());
  EXPECT_TRUE(hub->isLowCashCartPanelShown);
  // Hiding the panel leaves the flag set, and so the next refusal goes to the alert instead.
  hub->HideCartLowCashPanel();
  hub->OnClickBuyCart();
  EXPECT_FALSE(hub->cartLowCashPanel->activeSelf());
  ExpectAlert(Term(StoreAlerts::kNeedCash), StoreAlerts::kRefusal);
  EXPECT_FLOAT_EQ(hub->playerCash, 48.5f);
  EXPECT_EQ(hub->cartList.size(), 1u);
  EXPECT_TRUE(Pending().pendingDeliveriesList.empty());

  hub->UpdatePlayerCash(0.5f, false);  // $49.00 buys a bill of $49.99: the cents are not charged
  hub->OnClickBuyCart();
  EXPECT_FLOAT_EQ(hub->playerCash, 0);
  EXPECT_TRUE(hub->cartList.empty());
}

TEST_F(CartTest, AnEmptyCartIsRefused) {
  MakeHub(100, 10);
  hub->OnClickBuyCart();
  ExpectAlert(Term(StoreAlerts::kEmptyCart), StoreAlerts::kRefusal);
  EXPECT_FLOAT_EQ(hub->playerCash, 100);
}

TEST_F(CartTest, TheAdvertBuysAtTheDiscountedPriceWhichIsAlsoWhatIsBooked) {
  // 45 lies between the discounted price of 39 and the full charge of 49, so this purchase works
  // only through the advert.
  MakeHub(45, 10);
  auto* ads = world.CreateObject("Ads")->AddComponent<FakeAds>();
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 49.99f, 1), 1));
  hub->WatchAdForCartDiscount();
  EXPECT_EQ(ads->rewardedShown, 1);
  EXPECT_FLOAT_EQ(hub->playerCash, 45 - 39);
  EXPECT_FLOAT_EQ(hub->supplyCostValue, 39);
  EXPECT_FLOAT_EQ(record().totalSpentCash, 39);

  // Just 6 dollars are left, too little for another 39. The price is checked before the advert is
  // shown, so the player does not watch one for nothing.
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 49.99f, 1), 1));
  hub->WatchAdForCartDiscount();
  EXPECT_EQ(ads->rewardedShown, 1) << "no advert when even the discounted price is too much";
  ExpectAlert(Term(StoreAlerts::kNeedCash), StoreAlerts::kRefusal);
}

TEST_F(CartTest, ARowLeavesOnceByItsOwnIdentityAndTheOthersKeepTheirNumbers) {
  MakeHub(500, 10);
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 1, 1), 1));
  hub->AddProductToList(Line(Product(Product_Type::DP_3, 1, 1), 1));
  hub->AddProductToList(Line(Product(Product_Type::DP_6, 1, 1), 1));
  Run(0.05f);
  // Kept as a pointer, because once this row has left the list Row(1) means the one after it.
  CartHandler* second = Row(1);
  second->OnClickClear();
  second->OnClickClear();  // a second tap while it shrinks
  // A late plus on a leaving row must neither bring it back nor change the total.
  second->OnClickChangeQuanitity(+1);
  // The row leaves the list at the first tap, before its shrinking is over, so it cannot be bought
  // in the meantime.
  ASSERT_EQ(hub->cartList.size(), 2u);
  EXPECT_EQ(Row(0)->dBoxSO->productData->productType, Product_Type::DP_2);
  EXPECT_EQ(Row(1)->dBoxSO->productData->productType, Product_Type::DP_6);
  EXPECT_FLOAT_EQ(hub->totalBillAmount, 2) << "the leaving row no longer counts";
  Run(0.5f);
  EXPECT_EQ(Row(0)->indexText->text, "1");
  EXPECT_EQ(Row(1)->indexText->text, "3") << "rows are not renumbered";

  Row(0)->OnClickChangeQuanitity(-1);  // down to no box: the row goes
  Run(0.5f);
  ASSERT_EQ(hub->cartList.size(), 1u);
  EXPECT_EQ(Row(0)->dBoxSO->productData->productType, Product_Type::DP_6);
}

TEST_F(CartTest, ALockedCardCannotBeOrdered) {
  MakeHub(500, 10);
  auto product = Product(Product_Type::DP_1, 3, 8);
  // Set before the card is made, since Card copies the product's licence type into the list it
  // checks.
  product->licenseType = LicenseType::License_1;
  ProductUIHandler* card = Card(product, false);
  EXPECT_TRUE(card->IsLocked());
  // While locked, both buttons do nothing: the counter stays at one and no row appears.
  card->OnClickBoxAmount(+1);
  card->OnClickAddToCart();
  EXPECT_TRUE(hub->cartList.empty());
  EXPECT_EQ(card->currentBoxAmount, 1);
  // The same card unlocks in place. The entry's name differs from the one used in Card, so the
  // licence type is what counts.
  card->CheckOwnedStatus({{"Grooming", LicenseType::License_1, true}});
  card->OnClickAddToCart();
  EXPECT_EQ(hub->cartList.size(), 1u);
}

// Mend: a line whose box kind has no template would be paid for and never come.
TEST_F(CartTest, ALineWithoutABoxTemplateRefusesTheWholePurchase) {
  MakeHub(500, 10);
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 1, 1), 1));
  // No template exists for this kind, while the line above could be delivered on its own.
  hub->AddProductToList(Line(Product(Product_Type::DP_3, 1, 1, 3, 2, DeliveryBoxType::FishFood), 1));
  hub->OnClickBuyCart();
  ExpectAlert(Term(StoreAlerts::kCannotDeliver), StoreAlerts::kRefusal);
  // The lines have to be checked before anything is charged, booked or scheduled; otherwise the
  // good line would already be paid for when the other is refused.
  EXPECT_FLOAT_EQ(hub->playerCash, 500);
  EXPECT_FLOAT_EQ(hub->supplyCostValue, 0);
  EXPECT_TRUE(Pending().pendingDeliveriesList.empty());
  EXPECT_EQ(hub->cartList.size(), 2u) << "the cart stays for the player to change";
}

TEST_F(CartTest, OpeningTheComputerHoldsThePlayerAndClosingItEmptiesTheCart) {
  MakeHub(500, 10);
  // Handed to the hub before the store opens, because opening is what takes away the player's
  // ability to interact.
  hub->playerInteractionHandler = world.CreateObject("Player")->AddComponent<PlayerInteractionHanlder>();
  hub->OnClickOpenStore();
  EXPECT_TRUE(UIManager::instance->IsStoreUIOpen());
  EXPECT_FALSE(hub->playerInteractionHandler->canInteract);
  hub->AddProductToList(Line(Product(Product_Type::DP_2, 1, 1), 1));
  hub->OnClickCloseStore();
  EXPECT_FALSE(UIManager::instance->IsStoreUIOpen());
  EXPECT_TRUE(hub->playerInteractionHandler->canInteract);
  EXPECT_TRUE(hub->cartList.empty());
  EXPECT_FLOAT_EQ(hub->totalBillAmount, 0);
  // With an empty cart there is nothing to discount, so the button goes dead along with the total.
  EXPECT_FALSE(hub->discountButton->interactable);
}

// Buying furniture completes the objective if furniture is what it asks for. Otherwise a routine
// is started, with the value 2, just when the store is open and its racks hold nothing; with stock
// or a closed store nothing happens.
TEST_F(CartTest, APurchaseMovesTheObjectivesOn) {
  struct Case {
    const char* name;
    bool furnitureObjective;
    bool open;
    int stock;
    int completed;
    std::vector<float> routines;
  };
  const Case cases[] = {{"furniture objective", true, true, 0, 1, {}},
                        {"open with empty shelves", false, true, 0, 0, {2.0f}},
                        {"open and stocked", false, true, 5, 0, {}},
                        {"closed", false, false, 0, 0, {}}};
  // Enough for the four racks at 120 each, 480 in all, so no case fails for lack of cash.
  MakeHub(5000, 10);
  auto rack = std::make_shared<FurnitureDataSO>();
  rack->furnitureType = FurnitureType::Rack;
  rack->deliveryBoxType = DeliveryBoxType::FurnitureDeliveryBox;
  rack->costPrice = 120;
  // Without this template the purchase would be refused and no objective could move.
  store->templates.insert(DeliveryBoxType::FurnitureDeliveryBox);
  for (const Case& c : cases) {
    FakeStorePartners* p = world.CreateObject("Partners")->AddComponent<FakeStorePartners>();
    // The partners of earlier cases stay in the world, so the hub is pointed at the new one, whose
    // counts start from nothing.
    hub->objectiveManager = p;
    p->objectiveIsFurniture = c.furnitureObjective;
    store->open = c.open;
    store->productsInRacks = c.stock;
    auto line = std::make_shared<DeliveryBoxDataSO>();
    line->furnitureData = rack;
    line->boxCount = 1;
    line->productsAmount = 1;
    hub->AddProductToList(line);
    hub->OnClickBuyCart();
    EXPECT_EQ(p->objectivesCompleted, c.completed) << c.name;
    EXPECT_EQ(p->objectiveRoutines, c.routines) << c.name;
    EXPECT_FALSE(hub->ifDoingTask) << c.name << ": the flag is used up by the purchase";
  }
}

// Sets up delivered boxes for the button that discards empty ones for 10 energy.
class DiscardBoxesTest : public CartTest {
 protected:
  // A delivered box in the store and its record; `empty` when its items were taken out.
  engine::Object* Box(const std::string& id, bool empty, bool recorded = true) {
    // The id ties together the box in the store, the mark that it is empty and its delivery
    // record. Leaving out the record gives a box that the saved deliveries do not know.
    engine::Object* box = world.CreateObject("Box" + id);
    store->boxes.push_back({box, id});
    if (empty) store->emptyIds.insert(id);
    if (recorded) Delivered().deliveredBoxesList.push_back(DeliverdBox{id});
    return box;
  }
};

TEST_F(DiscardBoxesTest, TooLittleEnergyIsRefused) {
  // One less than the 10 that discarding costs, so the refusal must leave both the energy and the
  // box alone.
  MakeHub(100, 9);
  Box("a", true);
  hub->RemoveAllEmptyBoxes();
  ExpectAlert(Term(StoreAlerts::kNeedEnergy), StoreAlerts::kRefusal);
  EXPECT_TRUE(hub->cartLowEnergyPanel->activeSelf());
  EXPECT_EQ(hub->playerEnergy, 9);
  EXPECT_EQ(store->boxes.size(), 1u);
}

TEST_F(DiscardBoxesTest, NoEmptyBoxStillCostsTheEnergy) {
  MakeHub(100, 30);
  Box("a", false);
  hub->RemoveAllEmptyBoxes();
  // 30 - 10 = 20: the energy is taken although no box turns out to be empty.
  EXPECT_EQ(hub->playerEnergy, 20);
  ExpectAlert(Term(StoreAlerts::kNoEmptyBoxTerm), StoreAlerts::kNoEmptyBox);
  EXPECT_EQ(store->boxes.size(), 1u);
}

// Mend: the empty box in the player's hands stays, so the hands never hold a box that is gone.
TEST_F(DiscardBoxesTest, EmptyRecordedBoxesGoButNotTheCarriedOneNorOnesWithoutARecord) {
  MakeHub(100, 30);
  Box("full", false);
  Box("empty1", true);
  engine::Object* carried = Box("carried", true);
  Box("unrecorded", true, false);
  Box("empty2", true);
  auto* inventory = world.CreateObject("PlayerBag")->AddComponent<Inventory>();
  // The carried box is recognised by its object, so this must be the very one that stands in the
  // store's list.
  inventory->_currentBox = carried;
  hub->playerInventory = inventory;
  // Opened first, so that the check further down can see the discarding close it.
  hub->OnClickOpenStore();
  hub->RemoveAllEmptyBoxes();
  // Four boxes are empty, but the carried one and the one without a record stay, which leaves two.
  ExpectAlert("2 " + Term(StoreAlerts::kEmptyBoxDiscarded), StoreAlerts::kSuccess);
  std::vector<std::string> left;
  for (const auto& [box, id] : store->boxes) left.push_back(id);
  EXPECT_EQ(left, (std::vector<std::string>{"full", "carried", "unrecorded"}));
  std::vector<std::string> recorded;
  for (const DeliverdBox& b : Delivered().deliveredBoxesList) recorded.push_back(b.UniqueId);
  EXPECT_EQ(recorded, (std::vector<std::string>{"full", "carried"}));
  // Reads the saved file back, since a change made just in memory would bring the discarded boxes
  // back on the next load.
  EXPECT_EQ(ReadFile("DeliveredBoxes").find("empty1"), std::string::npos);
  EXPECT_NE(ReadFile("DeliveredBoxes").find("carried"), std::string::npos);
  EXPECT_FALSE(UIManager::instance->IsStoreUIOpen()) << "the screen closes";
  // A few more frames, so that a removal carried out late would show as well.
  Run(0.05f);
  EXPECT_TRUE(carried->activeSelf());
}

}  // namespace
}  // namespace game::testing
