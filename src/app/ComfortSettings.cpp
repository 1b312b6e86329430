/*
 * Turns stored preferences into live engine state and reads that state back. One table of options
 * drives it, and Snap forces a value into what its row allows both when it is saved and when it is
 * read. Set and SetFromText write to the preference store; Apply fetches the value from there and
 * pushes it onto the world, so a value has to be saved before it is applied. InForce and Report go
 * the other way, from the world to numbers and JSON.
 */
#include "app/ComfortSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/InternetChecker.h"
#include "app/KeyBindingSettings.h"
#include "data/PrefKeys.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraBob.h"
#include "engine/scene/DisplaySettings.h"
#include "engine/scene/RenderSettings.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerController.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using Kind = ComfortSettings::Kind;

// Larger text makes the alert banner's and the panels' texts this much bigger.
constexpr float kLargeTextScale = 1.25f;

// A toggle becomes 0 or 1, a choice not on the list becomes the default (a frame-rate cap of 90
// gives 0), and a range value goes to the nearest step counted from the minimum. For interface
// size, 93 is 13 above 80, which is 2.6 steps of 5, rounded to 3, so 95. The second clamp matters
// when the step does not divide the range evenly, as rounding up could then pass the maximum.
float Snap(const ComfortSettings::Option& o, float value) {
  if (o.kind == Kind::Toggle) return value != 0 ? 1.0f : 0.0f;
  if (o.kind == Kind::Choice) {
    for (const auto& c : o.choices)
      if (static_cast<float>(c.value) == value) return value;
    return o.defaultValue;
  }
  value = std::clamp(value, o.min, o.max);
  if (o.step > 0) value = std::clamp(o.min + std::round((value - o.min) / o.step) * o.step, o.min, o.max);
  return value;
}

bool IsBelow(const engine::Transform* t, const engine::Transform* ancestor) {
  for (; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

// Only main cameras on or under a player's object change; other cameras keep the field of view
// they were given.
void ApplyToPlayerCameras(engine::World& world, float fieldOfView) {
  const auto players = world.FindObjectsOfType<PlayerController>();
  for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>(true))
    for (PlayerController* player : players)
      if (camera->object()->CompareTag("MainCamera") && IsBelow(camera->object()->transform(), player->object()->transform()))
        camera->fieldOfView = fieldOfView;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is required: std::tolower is undefined for most negative values,
  // which bytes outside ASCII can have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A number, or for a toggle on/off/true/false, or for a choice one of its names.
bool ParseValue(const ComfortSettings::Option& o, std::string_view text, float& out) {
  const std::string t = Lower(text);
  if (o.kind == Kind::Toggle && (t == "on" || t == "true")) return out = 1, true;
  if (o.kind == Kind::Toggle && (t == "off" || t == "false")) return out = 0, true;
  // A name that is not recognised falls through to the number test, so a quality can be given by
  // name or by number.
  if (o.kind == Kind::Choice && std::string_view(o.key) == PrefKeys::ShadowQuality) {
    engine::ShadowQuality q;
    if (engine::ParseShadowQuality(t, q)) return out = static_cast<float>(q), true;
  }
  char* end = nullptr;
  const std::string s(text);
  const float v = std::strtof(s.c_str(), &end);
  // strtof stops at the first character it cannot use and also accepts "nan" and "inf", so the
  // whole text must be consumed and the result finite: "60fps" is refused.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  // Text outside the range is refused here, where Set would clamp it. The step is not checked:
  // 61.5 for the field of view passes and the caller snaps it to 62.
  if (o.kind == Kind::Range) return v >= o.min && v <= o.max ? (out = v, true) : false;
  if (o.kind == Kind::Toggle) return v == 0 || v == 1 ? (out = v, true) : false;
  // A choice is valid exactly when Snap leaves it alone: 90 as a cap snaps to 0, differs, and is
  // refused.
  return Snap(o, v) == v ? (out = v, true) : false;
}

bool SetSlider(std::string_view key, std::string_view text, float lo, float hi, std::string& error) {
  char* end = nullptr;
  const std::string s(text);
  const float v = std::strtof(s.c_str(), &end);
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too.
  if (s.empty() || end != s.c_str() + s.size() || !(v >= lo && v <= hi)) {
    error = std::string(key) + " takes a number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return false;
  }
  PlayerPrefs::SetFloat(key, v);
  return true;
}

}  // namespace

const std::vector<ComfortSettings::Option>& ComfortSettings::Options() {
  // Built on the first call and not changed afterwards, so the pointers Find returns stay valid. A
  // choice leaves its minimum, maximum and step at 0 because Snap looks only at its list and
  // default. Row order is also the order in which ApplyAll and Report go through the options.
  static const std::vector<Option> options = {
      {PrefKeys::FieldOfView, "Settings.FieldOfView", Kind::Range, 60, 100, 1, 62, "°"},
      {PrefKeys::HeadBob, "Settings.HeadBob", Kind::Toggle, 0, 1, 1, 1},
      {PrefKeys::InvertLook, "Settings.InvertLook", Kind::Toggle, 0, 1, 1, 0},
      {PrefKeys::InterfaceSize, "Settings.InterfaceSize", Kind::Range, 80, 150, 5, 100, " %"},
      {PrefKeys::LargeText, "Settings.LargeText", Kind::Toggle, 0, 1, 1, 0},
      {PrefKeys::ColourBlindSafe, "Settings.ColourBlindSafe", Kind::Toggle, 0, 1, 1, 0},
      {PrefKeys::FullScreen, "Settings.FullScreen", Kind::Toggle, 0, 1, 1, 0},
      {PrefKeys::Vsync, "Settings.Vsync", Kind::Toggle, 0, 1, 1, 1},
      {PrefKeys::FrameRateCap, "Settings.FrameRateCap", Kind::Choice, 0, 0, 0, 0, "",
       {{0, "Settings.NoCap"}, {30, ""}, {60, ""}, {120, ""}, {144, ""}}},
      {PrefKeys::ShadowQuality, "Settings.Shadows", Kind::Choice, 0, 0, 0, 2, "",
       {{0, "Settings.Off"}, {1, "Settings.Low"}, {2, "Settings.Medium"}, {3, "Settings.High"}}},
      {PrefKeys::RenderScale, "Settings.RenderScale", Kind::Range, 50, 100, 5, 100, " %"},
  };
  return options;
}

const ComfortSettings::Option* ComfortSettings::Find(std::string_view key) {
  for (const Option& o : Options())
    if (o.key == key) return &o;
  return nullptr;
}

float ComfortSettings::Value(std::string_view key) {
  const Option* o = Find(key);
  if (!o) return 0;
  // Snapping on read covers a stored value outside the limits: 200 for the field of view reads as
  // 100, while the store keeps 200.
  return Snap(*o, PlayerPrefs::GetFloat(key, o->defaultValue));
}

float ComfortSettings::Set(std::string_view key, float value, engine::World* world) {
  const Option* o = Find(key);
  if (!o) {
    engine::Log::Warning("unknown setting \"" + std::string(key) + "\" not kept");
    return 0;
  }
  value = Snap(*o, value);
  // Must come before Apply, which takes the value from the store and would otherwise push the
  // previous one.
  PlayerPrefs::SetFloat(key, value);
  if (world) Apply(key, *world);
  return value;
}

void ComfortSettings::ApplyAll(engine::World& world) {
  for (const Option& o : Options()) Apply(o.key, world);
  world.System<engine::Input>().SetBindings(KeyBindingSettings::Bindings());
}

// Percentages are stored as whole numbers and applied as factors, 85 becoming 0.85. A key outside
// the table reads as 0 and matches no branch, so nothing changes.
void ComfortSettings::Apply(std::string_view key, engine::World& world) {
  const float v = Value(key);
  auto& render = world.System<engine::RenderSettings>();
  auto& display = world.System<engine::DisplaySettings>();
  auto& ui = engine::ui::UISystem::Of(world);
  if (key == PrefKeys::FieldOfView) {
    ApplyToPlayerCameras(world, v);
  } else if (key == PrefKeys::HeadBob) {
    for (engine::CameraBob* bob : world.FindObjectsOfType<engine::CameraBob>(true)) bob->SetEnabled(v != 0);
  } else if (key == PrefKeys::InvertLook) {
    for (PlayerController* player : world.FindObjectsOfType<PlayerController>(true)) player->invertLook = v != 0;
  } else if (key == PrefKeys::InterfaceSize) {
    ui.SetInterfaceScale(v / 100);
  } else if (key == PrefKeys::LargeText) {
    ui.SetTextScale(v != 0 ? kLargeTextScale : 1.0f);
  } else if (key == PrefKeys::ColourBlindSafe) {
    render.colourBlindSafe = v != 0;
  } else if (key == PrefKeys::FullScreen) {
    display.fullScreen = v != 0;
  } else if (key == PrefKeys::Vsync) {
    display.vsync = v != 0;
  } else if (key == PrefKeys::FrameRateCap) {
    display.frameRateCap = static_cast<int>(v);
  } else if (key == PrefKeys::ShadowQuality) {
    render.shadowQuality = static_cast<engine::ShadowQuality>(static_cast<int>(v));
  } else if (key == PrefKeys::RenderScale) {
    render.renderScale = v / 100;
  }
}

// Nothing is applied to a world here; a table option takes hold at the next Apply or ApplyAll. The
// split is at the first '=', so the value may itself contain one, and an empty key is refused.
bool ComfortSettings::SetFromText(std::string_view assignment, std::string& error) {
  const size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    error = "--pref takes KEY=VALUE";
    return false;
  }
  const std::string_view key = assignment.substr(0, eq), text = assignment.substr(eq + 1);
  if (const Option* o = Find(key)) {
    float v = 0;
    if (!ParseValue(*o, text, v)) {
      error = "setting " + std::string(key) + " does not take \"" + std::string(text) + "\"";
      return false;
    }
    PlayerPrefs::SetFloat(key, Snap(*o, v));
    return true;
  }
  if (key == PrefKeys::SoundValue || key == PrefKeys::MusicValue) return SetSlider(key, text, 0, 1.5f, error);
  if (key == PrefKeys::SensitivityValue) return SetSlider(key, text, 30, 80, error);
  if (key == PrefKeys::Language) {
    const auto codes = engine::Localization::Shared().languages();
    if (std::find(codes.begin(), codes.end(), std::string(text)) == codes.end()) {
      error = "no language \"" + std::string(text) + "\" is shipped";
      return false;
    }
    PlayerPrefs::SetString(key, text);
    return true;
  }
  if (key == PrefKeys::RateUsShown && (text == "0" || text == "1")) {
    PlayerPrefs::SetInt(key, text == "1" ? 1 : 0);
    return true;
  }
  constexpr std::string_view keysPrefix = "keyBindings.";
  if (key.substr(0, keysPrefix.size()) == keysPrefix) {
    if (KeyBindingSettings::Rebind(key.substr(keysPrefix.size()), text)) return true;
    error = "no action " + std::string(key.substr(keysPrefix.size())) + " takes the key \"" + std::string(text) + "\"";
    return false;
  }
  error = "unknown setting \"" + std::string(key) + "\"";
  return false;
}

// Where the scene holds no player, main camera or bob to read from, the saved value stands in. The
// first match speaks for the rest, since Apply gives them the same value.
float ComfortSettings::InForce(std::string_view key, engine::World& world) {
  const auto& render = world.System<engine::RenderSettings>();
  const auto& display = world.System<engine::DisplaySettings>();
  const auto& ui = engine::ui::UISystem::Of(world);
  PlayerController* player = world.FindObjectOfType<PlayerController>();
  if (key == PrefKeys::FieldOfView) {
    for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>(true))
      if (player && camera->object()->CompareTag("MainCamera") &&
          IsBelow(camera->object()->transform(), player->object()->transform()))
        return camera->fieldOfView;
    return Value(key);
  }
  if (key == PrefKeys::HeadBob) {
    const auto bobs = world.FindObjectsOfType<engine::CameraBob>(true);
    return bobs.empty() ? Value(key) : bobs.front()->enabled() ? 1.0f : 0.0f;
  }
  if (key == PrefKeys::InvertLook) return player ? (player->invertLook ? 1.0f : 0.0f) : Value(key);
  // Rounding removes the float error that dividing by 100 and multiplying back can leave, so 85 is
  // reported as 85.
  if (key == PrefKeys::InterfaceSize) return std::round(ui.interfaceScale() * 100);
  if (key == PrefKeys::LargeText) return ui.textScale() > 1 ? 1.0f : 0.0f;
  if (key == PrefKeys::ColourBlindSafe) return render.colourBlindSafe ? 1.0f : 0.0f;
  if (key == PrefKeys::FullScreen) return display.fullScreen ? 1.0f : 0.0f;
  if (key == PrefKeys::Vsync) return display.vsync ? 1.0f : 0.0f;
  if (key == PrefKeys::FrameRateCap) return static_cast<float>(display.frameRateCap);
  if (key == PrefKeys::ShadowQuality) return static_cast<float>(render.shadowQuality);
  if (key == PrefKeys::RenderScale) return std::round(render.renderScale * 100);
  return Value(key);
}

nlohmann::ordered_json ComfortSettings::Report(engine::World& world) {
  nlohmann::ordered_json r;
  r["language"] = engine::Localization::Shared().currentLanguage();
  r[PrefKeys::SoundValue] = PlayerPrefs::GetFloat(PrefKeys::SoundValue, PrefKeys::kSoundValueDefault);
  r[PrefKeys::MusicValue] = PlayerPrefs::GetFloat(PrefKeys::MusicValue, PrefKeys::kMusicValueDefault);
  r[PrefKeys::SensitivityValue] = PlayerPrefs::GetFloat(PrefKeys::SensitivityValue, PrefKeys::kSensitivityValueDefault);
  // Options are read from the world, while the three sliders above come from the store. Shadow
  // quality is tested before the other choices because it is a choice too and would otherwise be
  // written as a number, not a name.
  for (const Option& o : Options()) {
    const float v = InForce(o.key, world);
    if (o.kind == Kind::Toggle) r[o.key] = v != 0;
    else if (std::string_view(o.key) == PrefKeys::ShadowQuality)
      r[o.key] = engine::ShadowQualityName(static_cast<engine::ShadowQuality>(static_cast<int>(v)));
    else if (o.kind == Kind::Choice) r[o.key] = static_cast<int>(v);
    else r[o.key] = v;
  }
  nlohmann::ordered_json keys;
  for (const auto& a : KeyBindingSettings::Actions()) keys[a.id] = KeyBindingSettings::DisplayName(KeyBindingSettings::KeyOf(a.id));
  r[KeyBindingSettings::kPrefKey] = keys;
  const InternetChecker* checker = world.FindObjectOfType<InternetChecker>();
  // Each pointer is tested before use, so a scene without the checker or its panel reports false.
  r["no_internet_notice"] = checker && checker->noInternetPanel && checker->noInternetPanel->activeSelf();
  return r;
}

}  // namespace game
