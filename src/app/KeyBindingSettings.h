#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBindings.h"

namespace game {

// The keys of the desktop controls as the player set them. Each action has one key of its
// own, which the player may change; the arrow keys, Left Ctrl for crouching and Escape stay
// as they are beside them. Kept in the preference store under "keyBindings" as a JSON
// object of action to key, holding only the actions the player changed.
class KeyBindingSettings {
 public:
  struct Action {
    const char* id;       // "MoveForward", "Interact"...
    const char* term;     // its name on screen
    const char* key;      // the default key
  };
  static const std::vector<Action>& Actions();
  static constexpr const char* kPrefKey = "keyBindings";

  // The key an action has now (canonical name, "leftshift"); empty for an unknown action.
  static std::string KeyOf(std::string_view action);
  // Gives the action `key`. An action that had the key before takes this one's old key, so
  // no action is left without one. False (nothing changed) for an unknown action, an empty
  // key or a key kept for something else (Escape, the arrows, Left Ctrl).
  static bool Rebind(std::string_view action, std::string_view key);
  // Every action back to its default key.
  static void ResetToDefaults();
  // The bindings the input reads: the player's keys and the fixed ones.
  static engine::InputBindings Bindings();
  // A key's name as shown to the player ("Left Shift", "E", "F1").
  static std::string DisplayName(std::string_view key);
  // Whether the key is kept for something the player cannot rebind.
  static bool IsReserved(std::string_view key);
  // The action's key as shown to the player.
  static std::string ShownKey(std::string_view action);
  // The four walking keys as one name: "WASD" when each is a single letter, else joined
  // with slashes ("Up/Left/Down/Right"), forward, left, back and right.
  static std::string ShownWalkKeys();
  // Raised whenever a key changes (a rebinding, or all back to their defaults), so that
  // texts naming the keys follow at once.
  static engine::Event<>& onChanged();
};

}  // namespace game
