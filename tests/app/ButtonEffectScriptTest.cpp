/*
 * Checks the effect that makes a button swell while it is held and play a sound when it is
 * clicked. Each test drives a real button on a canvas, either through pointer events for the size
 * or through Click for the sound, and steps frames before looking at the result. Sounds are read
 * from the audio records, which are cleared after the setup so that only the test's own clicks
 * count. The later tests cover buttons that are hidden, copied or left without their effect.
 */
#include "app/ButtonEffectScript.h"

#include "app/AudioManager.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"

namespace game::testing {
namespace {

using engine::ui::Button;
using engine::ui::RectSpec;
using engine::ui::UIBuilder;

class ButtonEffectScriptTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Clicks sound through the shared sound player, so it has to exist before a test clicks.
    MakeAudioManager(*world);
    canvas = UIBuilder::Canvas(*world, "Canvas");
    button = UIBuilder::TextButton(canvas, "Button", RectSpec::At({0.5f, 0.5f}, {0, 0}, {200, 80}), "Go",
                                   engine::Color::White());
    effect = button->object()->AddComponent<ButtonEffectScript>();
    Step();
    Audio().ClearRecords();
  }
  float Scale() const { return button->transform()->localScale().x; }
  // The background music shares the same records, so clips with the music prefix are left out.
  std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (const auto& name : Played())
      if (name.rfind("music_", 0) != 0) out.push_back(name);
    return out;
  }

  engine::Object* canvas = nullptr;
  Button* button = nullptr;
  ButtonEffectScript* effect = nullptr;
};

// With the time scale at 0 the animation can only advance on unscaled time. After 0.05 seconds the
// size is between 1 and 1.1, and by 0.15 it has arrived.
TEST_F(ButtonEffectScriptTest, SwellsWhilePressedAndSettlesOnReleaseEvenWhilePaused) {
  world->time().timeScale = 0;  // the pause panel's buttons must still react
  engine::ui::PointerEventData e;
  button->OnPointerDown(e);
  StepSeconds(0.05);
  EXPECT_GT(Scale(), 1.0f);
  EXPECT_LT(Scale(), 1.1f);
  StepSeconds(0.1);
  EXPECT_NEAR(Scale(), 1.1f, 1e-4);
  button->OnPointerUp(e);
  StepSeconds(0.15);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

// A hidden button gets no release here, so the effect itself has to return to rest size. Otherwise
// the button would come back still swollen.
TEST_F(ButtonEffectScriptTest, HidingAHeldButtonBringsItBackAtRestSize) {
  engine::ui::PointerEventData e;
  button->OnPointerDown(e);
  StepSeconds(0.2);
  button->object()->SetActive(false);
  button->object()->SetActive(true);
  StepSeconds(0.2);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(ButtonEffectScriptTest, ClickPlaysTheClipOfItsKind) {
  struct Case {
    PlaySound sound;
    const char* clip;  // null: silent
  };
  const Case cases[] = {{PlaySound::UIButton, "button_click"},
                        {PlaySound::CardButton, "card_key"},
                        {PlaySound::CashButton, "cash_note"},
                        {PlaySound::CoinButton, "coin"},
                        {PlaySound::None, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sound));
    // Each kind is judged on its own click, without the sounds of the kinds before it.
    Audio().ClearRecords();
    effect->playSound = c.sound;
    ASSERT_TRUE(button->Click());
    Step();
    const auto played = Effects();
    if (c.clip) {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_EQ(played[0], c.clip);
    } else {
      EXPECT_TRUE(played.empty());
    }
  }
}

// The close handler runs first and hides the button in the middle of the click. The effect's own
// handler must still be reached after that, and showing the button again must not attach it a
// second time.
TEST_F(ButtonEffectScriptTest, AClickThatHidesItsOwnButtonStillSounds) {
  Button* close = UIBuilder::TextButton(canvas, "Close", RectSpec::At({0.5f, 0.5f}, {0, 200}, {200, 80}), "X",
                                        engine::Color::White());
  // Bound before the effect, as a panel's content binds its close handler first.
  close->onClick.Subscribe([close] { close->object()->SetActive(false); });
  close->object()->AddComponent<ButtonEffectScript>();
  Step();
  Audio().ClearRecords();
  ASSERT_TRUE(close->Click());
  Step();
  EXPECT_EQ(Effects(), std::vector<std::string>{"button_click"});
  close->object()->SetActive(true);
  ASSERT_TRUE(close->Click());  // shown again: one sound per click, not two
  Step();
  // The records were not cleared between the clicks, so two means one sound for each.
  EXPECT_EQ(Effects().size(), 2u);
}

// The copy needs a click handler of its own. If it shared the original's, or had both, a click
// would sound twice or swell the wrong button.
TEST_F(ButtonEffectScriptTest, CopyOfALiveButtonClicksOnceAndLeavesTheOriginalAlone) {
  Button* copy = world->Instantiate(button, canvas->transform());
  ASSERT_NE(copy, nullptr);
  Step();
  Audio().ClearRecords();
  ASSERT_TRUE(copy->Click());
  StepSeconds(0.05);
  EXPECT_EQ(Effects().size(), 1u);
  EXPECT_NEAR(Scale(), 1.0f, 1e-6);  // the original did not swell
}

// The button keeps its click event after the effect is destroyed, so the effect must not be called
// through it any more. The click itself still succeeds, but silently.
TEST_F(ButtonEffectScriptTest, ButtonThatOutlivesItsEffectStillWorks) {
  world->Destroy(effect);
  Step();
  EXPECT_TRUE(button->Click());
  Step();
  EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace game::testing
