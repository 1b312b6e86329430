// The tutorial hands of the change panel and the card keypad: where they point while the
// player gives change or types an amount.
#include <gtest/gtest.h>

#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {
namespace {

// The returned component belongs to the object made in the world, so callers keep a plain pointer
// and do not delete it.
engine::ui::RectTransform* Rect(engine::World& world, const std::string& name, engine::Vector3 at) {
  engine::Object* o = world.CreateObject(name);
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  o->transform()->SetPosition(at);
  return rt;
}

// Builds a cash hand with ten money buttons in rising order, then confirm at index 10 and undo at
// index 11. Each test gets a fresh world, so no given change carries over.
class CashHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hand = world.CreateObject("CashHand")->AddComponent<PayWithCashTutorial>();
    hand->handRect = Rect(world, "Hand", {});
    hand->greenRectangle = Rect(world, "Green", {});
    float x = 0;
    // x grows before each use, so no two buttons share a place: the first stands at 200 and
    // confirm, the eleventh, at 2200.
    for (int32_t v : {1, 5, 10, 20, 50, 100, 500, 1000, 2000, 5000, PayWithCashTutorial::okButtonValue,
                      PayWithCashTutorial::backButtonValue})
      hand->buttonsList.push_back({v, Rect(world, std::to_string(v), {x += 200, 100, 0})});
  }
  engine::World world;
  PayWithCashTutorial* hand = nullptr;
};

// Follows 165 down to nothing: 100 leaves 65, 50 leaves 15, 10 leaves 5, and 5 leaves 0. At each
// step the hand picks the largest button value that still fits the rest.
TEST_F(CashHandTest, PointsAtTheLargestFittingNoteThenConfirm) {
  hand->ShowStartHand(165);
  EXPECT_TRUE(hand->handRect->object()->activeSelf());
  EXPECT_TRUE(hand->greenRectangle->object()->activeSelf());
  EXPECT_EQ(hand->pointedValue(), 100);
  hand->OnUserGiveChange(100);
  EXPECT_EQ(hand->pointedValue(), 50);
  hand->OnUserGiveChange(50);
  EXPECT_EQ(hand->pointedValue(), 10);
  hand->OnUserGiveChange(10);
  EXPECT_EQ(hand->pointedValue(), 5);
  hand->OnUserGiveChange(5);
  EXPECT_EQ(hand->pointedValue(), PayWithCashTutorial::okButtonValue);
  // The hand sits beside the button it points at.
  const engine::Vector3 ok = hand->buttonsList[10].button->transform()->position();
  // With confirm at x 2200 the hand has to stand at 2093.
  EXPECT_FLOAT_EQ(hand->handRect->transform()->position().x, ok.x - 107);
}

TEST_F(CashHandTest, TooMuchPointsAtUndoAndClearingStartsAgain) {
  hand->ShowStartHand(65);
  // 100 against 65 owed is 35 too much, and no further note can mend that.
  hand->OnUserGiveChange(100);
  EXPECT_EQ(hand->pointedValue(), PayWithCashTutorial::backButtonValue);
  hand->OnUserReverseChange(100);
  EXPECT_EQ(hand->pointedValue(), 50);
  hand->OnUserReverseChange(500);  // never below nothing given
  EXPECT_EQ(hand->givenChangeAmount, 0);
  // After 50 of the 65 the hand would point at 10. Seeing 50 again after the clear shows that the
  // given sum went back to 0 while the amount owed was kept.
  hand->OnUserGiveChange(50);
  hand->OnUserClearCashChange();
  EXPECT_EQ(hand->pointedValue(), 50);
  hand->ResetData();
  EXPECT_FALSE(hand->handRect->object()->activeSelf());
  EXPECT_FALSE(hand->greenRectangle->object()->activeSelf());
}

// With nothing left to give no note fits, so the hand goes straight to confirm. Clearing changes
// nothing, because the amount owed is still 0.
TEST_F(CashHandTest, NothingOwedPointsAtConfirm) {
  hand->ShowStartHand(0);
  EXPECT_EQ(hand->pointedValue(), PayWithCashTutorial::okButtonValue);
  hand->OnUserClearCashChange();
  EXPECT_EQ(hand->pointedValue(), PayWithCashTutorial::okButtonValue);
}

// Sets up the card hand with the keypad's buttons, found by their key text; "remove" and "ok" are
// the two keys that add no character.
class CardHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hand = world.CreateObject("CardHand")->AddComponent<PayWithCardTutorial>();
    hand->handRect = Rect(world, "Hand", {});
    float x = 0;
    for (const char* k : {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "remove", "ok"})
      hand->buttonsList.push_back({k, Rect(world, k, {x += 150, 300, 0})});
  }
  // Types keys one by one as the keypad does.
  void Type(const std::string& keys) {
    // OnUserInput receives one key at a time, so "2." becomes two calls and the hand moves on
    // after each.
    for (char c : keys) hand->OnUserInput(std::string(1, c));
  }
  engine::World world;
  PayWithCardTutorial* hand = nullptr;
};

TEST_F(CardHandTest, SpellsTheBillKeyByKey) {
  hand->ShowStartHand("12.5");
  EXPECT_EQ(hand->pointedKey(), "1");
  Type("1");
  EXPECT_EQ(hand->pointedKey(), "2");
  Type("2.");
  EXPECT_EQ(hand->pointedKey(), "5");
  Type("5");
  EXPECT_EQ(hand->pointedKey(), "ok");
  Type("0");  // 12.50 reads as the bill too
  EXPECT_EQ(hand->pointedKey(), "ok");
}

// Against 7.35 the 7 is right and the 9 stands where the point belongs. Typing 4 after it makes
// 794, so two deletions are needed before the hand asks for the point; after the first, 79 is
// still wrong.
TEST_F(CardHandTest, WrongKeyPointsAtDeleteUntilItIsGone) {
  hand->ShowStartHand("7.35");
  Type("79");
  EXPECT_EQ(hand->pointedKey(), "remove");
  Type("4");
  EXPECT_EQ(hand->pointedKey(), "remove");
  hand->OnRemoveUserinput();
  EXPECT_EQ(hand->pointedKey(), "remove");
  hand->OnRemoveUserinput();
  EXPECT_EQ(hand->pointedKey(), ".");
  // Deleting a right key asks for that key again.
  hand->OnRemoveUserinput();
  EXPECT_EQ(hand->pointedKey(), "7");
  // With the last right key deleted the position in the bill is back at its first character.
  EXPECT_EQ(hand->billStringIndex, 0);
  hand->OnRemoveUserinput();  // nothing left to delete
  EXPECT_EQ(hand->pointedKey(), "7");
  // Reset must drop the typed text as well as hide the hand, or the next bill would be compared
  // with leftover keys.
  hand->ResetData();
  EXPECT_FALSE(hand->handRect->object()->activeSelf());
  EXPECT_TRUE(hand->userInputString.empty());
}

}  // namespace
}  // namespace game
