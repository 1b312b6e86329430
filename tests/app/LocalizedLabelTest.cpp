/*
 * Follows a label's text through language switches: while shown, while hidden, after its object is
 * destroyed, and with arguments filled in. LocalizedLabel writes into the Text on the same object
 * and listens to the shared Localization. That language setting is common to all tests, so they
 * choose a language first and the fixture returns to English at the end.
 */
#include "app/LocalizedLabel.h"

#include "app/ShellFixture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

class LocalizedLabelTest : public ShellFixture {
 protected:
  void TearDown() override {
    engine::Localization::Shared().SetLanguage("en");
    ShellFixture::TearDown();
  }
};

TEST_F(LocalizedLabelTest, ShowsTheTermAndFollowsALanguageSwitch) {
  auto& loc = engine::Localization::Shared();
  loc.SetLanguage("en");
  engine::Object* o = world->CreateObject("Label");
  auto* text = o->AddComponent<engine::ui::Text>();
  auto* label = o->AddComponent<LocalizedLabel>();
  label->SetTerm("Common.Cancel");
  EXPECT_EQ(text->text, "Cancel");
  loc.SetLanguage("de");
  EXPECT_EQ(text->text, "Abbrechen");

  // Hidden labels stop listening and catch up when shown again.
  o->SetActive(false);
  loc.SetLanguage("en");
  EXPECT_EQ(text->text, "Abbrechen");
  o->SetActive(true);
  EXPECT_EQ(text->text, "Cancel");
}

TEST_F(LocalizedLabelTest, DestroyedLabelIsNotCalledOnALanguageSwitch) {
  auto& loc = engine::Localization::Shared();
  loc.SetLanguage("en");
  engine::Object* o = world->CreateObject("Label");
  o->AddComponent<engine::ui::Text>();
  o->AddComponent<LocalizedLabel>()->SetTerm("Common.Ok");
  // Counted while the label is already listening, so its removal has to lower the number by
  // exactly one.
  const int listeners = loc.onLanguageChanged.count();
  world->Destroy(o);
  // The step gives the world the chance to carry out the destruction before the listeners are
  // counted again.
  Step();
  EXPECT_EQ(loc.onLanguageChanged.count(), listeners - 1);
  loc.SetLanguage("fr");  // must not reach the freed label
}

TEST_F(LocalizedLabelTest, ArgumentsAreFilledInAndTranslatedTermArgumentsFollowALanguageSwitch) {
  auto& loc = engine::Localization::Shared();
  loc.SetLanguage("en");
  engine::Object* o = world->CreateObject("Labels");
  auto* count = world->CreateObject("Count", o)->AddComponent<engine::ui::Text>();
  auto* day = world->CreateObject("Day", o)->AddComponent<engine::ui::Text>();
  auto* countLabel = count->object()->AddComponent<LocalizedLabel>();
  auto* dayLabel = day->object()->AddComponent<LocalizedLabel>();
  countLabel->SetTerm("DBox.Count", {12});
  // The pattern mixes a term, looked up again for each language, with a plain number: "Day" and 3
  // give "Day 3", and after the switch just the first part changes.
  dayLabel->SetPattern("{0} {1}", {engine::TextArg::Term("Screen.DayText"), 3});
  EXPECT_EQ(count->text, "Count : 12");
  EXPECT_EQ(day->text, "Day 3");
  loc.SetLanguage("de");
  EXPECT_EQ(count->text, loc.Format("DBox.Count", {12}));
  // Guards the line above, which would also hold if the German text were the same as the English
  // one.
  EXPECT_NE(count->text, "Count : 12");
  EXPECT_EQ(day->text, loc.Get("Screen.DayText") + " 3");
  // Plain arguments are not listed: the 3 is missing here because it is no term.
  EXPECT_EQ(dayLabel->Terms(), std::vector<std::string>{"Screen.DayText"});
  dayLabel->SetTerm("Common.Cancel");
  EXPECT_EQ(day->text, "Abbrechen") << "a term again after a pattern";
}

}  // namespace
}  // namespace game::testing
