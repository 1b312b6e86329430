/*
 * Two flat lists hold the bindings: pairs of keys for axes, single keys for buttons. Key names are
 * put in canonical form both when stored and when looked up, so plain string comparison finds
 * them. Axis and button names are kept exactly as given.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>

#include "engine/input/KeyNames.h"

namespace engine {

InputBindings InputBindings::Desktop() {
  InputBindings b;
  b.BindAxis("Horizontal", "A", "D");
  b.BindAxis("Horizontal", "Left", "Right");
  b.BindAxis("Vertical", "S", "W");
  b.BindAxis("Vertical", "Down", "Up");
  b.BindButton("Run", "Left Shift");
  b.BindButton("Crouch", "C");
  b.BindButton("Crouch", "Left Ctrl");
  b.BindButton("Drop", "G");
  b.BindButton("Interact", "E");
  b.BindButton("Jump", "Space");
  b.BindButton("Cancel", "Escape");
  b.BindButton("Help", "F1");
  return b;
}

void InputBindings::BindAxis(const std::string& axis, std::string_view negativeKey, std::string_view positiveKey) {
  // An axis may have several pairs; Desktop() gives "Horizontal" two.
  axes_.push_back({axis, KeyNames::Normalise(negativeKey), KeyNames::Normalise(positiveKey)});
}

void InputBindings::BindButton(const std::string& button, std::string_view key) {
  const std::string k = KeyNames::Normalise(key);
  // Binding the same key to the same button twice leaves one entry.
  for (auto& b : buttons_)
    if (b.button == button && b.key == k) return;
  buttons_.push_back({button, k});
}

void InputBindings::Unbind(std::string_view key) {
  const std::string k = KeyNames::Normalise(key);
  std::erase_if(buttons_, [&](const ButtonKey& b) { return b.key == k; });
  // Only the matching half is emptied, so the opposite direction keeps working; the pair goes once
  // both halves are empty.
  for (auto& a : axes_) {
    if (a.negative == k) a.negative.clear();
    if (a.positive == k) a.positive.clear();
  }
  std::erase_if(axes_, [](const AxisKeys& a) { return a.negative.empty() && a.positive.empty(); });
}

void InputBindings::Clear() {
  axes_.clear();
  buttons_.clear();
}

bool InputBindings::Binds(std::string_view key) const {
  const std::string k = KeyNames::Normalise(key);
  for (auto& b : buttons_)
    if (b.key == k) return true;
  for (auto& a : axes_)
    if (a.negative == k || a.positive == k) return true;
  return false;
}

}  // namespace engine
