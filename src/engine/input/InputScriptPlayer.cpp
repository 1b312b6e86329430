#include "engine/input/InputScriptPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace engine {

void InputScriptPlayer::SetScript(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  reportedDone_ = script_.events().empty();
}

void InputScriptPlayer::BeforeUpdate(World& world) {
  const auto& events = script_.events();
  if (next_ >= events.size()) return;
  Input& input = world.System<Input>();
  const double now = world.time().time - start_;
  while (next_ < events.size() && events[next_].time <= now + kTolerance) Apply(input, events[next_++]);
  if (next_ >= events.size() && !reportedDone_) {
    reportedDone_ = true;
    Log::Info("input script: last line applied at " + std::to_string(now) + " s");
  }
}

void InputScriptPlayer::Apply(Input& input, const InputScriptEvent& e) {
  using K = InputScriptEvent::Kind;
  switch (e.kind) {
    case K::Axis: input.SetVirtualAxis(e.name, e.value); break;
    case K::Press: input.PressVirtualButton(e.name); break;
    case K::Release: input.ReleaseVirtualButton(e.name); break;
    case K::Tap:
      // Down now and up on the next frame: Input gives each its own frame.
      input.PointerDown(Input::kScriptTapFinger, e.point.x, e.point.y);
      input.PointerUp(Input::kScriptTapFinger, e.point.x, e.point.y);
      break;
    case K::PointerDown:
      pointer_ = e.point;
      input.PointerDown(Input::kScriptFinger, e.point.x, e.point.y);
      break;
    case K::PointerMove:
      pointer_ = e.point;
      input.PointerMove(Input::kScriptFinger, e.point.x, e.point.y);
      break;
    case K::PointerUp:
      // "pointer up" without a point lifts the finger where it is.
      if (e.hasPoint) pointer_ = e.point;
      input.PointerUp(Input::kScriptFinger, pointer_.x, pointer_.y);
      break;
  }
}

bool LoadInputScript(const std::filesystem::path& path, World& world, std::string& error) {
  auto script = InputScript::Load(path, error);
  if (!script) return false;
  if (!script->CheckNames(world.System<Input>(), error)) {
    error = path.string() + ": " + error;
    return false;
  }
  world.System<InputScriptPlayer>().SetScript(std::move(*script));
  return true;
}

}  // namespace engine
