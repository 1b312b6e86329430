/*
 * Drives text fields the way a player would, through taps, typed text and named keys, and checks
 * the stored text, the caret, the events and what is drawn. Pointer taps go through the UI system
 * and move the focus; the keyboard object then sends text and keys to the focused field, or key
 * presses to a listening panel when no field has the focus. Stored text and events are checked
 * right after the input, while the drawn text, caret and border are read after a stepped frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIKeyboard.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A price field and a name field side by side, as a panel would hold them.
class InputFieldTest : public UiFixture {
 protected:
  void SetUp() override {
    field = UIBuilder::MakeInputField(canvas, "Price", RectSpec::At({0, 0}, {100, 100}, {400, 80}), "Price", 40);
    other = UIBuilder::MakeInputField(canvas, "Name", RectSpec::At({0, 0}, {600, 100}, {400, 80}), "Name", 40);
    // Only the price field writes to the log, so events of the name field never show up in the
    // expected lists.
    field->onValueChanged.Subscribe([this](const std::string& t) { log.push_back("changed " + t); });
    field->onSubmit.Subscribe([this](const std::string& t) { log.push_back("submit " + t); });
    field->onEndEdit.Subscribe([this](const std::string& t) { log.push_back("end " + t); });
    Layout();
  }
  // The log goes before the world, whose teardown ends the edit of a focused field.
  void TearDown() override { keyboard().ClearFocus(); }
  UIKeyboard& keyboard() { return UIKeyboard::Of(world); }
  Vector2 Centre(InputField* f) { return f->GetComponent<RectTransform>()->ScreenRect().center(); }
  void Frame() { world.Step(0.05f); }
  void Run(float seconds) {
    // Runs whole frames of 0.05 s, rounding up: 0.12 s takes three. The small slack keeps
    // accumulated rounding error from adding a frame.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Frame();
  }

  InputField* field = nullptr;
  InputField* other = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingEditingKeysAndWhatEachModeLetsIn) {
  struct Case {
    const char* what;
    InputContentType type;
    // 0 means no limit, as the plain typing case shows by keeping ten characters.
    int limit;
    std::vector<std::string> steps;  // typed text, or a key as "[Name]"
    std::string text;
    // Counted in bytes of the stored text: "Grüß" has four characters but puts the caret at 6.
    size_t caret;
  };
  // The editing case runs: "abc" with the caret at 3, two Lefts to 1, X gives "aXbc", Home and
  // Delete give "Xbc", End and Backspace give "Xb" with the caret at 2.
  const std::vector<Case> cases{
      {"plain typing", InputContentType::Standard, 0, {"Kibble", " 2kg"}, "Kibble 2kg", 10},
      {"caret moves and edits in the middle", InputContentType::Standard, 0,
       {"abc", "[Left]", "[Left]", "X", "[Home]", "[Delete]", "[End]", "[Backspace]"}, "Xb", 2},
      {"decimal: digits and one point, a comma is the point", InputContentType::DecimalNumber, 0,
       {"1,2.5", "x-3"}, "1.253", 5},
      {"limit counts characters, not bytes", InputContentType::Standard, 4, {"Grüße!"}, "Grüß", 6},
      {"backspace takes a whole character", InputContentType::Standard, 0, {"süß", "[Backspace]", "[Backspace]"}, "s", 1},
      {"controls and line breaks stay out, tags stay as typed", InputContentType::Standard, 0,
       {"a\nb\tc", "<b>"}, "abc<b>", 6},
      {"editing keys at the ends do nothing", InputContentType::Standard, 0,
       {"[Backspace]", "[Delete]", "[Left]", "ab", "[Right]", "[Delete]"}, "ab", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One field serves all the cases, so its mode, limit and text are reset before each.
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->SetText("");
    field->ActivateInputField();
    for (const std::string& step : c.steps) {
      // "[Left]" is cut to the key name "Left"; a step such as "<b>" starts with another character
      // and is typed. An editing key with nothing to do must still be taken.
      if (step.front() == '[') EXPECT_TRUE(keyboard().KeyDown(step.substr(1, step.size() - 2)));
      else EXPECT_TRUE(keyboard().TypeText(step));
    }
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->caretPosition(), c.caret);
    Frame();
    EXPECT_EQ(field->textComponent->text, c.text);
    // With rich text on, a typed "<b>" could be read as markup instead of being shown.
    EXPECT_FALSE(field->textComponent->richText);
  }
}

TEST_F(InputFieldTest, TapFocusesAndEveryWayOutEndsTheEditOnce) {
  EXPECT_FALSE(keyboard().TypeText("9")) << "nothing has the focus yet";
  ASSERT_TRUE(ui().Tap(Centre(field)));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(keyboard().wantsTextInput());
  keyboard().TypeText("12");
  keyboard().KeyDown("Keypad Enter");
  // Enter reports the submit before the end of the edit.
  EXPECT_EQ(log, (std::vector<std::string>{"changed 12", "submit 12", "end 12"}));
  EXPECT_FALSE(keyboard().wantsTextInput());

  struct Way {
    const char* what;
    std::function<void()> leave;
  };
  const std::vector<Way> ways{
      {"another field", [&] { ui().Tap(Centre(other)); }},
      {"a press on the game view", [&] { ui().Tap({1800, 1000}); }},
      {"escape", [&] { keyboard().KeyDown("Escape"); }},
      {"the panel hides", [&] { field->object()->SetActive(false); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    // Undoes the hiding done by one of the ways, so the list does not depend on its order.
    field->object()->SetActive(true);
    log.clear();
    ASSERT_TRUE(ui().Tap(Centre(field)));
    ui().Tap(Centre(field));  // tapping it again keeps the edit going
    w.leave();
    // A single entry proves that the second tap did not end the edit and that leaving did not end
    // it twice. The text stays "12" throughout, so no change is reported, and Escape does not
    // revert it.
    EXPECT_EQ(log, std::vector<std::string>{"end 12"});
    EXPECT_FALSE(field->isFocused());
  }
}

TEST_F(InputFieldTest, SetTextTellsOnlyRealChangesAndKeepsToTheMode) {
  field->contentType = InputContentType::DecimalNumber;
  field->characterLimit = 5;
  // The mode drops "$", turns the comma into the point and drops the second point, leaving
  // "1.23456"; the limit of 5 then cuts it to "1.234". Setting that same text next is no change
  // and reports nothing.
  field->SetText("$1,234.56");
  field->SetText("1.234");
  field->SetTextWithoutNotify("7");
  EXPECT_EQ(log, std::vector<std::string>{"changed 1.234"});
  EXPECT_EQ(field->text(), "7");
  field->interactable = false;
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused()) << "a field switched off takes no focus";
}

TEST_F(InputFieldTest, CaretBlinksWhileFocusedAndSitsAfterWhatCameBeforeIt) {
  Frame();
  EXPECT_FALSE(field->caret->enabled()) << "no caret without the focus";
  field->ActivateInputField();
  keyboard().TypeText("88");
  Frame();
  ASSERT_TRUE(field->caret->enabled());
  // The caret's x is the width of the text before it, here two digits, so a third equal digit must
  // add half of that.
  const float afterTwo = field->caret->rectTransform()->anchoredPosition().x;
  keyboard().TypeText("8");
  Frame();
  const float afterThree = field->caret->rectTransform()->anchoredPosition().x;
  EXPECT_NEAR(afterThree - afterTwo, afterTwo / 2, 0.01f) << "one more digit, one more digit's width";
  keyboard().KeyDown("Home");
  Frame();
  EXPECT_NEAR(field->caret->rectTransform()->anchoredPosition().x, 0, 0.01f);
  // The two runs reach about 0.6 and then 1.1 periods: first the dark second half, then the lit
  // start of the next blink.
  Run(field->caretBlinkPeriod * 0.6f);
  EXPECT_FALSE(field->caret->enabled()) << "the dark half of the blink";
  Run(field->caretBlinkPeriod * 0.5f);
  EXPECT_TRUE(field->caret->enabled());
}

// Text wider than the field shows the part that fits: the caret's end while typing, the
// window following the caret back, and the start once the edit ends.
TEST_F(InputFieldTest, LongTextShowsThePartThatFitsAroundTheCaret) {
  const std::string typed = "Whiskers and Paws Pet Supplies";  // about twice the field's width at 40
  const float room = field->textComponent->rectTransform()->size().x;
  const auto shown = [&] { return field->textComponent->text; };
  const auto fits = [&] { return field->caret->rectTransform()->anchoredPosition().x <= room + 0.01f; };
  field->ActivateInputField();
  keyboard().TypeText(typed);
  Frame();
  ASSERT_LT(shown().size(), typed.size());
  EXPECT_EQ(typed.substr(typed.size() - shown().size()), shown()) << "the end, where the caret is";
  EXPECT_TRUE(fits());
  EXPECT_GT(field->caret->rectTransform()->anchoredPosition().x, room * 0.8f) << "the caret at the right edge";

  // The text is 30 characters long, so 25 steps left put the caret at 5, before the part that was
  // showing.
  for (int i = 0; i < 25; ++i) keyboard().KeyDown("Left");
  Frame();
  const std::string back = shown();
  EXPECT_NE(typed.find(back), std::string::npos);
  EXPECT_LE(typed.find(back), field->caretPosition()) << "the caret is among what shows";
  EXPECT_GE(typed.find(back) + back.size(), field->caretPosition());
  EXPECT_TRUE(fits());

  keyboard().KeyDown("End");
  // Leaves the first 10 characters, "Whiskers a", which fit without a window.
  for (int i = 0; i < 20; ++i) keyboard().KeyDown("Backspace");
  Frame();
  EXPECT_EQ(shown(), typed.substr(0, typed.size() - 20)) << "short again: all of it";

  // Typed after those 10, this makes 40 characters; Return then ends the edit, and the window must
  // jump from the end to the start.
  keyboard().TypeText(typed);
  keyboard().KeyDown("Return");
  Frame();
  EXPECT_EQ(field->text().substr(0, shown().size()), shown()) << "not editing: the start";
  EXPECT_LT(shown().size(), field->text().size());
}

TEST_F(InputFieldTest, FocusedFieldWearsTheFocusBorderAndGivesItBack) {
  Image* frame = field->GetComponent<Image>();
  // Saved before the focus changes them, since the field must return to exactly these values.
  const Color rest = frame->borderColor;
  const float restWidth = frame->borderWidth;
  ASSERT_TRUE(ui().Tap(Centre(field)));
  Frame();
  EXPECT_EQ(frame->borderColor, field->focusedBorderColor);
  EXPECT_EQ(frame->borderWidth, field->focusedBorderWidth);
  EXPECT_EQ(other->GetComponent<Image>()->borderColor, rest) << "only the focused one";
  ui().Tap(Centre(other));
  Frame();
  EXPECT_EQ(frame->borderColor, rest);
  EXPECT_EQ(frame->borderWidth, restWidth);
  EXPECT_EQ(other->GetComponent<Image>()->borderColor, other->focusedBorderColor);
}

TEST_F(InputFieldTest, NumberPadKeysReachAnOpenPanelOnlyWithoutAFocusedField) {
  std::vector<std::string> keypad;
  Object* panel = world.CreateObject("CardPanel");
  // The subscription is tied to the panel object, so destroying the panel below also ends it.
  keyboard().onKeyPressed.Subscribe(panel, [&](UIKey k) {
    // Keys with a character are logged as that character; the others that arrive here are Enter
    // and Backspace.
    keypad.push_back(UIKeyCharacter(k) ? std::string(1, UIKeyCharacter(k)) : k == UIKey::Enter ? "enter" : "back");
  });
  struct Case {
    const char* key;
    bool taken;
  };
  for (const Case& c : {Case{"4", true}, Case{"Keypad 2", true}, Case{"Keypad .", true}, Case{"Backspace", true},
                        Case{"Return", true}, Case{"W", false}, Case{"Escape", false}})
    EXPECT_EQ(keyboard().KeyDown(c.key), c.taken) << c.key;
  EXPECT_EQ(keypad, (std::vector<std::string>{"4", "2", ".", "back", "enter"}));

  field->ActivateInputField();
  EXPECT_TRUE(keyboard().KeyDown("W")) << "a focused field takes every key";
  EXPECT_TRUE(keyboard().KeyDown("5"));
  // Still the five from before: the field took "W" and "5", and the panel heard neither.
  EXPECT_EQ(keypad.size(), 5u);
  // Without this the focused field would take the "4" below and hide whether the panel's
  // subscription had ended.
  field->DeactivateInputField();

  world.Destroy(panel);
  EXPECT_FALSE(keyboard().KeyDown("4")) << "the panel that listened has gone";
}

}  // namespace
