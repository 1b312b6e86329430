/*
 * Checks timed input scripts in three stages: parsing text into events, checking the names they
 * use against an Input, and playing a loaded file in a running World. The parsing tests read the
 * events or the error text directly. The player tests write a temporary file, load it with
 * LoadInputScript, step the world and then read Input as a game would. A script that fails to
 * parse or names an unknown control is refused at load time, before any frame runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIKeyboard.h"
#include "engine/scene/Screen.h"
#include "engine/platform/Log.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

using K = InputScriptEvent::Kind;

TEST(InputScriptTest, ParsesEveryCommandInTimeOrder) {
  // Besides the commands, the sample holds a blank line, a trailing comment, a quoted name, an
  // indented line, a carriage return, a plus sign and a last line without a newline, all of which
  // must parse.
  const char* text =
      "# walk, look, use\n"
      "\n"
      "at 0.0 axis Vertical 1\n"
      "at 2.0 axis Vertical 0   # stop\n"
      "at 2 axis \"Mouse X\" -5.5\n"
      "   at 3.0 press Interact\r\n"
      "at 3.1 release Interact\n"
      "at 4.0 tap 640 360\n"
      "at 1.5 pointer down 100 200\n"
      "at 1.6 pointer move 150 +200\n"
      "at 1.7 pointer up";
  std::string error;
  auto script = InputScript::Parse(text, error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events();
  ASSERT_EQ(e.size(), 9u);
  const K kinds[] = {K::Axis, K::PointerDown, K::PointerMove, K::PointerUp, K::Axis,
                     K::Axis, K::Press,       K::Release,     K::Tap};
  for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].kind, kinds[i]) << i;
  // Lines count from 1 and include the comment and the blank line ahead of this one.
  EXPECT_EQ(e[0].line, 3);
  EXPECT_EQ(e[1].point, Vector2(100, 200));
  EXPECT_FALSE(e[3].hasPoint);
  EXPECT_EQ(e[4].value, 0);  // lines of one time keep their written order
  EXPECT_EQ(e[5].name, "Mouse X");
  EXPECT_FLOAT_EQ(e[5].value, -5.5f);
  EXPECT_EQ(e[6].name, "Interact");
  EXPECT_EQ(e[8].point, Vector2(640, 360));
  // The latest event time, that of the tap, and not the 1.7 of the last written line.
  EXPECT_DOUBLE_EQ(script->duration(), 4.0);
}

struct ErrorCase {
  const char* text;
  const char* error;
};

TEST(InputScriptTest, ReportsEachErrorWithItsLine) {
  // Each text only has to occur somewhere in the message, which may say more. The "nan" case needs
  // a check of its own in the parser, because NaN compares false with everything and would slip
  // past a test for negative times.
  const ErrorCase cases[] = {
      {"axis Vertical 1", "line 1: expected \"at <seconds>\""},
      {"# ok\nat", "line 2: missing the time"},
      {"at soon press Run", "line 1: \"soon\" is not a time"},
      {"at -1 press Run", "line 1: the time must not be negative"},
      {"at nan press Run", "line 1: \"nan\" is not a time"},
      {"at 1", "line 1: nothing to do after the time"},
      {"at 1 axis Vertical 1\nat 2 jump", "line 2: unknown command \"jump\""},
      {"at 1 axis Vertical", "line 1: axis needs a name and a value"},
      {"at 1 axis Vertical fast", "line 1: \"fast\" is not a number"},
      {"at 1 axis Vertical 1 2", "line 1: unexpected \"2\" at the end"},
      {"at 1 press", "line 1: press needs a button name"},
      {"at 1 release Run now", "line 1: unexpected \"now\""},
      {"at 1 tap 10", "line 1: tap needs x and y"},
      {"at 1 tap 10 1e30", "line 1: \"1e30\" is out of range"},
      {"at 1 axis \"Mouse X 5", "line 1: unterminated quote"},
      {"at 1 pointer", "line 1: pointer needs down, move or up"},
      {"at 1 pointer drag 1 2", "line 1: pointer needs down, move or up, not \"drag\""},
      {"\n\nat 1 pointer move 1 2", "line 3: pointer move without a pointer down"},
      {"at 1 pointer down 1 2\nat 2 pointer down 1 2", "line 2: pointer down while the pointer is already down"},
      {"at 1 pointer down 1 2\nat 0.5 pointer up", "line 2: pointer up without a pointer down"},  // time order
      {"at 1 type", "line 1: type needs the text to type"},
      {"at 1 type 12 50", "line 1: unexpected \"50\""},
      {"at 1 key", "line 1: key needs a key name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new string for each case, so that a message left by the one before cannot satisfy the
    // search.
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(InputScriptTest, NamesAreCheckedAgainstTheGame) {
  World world;
  Input& input = world.System<Input>();
  std::string error;
  // Parsing succeeds despite the misspelt axis: the parser takes any name, and only CheckNames
  // compares names with what the Input knows.
  auto script = InputScript::Parse("at 0 axis Vertical 1\nat 1 press Run\nat 2 axis Vertcal 1", error);
  ASSERT_TRUE(script);
  EXPECT_FALSE(script->CheckNames(input, error));
  EXPECT_EQ(error, "line 3: unknown axis \"Vertcal\"");
  script = InputScript::Parse("at 0 press Rotate", error);
  EXPECT_FALSE(script->CheckNames(input, error));
  EXPECT_EQ(error, "line 1: unknown button \"Rotate\"");
  // The script is not parsed again, so passing now shows that names are looked up when CheckNames
  // is called.
  input.RegisterButton("Rotate");
  EXPECT_TRUE(script->CheckNames(input, error));
}

class InputScriptPlayerTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart. Within one process each call
  // overwrites the same file, so a script must be loaded before the next Write. The unnamed stream
  // closes at the end of its statement, so the text is on file when the path is returned.
  std::filesystem::path Write(const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / ("ws-input-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << text;
    return file;
  }
  World world;
  // Must stay below world, since members are initialised in the order they are declared.
  Input& input = world.System<Input>();
};

TEST_F(InputScriptPlayerTest, ValuesChangeAtTheScriptedGameTimes) {
  std::string error;
  ASSERT_TRUE(LoadInputScript(Write("at 0.0 axis Vertical 1\n"
                                    "at 2.0 axis Vertical 0\n"
                                    "at 2.0 axis \"Mouse X\" 5\n"
                                    "at 3.0 press Interact\n"
                                    "at 3.1 release Interact\n"
                                    "at 4.0 tap 640 360\n"),
                              world, error))
      << error;
  // The first game time (end of frame) at which each reading is seen.
  double walking = -1, stopped = -1, looking = -1, pressed = -1, released = -1, tapped = -1, lifted = -1;
  // Stores the time only while it is still -1, so later frames with the same reading leave the
  // first one in place.
  auto first = [&](double& at, bool now) {
    if (now && at < 0) at = world.time().time;
  };
  // 250 frames of 0.02 s make 5 s, enough for the tap at 4.0 and its lift.
  for (int f = 0; f < 250; ++f) {
    world.Step(0.02f);
    first(walking, input.GetAxis("Vertical") == 1);
    // The axis also reads 0 before the script has moved it, so a stop counts only once walking was
    // seen.
    first(stopped, walking >= 0 && input.GetAxis("Vertical") == 0);
    first(looking, input.GetAxis("Mouse X") == 5);
    first(pressed, input.GetButtonDown("Interact"));
    first(released, input.GetButtonUp("Interact"));
    first(tapped, input.touchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Began &&
                      input.GetTouch(0).position == Vector2(640, 360));
    first(lifted, input.touchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Ended);
  }
  // The clock is read after the step, so the event at 0.0 shows at the end of the first frame. An
  // event at 2.0 shows in the frame that ends there.
  EXPECT_NEAR(walking, 0.02, 1e-6);
  EXPECT_NEAR(stopped, 2.0, 1e-3);
  EXPECT_NEAR(looking, 2.0, 1e-3);
  EXPECT_NEAR(pressed, 3.0, 1e-3);
  EXPECT_NEAR(released, 3.1, 1e-3);
  EXPECT_NEAR(tapped, 4.0, 1e-3);
  // One tap command makes both touch phases, the lift one frame after the touch.
  EXPECT_NEAR(lifted, 4.02, 1e-3);
  EXPECT_TRUE(world.GetSystem<InputScriptPlayer>()->done());
}

// A paused game (time scale 0) still takes the player's input: a script must be able to
// press the pause menu's resume button.
TEST_F(InputScriptPlayerTest, PausedGameStillPlaysTheScriptOnRealTime) {
  std::string error;
  ASSERT_TRUE(LoadInputScript(Write("at 0.5 press Jump\n"), world, error)) << error;
  engine::testing::StepFrames(world, 10, 0.02f);
  world.time().timeScale = 0;
  engine::testing::StepFrames(world, 14, 0.02f);
  EXPECT_FALSE(input.GetButton("Jump")) << "0.48 s: not yet";
  // The 25th frame ends at about 0.5 s, where rounding may fall on either side; the 26th, at 0.52
  // s, is clearly past it.
  engine::testing::StepFrames(world, 2, 0.02f);
  EXPECT_TRUE(input.GetButton("Jump")) << "0.5 s of real time, with the game time stopped at 0.2 s";
}

TEST_F(InputScriptPlayerTest, BadFilesAreRefusedWithFileAndLine) {
  std::string error;
  const auto bad = Write("at 0 press Run\nat 1 presss Run\n");
  EXPECT_FALSE(LoadInputScript(bad, world, error));
  EXPECT_EQ(error, bad.string() + ": line 2: unknown command \"presss\" (axis, press, release, tap, pointer, type or key)");
  const auto unknown = Write("at 0 press Sprint\n");
  EXPECT_FALSE(LoadInputScript(unknown, world, error));
  EXPECT_EQ(error, unknown.string() + ": line 1: unknown button \"Sprint\"");
  EXPECT_FALSE(LoadInputScript("/nonexistent/inputs.txt", world, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  // Three refused loads have left no player in the world.
  EXPECT_EQ(world.GetSystem<InputScriptPlayer>(), nullptr);
}

// A card amount typed headless: the script taps the field, types, takes a character back
// and presses Enter; a number key without a field goes to the open keypad, and a key the
// UI does not answer reaches the game.
TEST_F(InputScriptPlayerTest, ScriptsTypeIntoTheFocusedFieldAndPressKeys) {
  // The last check searches the log, so lines from earlier tests must be gone.
  Log::Clear();
  world.System<Screen>().SetSize(1280, 720);
  Object* canvas = ui::UIBuilder::Canvas(world, "Canvas", 0, {1280, 720});
  // The script's tap at 640 340 has to land on this field to give it the focus; move one and the
  // other must follow.
  auto* field = ui::UIBuilder::MakeInputField(canvas, "Amount", ui::RectSpec::At({0, 1}, {440, -300}, {400, 80}), "", 40);
  // Both callbacks write to one list, so comparing it also checks that the edit ended before the
  // keypad key arrived.
  std::vector<std::string> seen;
  field->onEndEdit.Subscribe([&](const std::string& t) { seen.push_back("end " + t); });
  ui::UIKeyboard::Of(world).onKeyPressed.Subscribe(canvas, [&](ui::UIKey k) { seen.push_back(std::string(1, ui::UIKeyCharacter(k))); });
  std::string error;
  ASSERT_TRUE(LoadInputScript(Write("at 0.1 tap 640 340\n"
                                    "at 0.2 type \"69.425\"\n"
                                    "at 0.3 key Backspace\n"
                                    "at 0.4 key Return\n"
                                    "at 0.5 key \"Keypad 7\"\n"
                                    "at 0.6 type 1\n"
                                    "at 0.7 key Space\n"),
                              world, error))
      << error;
  bool jumped = false;
  for (int f = 0; f < 50; ++f) {
    world.Step(0.02f);
    // A down reading lasts a single frame, so it is gathered on every frame; a look after the loop
    // would miss it.
    jumped |= input.GetButtonDown("Jump");
  }
  // Backspace takes the 5 off "69.425" and Return ends the edit. The 7 and the 1 come after that
  // and do not reach the field; the 1 finds no focus and leaves the logged line checked below.
  EXPECT_EQ(field->text(), "69.42");
  EXPECT_EQ(seen, (std::vector<std::string>{"end 69.42", "7"}));
  EXPECT_TRUE(jumped) << "Space, left by the UI, pressed the game's jump";
  EXPECT_TRUE(Log::Contains("no text field has the focus"));
}

}  // namespace
