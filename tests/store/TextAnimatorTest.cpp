/*
 * Checks the typewriter effect that reveals a label's text bit by bit once its object is
 * activated. Make prepares an inactive label, the test activates it, and Run steps 0.02 s frames
 * while the visible part grows.
 */
#include "store/TextAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "support/Stepping.h"

namespace game {
namespace {

class TextAnimatorTest : public ::testing::Test {
 protected:
  // An inactive text object with an animator, activated by the test.
  TextAnimator* Make(const std::string& text, float speed) {
    engine::Object* o = world.CreateObject("Typed");
    // Activation starts the reveal, so text and speed have to be in place first.
    o->SetActive(false);
    label = o->AddComponent<engine::ui::Text>();
    label->text = text;
    auto* a = o->AddComponent<TextAnimator>();
    a->textToAnimate = label;
    a->textAnimSpeed = speed;
    return a;
  }
  void Run(float seconds) { engine::testing::StepSeconds(world, seconds, 0.02f); }
  engine::World world;
  engine::ui::Text* label = nullptr;
};

TEST_F(TextAnimatorTest, RevealsCharactersAtTheGivenSpeed) {
  TextAnimator* a = Make("Hello", 10);  // 0.5 s in all
  a->object()->SetActive(true);
  EXPECT_EQ(label->text, "");
  Run(0.25f);
  // 0.25 s at 10 characters a second is 2.5, so either 2 or 3 may show, depending on the frame.
  EXPECT_GE(label->text.size(), 2u);
  EXPECT_LE(label->text.size(), 3u);
  // Searching backwards from position 0 matches only at the start, so this tests for a prefix.
  EXPECT_EQ(std::string("Hello").rfind(label->text, 0), 0u);
  Run(0.4f);
  EXPECT_EQ(label->text, "Hello");
}

TEST_F(TextAnimatorTest, SpeedOfZeroOrLessShowsTheTextAtOnce) {
  for (float speed : {0.0f, -5.0f}) {
    TextAnimator* a = Make("Welcome to the shop", speed);
    a->object()->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(label->text, "Welcome to the shop") << speed;
  }
}

TEST_F(TextAnimatorTest, DisablingMidwayKeepsTheWholeTextForTheNextTime) {
  TextAnimator* a = Make("Open the store", 10);
  a->object()->SetActive(true);
  // About 3 of 14 characters show here. Disabling must put the whole text back, or the next
  // activation would start from the cut one.
  Run(0.3f);
  a->object()->SetActive(false);
  EXPECT_EQ(label->text, "Open the store");
  a->object()->SetActive(true);
  Run(2.0f);
  EXPECT_EQ(label->text, "Open the store");
}

TEST(TextAnimatorPrefixTest, TagsAreWholeAndCountAsNoCharacters) {
  const std::string text = "<color=#FF0000>Día</color> 1";
  // D, í, a, the space and 1 make five; í takes two bytes in UTF-8 but counts once.
  EXPECT_EQ(TextAnimator::VisibleLength(text), 5);
  EXPECT_EQ(TextAnimator::Prefix(text, 0), "<color=#FF0000>");
  EXPECT_EQ(TextAnimator::Prefix(text, 2), "<color=#FF0000>Dí");
  EXPECT_EQ(TextAnimator::Prefix(text, 3), "<color=#FF0000>Día</color>");
  EXPECT_EQ(TextAnimator::Prefix(text, 5), text);
  // A lone angle bracket opens no tag and counts as a character.
  EXPECT_EQ(TextAnimator::Prefix("a < b", 3), "a <");
}

}  // namespace
}  // namespace game
