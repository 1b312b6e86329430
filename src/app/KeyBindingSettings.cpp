/*
 * Keeps the player's keys as differences from a fixed list of defaults. Each question about a key
 * rebuilds the full map from the defaults and the stored JSON, so no cached copy can go stale.
 * Rebinding edits that map, saves what differs and then raises the change event. Keys are compared
 * and stored in the normalised form of KeyNames and turned into readable names only for display.
 */
#include "app/KeyBindingSettings.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {

namespace {

using Keys = std::map<std::string, std::string, std::less<>>;

// Compares by content and returns a pointer into the static list, which stays valid for the whole
// run; null for an unknown id.
const KeyBindingSettings::Action* FindAction(std::string_view id) {
  for (const auto& a : KeyBindingSettings::Actions())
    if (a.id == id) return &a;
  return nullptr;
}

// Every action's key now: the defaults with the saved changes over them. A saved entry for
// an unknown action, or one that is not a text, is ignored.
Keys Current() {
  Keys keys;
  // Starting from the defaults gives every action an entry, which the at() and find() calls on
  // this map rely on.
  for (const auto& a : KeyBindingSettings::Actions()) keys[a.id] = engine::KeyNames::Normalise(a.key);
  const std::string text = engine::PlayerPrefs::GetString(KeyBindingSettings::kPrefKey);
  if (text.empty()) return keys;
  const auto saved = nlohmann::json::parse(text, nullptr, false);
  if (!saved.is_object()) {
    engine::Log::Warning("saved key bindings unreadable: the default keys are used");
    return keys;
  }
  for (const auto& [action, key] : saved.items())
    if (FindAction(action) && key.is_string() && !key.get<std::string>().empty())
      keys[action] = engine::KeyNames::Normalise(key.get<std::string>());
  return keys;
}

// Stores only keys that differ from the default. With Interact and Drop swapped, just those two
// are written; swapped back, nothing differs and the entry is deleted. A default changed in the
// list therefore reaches every player who has not changed that action.
void Save(const Keys& keys) {
  nlohmann::ordered_json changed = nlohmann::ordered_json::object();
  for (const auto& a : KeyBindingSettings::Actions())
    if (keys.at(a.id) != engine::KeyNames::Normalise(a.key)) changed[a.id] = keys.at(a.id);
  if (changed.empty()) engine::PlayerPrefs::DeleteKey(KeyBindingSettings::kPrefKey);
  else engine::PlayerPrefs::SetString(KeyBindingSettings::kPrefKey, changed.dump());
}

}  // namespace

// The ids are the names used in the saved JSON, so renaming one loses the player's key for it.
// Bindings also looks actions up by these ids.
const std::vector<KeyBindingSettings::Action>& KeyBindingSettings::Actions() {
  static const std::vector<Action> actions = {
      {"MoveForward", "Keys.MoveForward", "W"}, {"MoveBack", "Keys.MoveBack", "S"},
      {"MoveLeft", "Keys.MoveLeft", "A"},       {"MoveRight", "Keys.MoveRight", "D"},
      {"Interact", "Keys.Interact", "E"},       {"Drop", "Keys.Drop", "G"},
      {"Run", "Keys.Run", "Left Shift"},        {"Crouch", "Keys.Crouch", "C"},
      {"Jump", "Keys.Jump", "Space"},           {"Help", "Keys.Help", "F1"},
  };
  return actions;
}

bool KeyBindingSettings::IsReserved(std::string_view key) {
  // Normalised first, so that "Left Ctrl" and "leftctrl" are both recognised.
  const std::string k = engine::KeyNames::Normalise(key);
  return k == "escape" || k == "up" || k == "down" || k == "left" || k == "right" || k == "leftctrl";
}

std::string KeyBindingSettings::KeyOf(std::string_view action) {
  // Tested first, because the lookup below expects the action to be in the map.
  if (!FindAction(action)) return {};
  const Keys keys = Current();
  return keys.find(action)->second;
}

bool KeyBindingSettings::Rebind(std::string_view action, std::string_view key) {
  const std::string k = engine::KeyNames::Normalise(key);
  if (!FindAction(action) || key.empty() || IsReserved(k)) return false;
  Keys keys = Current();
  // Read before the map changes, since a swap hands this key on. If Interact is on E and Drop on
  // G, rebinding Interact to G gives Drop the E and then Interact the G.
  const std::string old = keys.find(action)->second;
  for (auto& [other, otherKey] : keys)
    if (otherKey == k && other != action) otherKey = old;
  keys.find(action)->second = k;
  // Saved before the event, so that listeners asking for a key get the new one.
  Save(keys);
  onChanged().Invoke();
  return true;
}

void KeyBindingSettings::ResetToDefaults() {
  // With no saved entry, Current yields the defaults alone. The event is raised even if nothing
  // had been changed.
  engine::PlayerPrefs::DeleteKey(kPrefKey);
  onChanged().Invoke();
}

engine::Event<>& KeyBindingSettings::onChanged() {
  // Created at the first call and shared by all callers.
  static engine::Event<> changed;
  return changed;
}

std::string KeyBindingSettings::ShownKey(std::string_view action) { return DisplayName(KeyOf(action)); }

std::string KeyBindingSettings::ShownWalkKeys() {
  std::vector<std::string> names;
  bool letters = true;
  // Two passes, because the separator depends on all four names. The defaults give "WASD"; with
  // forward on Space the result is "Space/A/S/D". Any one-character name counts as a letter here,
  // a digit too.
  for (const char* action : {"MoveForward", "MoveLeft", "MoveBack", "MoveRight"}) {
    names.push_back(ShownKey(action));
    letters = letters && names.back().size() == 1;
  }
  std::string shown;
  for (const std::string& name : names) shown += (shown.empty() || letters ? "" : "/") + name;
  return shown;
}

engine::InputBindings KeyBindingSettings::Bindings() {
  const Keys keys = Current();
  engine::InputBindings b;
  // The key for the negative direction comes first, then the positive one: left before right, back
  // before forward.
  b.BindAxis("Horizontal", keys.at("MoveLeft"), keys.at("MoveRight"));
  b.BindAxis("Horizontal", "Left", "Right");
  b.BindAxis("Vertical", keys.at("MoveBack"), keys.at("MoveForward"));
  b.BindAxis("Vertical", "Down", "Up");
  for (const char* button : {"Run", "Crouch", "Drop", "Interact", "Jump", "Help"}) b.BindButton(button, keys.at(button));
  // Fixed keys beside the player's own. IsReserved refuses them in Rebind, so no action can be
  // moved onto them.
  b.BindButton("Crouch", "Left Ctrl");
  b.BindButton("Cancel", "Escape");
  return b;
}

std::string KeyBindingSettings::DisplayName(std::string_view key) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"leftshift", "Left Shift"}, {"rightshift", "Right Shift"}, {"leftctrl", "Left Ctrl"},
      {"rightctrl", "Right Ctrl"}, {"leftalt", "Left Alt"},       {"rightalt", "Right Alt"},
      {"space", "Space"},          {"return", "Enter"},           {"tab", "Tab"},
      {"backspace", "Backspace"},  {"capslock", "Caps Lock"},
  };
  const std::string k = engine::KeyNames::Normalise(key);
  if (auto it = names.find(k); it != names.end()) return it->second;
  std::string shown = k;
  // Names outside the table follow a rule: up to three characters are all capitals ("f1" becomes
  // "F1"), and longer ones get only a first capital. "tab" is in the table because the rule would
  // make it "TAB".
  if (shown.size() <= 3) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (!shown.empty()) {
    shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  }
  return shown;
}

}  // namespace game
