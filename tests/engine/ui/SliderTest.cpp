/*
 * Drives a slider that ranges from 1 to 10 and starts at 5, first through its setters and then
 * through pointer events. The fixture subscribes to the change event before a test body runs and
 * appends each reported value to a list. Tests compare that list with the slider's value, which
 * shows both what changed and what was announced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::ui;

namespace {

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    slider = UIBuilder::MakeSlider(canvas, "Price", RectSpec::At({0, 0}, {100, 100}, {400, 40}), 1, 10, 5, Color::White());
    slider->onValueChanged.Subscribe([this](float v) { seen.push_back(v); });
    Layout();
  }
  Slider* slider = nullptr;
  std::vector<float> seen;
};

TEST_F(SliderTest, ValueIsClampedToTheRange) {
  struct Case {
    float set, expected;
  };
  for (const Case& c : {Case{12, 10}, Case{-3, 1}, Case{7.25f, 7.25f}, Case{7.25f, 7.25f}}) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{10, 1, 7.25f}));  // setting 7.25 again changes nothing
}

TEST_F(SliderTest, ChangeEventRunsOnlyWhenTheValueMoves) {
  slider->SetValue(5);
  EXPECT_TRUE(seen.empty());
  // Moves the value from 5 to 6 silently, so 6.5 is later the only entry in the list.
  slider->SetValueWithoutNotify(6);
  EXPECT_TRUE(seen.empty());
  EXPECT_FLOAT_EQ(slider->value(), 6);
  slider->SetValue(6.5f);
  EXPECT_EQ(seen, (std::vector<float>{6.5f}));
}

TEST_F(SliderTest, NewBoundsClampTheValueAndTell) {
  slider->SetMaxValue(4);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->SetMinValue(2);
  slider->SetMaxValue(8);
  EXPECT_FLOAT_EQ(slider->value(), 4);  // still inside: unchanged, nothing told
  slider->SetMinValue(6);
  EXPECT_FLOAT_EQ(slider->value(), 6);
  // Bounds the wrong way round still hold the value between them.
  slider->SetMaxValue(3);
  // With minimum 6 and maximum 3 the value stays at 6, so no third event is sent.
  EXPECT_FLOAT_EQ(slider->value(), 6);
  EXPECT_EQ(seen, (std::vector<float>{4, 6}));
}

TEST_F(SliderTest, WholeNumbersRoundTheValue) {
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  // NaN fails every ordered comparison, so a plain clamp could let it through; the slider must
  // land on its minimum, 1.
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(SliderTest, PressAndDragPickTheValueUnderThePointer) {
  // The track runs from x = 100 to x = 500 (the handle area is the slider's rectangle).
  ui().PointerDown(0, {100 + 400 * 0.25f, 120});
  EXPECT_NEAR(slider->value(), 1 + 9 * 0.25f, 1e-3f);
  ui().PointerMove(0, {100 + 400 * 0.75f, 120});
  EXPECT_NEAR(slider->value(), 1 + 9 * 0.75f, 1e-3f);
  ui().PointerMove(0, {900, 120});  // past the end: the maximum
  EXPECT_FLOAT_EQ(slider->value(), 10);
  ui().PointerUp(0, {900, 120});
  // The press and the two moves give 3.25, 7.75 and 10, one event each; the release adds none.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  // The value is 4.6, which lies 0.4 of the way from 1 to 10. The anchors follow at once, but the
  // screen rectangle is read after a new layout.
  slider->SetValue(1 + 9 * 0.4f);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.4f, 1e-5f);
  EXPECT_NEAR(slider->handleRect->anchorMin.x, 0.4f, 1e-5f);
  Layout();
  EXPECT_NEAR(slider->handleRect->ScreenRect().center().x, 100 + 400 * 0.4f, 0.01f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
  slider->interactable = false;
  // This point is 95% along the track, so an active slider would jump to 9.55.
  ui().PointerDown(0, {480, 120});
  ui().PointerUp(0, {480, 120});
  EXPECT_FLOAT_EQ(slider->value(), 5);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
