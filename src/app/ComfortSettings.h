#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The player's comfort, display and control options beside the sound sliders: field of
// view, head bob, inverted look, interface size, larger text, the colour-blind-safe colours,
// full screen, vsync, the frame-rate cap, shadow quality and render scale. Each is one key of
// the preference store, saved the moment it changes and applied at once; every scene applies
// them again when it starts, so the menu, the store and a headless run all play as set.
class ComfortSettings {
 public:
  enum class Kind { Range, Toggle, Choice };
  struct Choice {
    int value;
    const char* term;  // its name on screen; a number is shown as it is when empty
  };
  struct Option {
    const char* key;   // the preference key
    const char* term;  // its name on screen
    Kind kind;
    float min, max, step, defaultValue;
    const char* unit = "";  // shown after a range's value ("°", " %")
    std::vector<Choice> choices = {};
  };

  static const std::vector<Option>& Options();
  static const Option* Find(std::string_view key);

  // The saved value, or the default; held within the option's range (a choice not offered
  // reads as the default).
  static float Value(std::string_view key);
  static bool On(std::string_view key) { return Value(key) != 0; }
  // Keeps the value (clamped to the range and its steps, a toggle as 0 or 1) and applies it to
  // `world` (may be null). Returns the value kept; an unknown key is logged and kept nowhere.
  static float Set(std::string_view key, float value, engine::World* world);
  // Every option onto the world's engine services and the scene's player and cameras.
  static void ApplyAll(engine::World& world);
  // One option onto the world.
  static void Apply(std::string_view key, engine::World& world);

  // Sets a preference from text as "--pref KEY=VALUE" gives it: these options, the sound,
  // music and look sliders, the language, the key bindings and the rating flag. False with
  // `error` set when the key is unknown or the value does not suit it.
  static bool SetFromText(std::string_view assignment, std::string& error);

  // An option's value as the world holds it now (read back from where it was applied).
  static float InForce(std::string_view key, engine::World& world);
  // The language and every setting in force in `world`, for the headless report.
  static nlohmann::ordered_json Report(engine::World& world);
};

}  // namespace game
