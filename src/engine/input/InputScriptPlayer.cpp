/*
 * Feeds the events of a script to the world as their times come. LoadInputScript parses a file,
 * checks its names and hands the script over; from then on BeforeUpdate applies whatever is due,
 * in order, and next_ marks the first event not yet applied. Axes and buttons go straight to
 * Input, while pointer, text and key events go through the UI.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIKeyboard.h"

namespace engine {

void InputScriptPlayer::SetScript(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  // An empty script counts as reported, so no "last line applied" message is logged for it.
  reportedDone_ = script_.events().empty();
}

void InputScriptPlayer::BeforeUpdate(World& world) {
  const auto& events = script_.events();
  if (next_ >= events.size()) return;
  // With a start time of infinity this is minus infinity, so no line is due. With the tolerance, a
  // line at 2.0 is applied when the clock reads 1.9995.
  const double now = world.time().unscaledTime - start_;
  while (next_ < events.size() && events[next_].time <= now + kTolerance) Apply(world, events[next_++]);
  if (next_ >= events.size() && !reportedDone_) {
    reportedDone_ = true;
    Log::Info("input script: last line applied at " + std::to_string(now) + " s");
  }
}

void InputScriptPlayer::Apply(World& world, const InputScriptEvent& e) {
  using K = InputScriptEvent::Kind;
  Input& input = world.System<Input>();
  // Taps and the pointer reach the UI first, as a finger on the window's screen does.
  ui::PointerRouter& router = ui::PointerRouter::Of(world);
  switch (e.kind) {
    case K::Axis: input.SetVirtualAxis(e.name, e.value); break;
    case K::Press: input.PressVirtualButton(e.name); break;
    case K::Release: input.ReleaseVirtualButton(e.name); break;
    case K::Tap: router.Tap(Input::kScriptTapFinger, e.point); break;
    case K::PointerDown:
      // Remembered so that a later "pointer up" without a point lifts here.
      pointer_ = e.point;
      router.Down(Input::kScriptFinger, e.point);
      break;
    case K::PointerMove:
      pointer_ = e.point;
      router.Move(Input::kScriptFinger, e.point);
      break;
    case K::PointerUp:
      // "pointer up" without a point lifts the finger where it is.
      if (e.hasPoint) pointer_ = e.point;
      router.Up(Input::kScriptFinger, pointer_);
      break;
    case K::Type:
      if (!ui::UIKeyboard::Of(world).TypeText(e.name))
        Log::Warning("input script line " + std::to_string(e.line) + ": no text field has the focus to type into");
      break;
    case K::Key:
      // The UI first, as the window does; what it leaves goes to the game as a short press.
      if (!ui::UIKeyboard::Of(world).KeyDown(e.name)) {
        input.KeyDown(e.name);
        input.KeyUp(e.name);
      }
      break;
  }
}

bool LoadInputScript(const std::filesystem::path& path, World& world, std::string& error) {
  auto script = InputScript::Load(path, error);
  if (!script) return false;
  // Checked before SetScript, so a script that fails to load leaves the one being played
  // untouched.
  if (!script->CheckNames(world.System<Input>(), error)) {
    error = path.string() + ": " + error;
    return false;
  }
  world.System<InputScriptPlayer>().SetScript(std::move(*script));
  return true;
}

}  // namespace engine
