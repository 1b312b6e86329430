#pragma once
#include <string_view>

namespace engine::ui {

// The keys the UI answers: the editing keys of a focused text field, and the keys of a
// number pad that an open panel can take without a focused field (a card keypad).
enum class UIKey {
  None,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Period,  // the decimal point (the point or comma key, on the main keys or the number pad)
  Backspace,
  Delete,
  Enter,
  Escape,
  Left,
  Right,
  Home,
  End,
};

// The key of a key name as the window hands it over ("5", "Keypad 5", "Return", "Keypad
// Enter", "Backspace"...), compared as KeyNames does; None for any other key.
UIKey UIKeyFromName(std::string_view keyName);
// '0' to '9' and '.' for the number pad's keys, 0 for the others.
char UIKeyCharacter(UIKey key);
// The keys a panel can take without a focused field: digits, point, Backspace, Delete, Enter.
bool IsKeypadKey(UIKey key);

}  // namespace engine::ui
