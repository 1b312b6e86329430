/*
 * Turns key names into UIKey values through two steps, arithmetic for digits and a table search
 * for the rest. UIKeyFromName normalises first, so the table must hold names in that normalised
 * form. UIKeyCharacter reverses the digit arithmetic, and IsKeypadKey builds on it.
 */
#include "engine/ui/UIKey.h"

#include <array>
#include <string>
#include <utility>

#include "engine/input/KeyNames.h"

namespace engine::ui {

namespace {
// Canonical key names (KeyNames::Normalise) of the keys that are not digits.
constexpr std::array<std::pair<std::string_view, UIKey>, 15> kNamed{{
    {".", UIKey::Period},
    {",", UIKey::Period},
    {"keypad.", UIKey::Period},
    {"keypad,", UIKey::Period},
    {"keypadperiod", UIKey::Period},
    {"backspace", UIKey::Backspace},
    {"delete", UIKey::Delete},
    {"return", UIKey::Enter},
    {"keypadenter", UIKey::Enter},
    {"return2", UIKey::Enter},
    {"escape", UIKey::Escape},
    {"left", UIKey::Left},
    {"right", UIKey::Right},
    {"home", UIKey::Home},
    {"end", UIKey::End},
}};
}  // namespace

UIKey UIKeyFromName(std::string_view keyName) {
  std::string key = KeyNames::Normalise(keyName);
  // The number pad's digits are the same digits.
  if (key.rfind("keypad", 0) == 0 && key.size() == 7) key.erase(0, 6);
  // By now "keypad7" has been cut to "7", and '7' - '0' = 7 gives Digit0 + 7 = Digit7. This needs
  // Digit0 to Digit9 to stay consecutive in the enum.
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
    return static_cast<UIKey>(static_cast<int>(UIKey::Digit0) + (key[0] - '0'));
  for (const auto& [name, uiKey] : kNamed)
    if (key == name) return uiKey;
  return UIKey::None;
}

char UIKeyCharacter(UIKey key) {
  if (key >= UIKey::Digit0 && key <= UIKey::Digit9)
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(UIKey::Digit0)));
  return key == UIKey::Period ? '.' : 0;
}

bool IsKeypadKey(UIKey key) {
  return UIKeyCharacter(key) != 0 || key == UIKey::Backspace || key == UIKey::Delete || key == UIKey::Enter;
}

}  // namespace engine::ui
