/*
 * Checks how the hub's objective panel and box content panel move and when their texts change.
 * Each test calls the hub, lets the world run for part or all of an animation, then reads
 * positions, scales and texts. The waits are part of the checks: a shorter or longer one would
 * look at a different stage of the movement.
 */
#include <gtest/gtest.h>

#include "store/StoreAlerts.h"
#include "store/StoreHubFixture.h"

namespace game::testing {
namespace {

using PanelsTest = StoreHubFixture;

float PanelX(MarketManager* hub) { return hub->objectiveRect->transform()->localPosition().x; }

TEST_F(PanelsTest, ObjectivePanelSlidesInWithItsTextsAndTheTickTakesItAway) {
  MakeHub(0, 0);
  Run(1.6f);  // the start of the store slides in its opening objective first
  // With animation on, the old panel slides out, the texts are swapped out of sight, and the panel
  // slides back in.
  hub->ShowObjectivePanel("Objective", "Open the store", true);
  EXPECT_TRUE(hub->objectivePanel->activeSelf());
  EXPECT_NE(hub->objectiveDescriptionText->text, "Open the store") << "texts change once the panel is tucked away";
  Run(1.6f);
  EXPECT_EQ(hub->objectiveHeader->text, "Objective");
  EXPECT_EQ(hub->objectiveDescriptionText->text, "Open the store");
  EXPECT_NEAR(PanelX(hub), hub->objPanelEndLocalPos.x, 0.5f);

  hub->StartCoroutine(hub->HideTickRotuine());
  Run(0.5f);
  // Half a second in, the text is already gone while the tick stands at full size; the panel and
  // the tick leave afterwards.
  EXPECT_EQ(hub->objectiveDescriptionText->text, "");
  EXPECT_NEAR(hub->objectivePanelTick->transform()->localScale().x, 1.0f, 1e-3f);
  Run(1.5f);
  EXPECT_NEAR(PanelX(hub), hub->objPanelStartLocalPos.x, 0.5f);
  EXPECT_NEAR(hub->objectivePanelTick->transform()->localScale().x, 0.0f, 1e-3f);
}

TEST_F(PanelsTest, ObjectivePanelWithoutTextOrAnimation) {
  MakeHub(0, 0);
  Run(1.6f);  // the start of the store slides in its opening objective first
  hub->ShowHiddenObjectivePanel("Day 2", "Serve customers");
  Run(0.6f);
  EXPECT_NEAR(PanelX(hub), hub->objPanelEndLocalPos.x, 0.5f);
  // Without animation the texts are set within the call, so no Run is needed before the check.
  hub->ShowObjectivePanel("New", "Texts only", false);
  EXPECT_EQ(hub->objectiveDescriptionText->text, "Texts only");
  hub->ShowObjectivePanel("New", "", true);
  Run(0.2f);
  EXPECT_NEAR(PanelX(hub), hub->objPanelStartLocalPos.x, 0.5f) << "an empty objective tucks the panel away";
}

TEST_F(PanelsTest, BoxContentPanelShowsNameAndCountAndPopsIn) {
  MakeHub(0, 0);
  hub->SetDBoxContent("dog_food", "Dog Food", 8);
  EXPECT_EQ(hub->dBoxContentImage->sprite, "dog_food");
  EXPECT_EQ(hub->dBoxContentName->text, "Dog Food");
  EXPECT_EQ(hub->dBoxContentName->color, StoreAlerts::kSuccess);
  EXPECT_EQ(hub->dBoxContentCount->text, "Count : 8");
  EXPECT_EQ(hub->dBoxContentCount->color, engine::Color::White());

  hub->DBoXContentStatus(true);
  EXPECT_TRUE(hub->dBoxContentPanel->activeSelf());
  // Looks in the middle of the pop: the scale is still below 1 after 0.1 seconds and has reached
  // it by 0.5. Hiding has no such animation and takes effect at once.
  Run(0.1f);
  EXPECT_LT(hub->dBoxContentPanel->transform()->localScale().x, 1.0f);
  Run(0.4f);
  EXPECT_NEAR(hub->dBoxContentPanel->transform()->localScale().x, 1.0f, 1e-3f);
  hub->DBoXContentStatus(false);
  EXPECT_FALSE(hub->dBoxContentPanel->activeSelf());
}

}  // namespace
}  // namespace game::testing
