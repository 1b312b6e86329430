#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/UIKey.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class InputField;

// The keyboard side of the UI: which text field has the focus, typed text and key presses.
// The window hands over its key presses and typed text (KeyDown, TypeText) before the game
// sees them, and asks wantsTextInput() to show or hide the platform's text entry (the
// on-screen keyboard on a phone); input scripts do the same without a window.
//
// While a field has the focus every key press belongs to it (so typing "was" does not walk
// the player). Without one, the keys of a number pad go to onKeyPressed, so that an open
// panel can answer them on desktop: it subscribes while it is shown and unsubscribes when
// hidden, with itself as owner:
//
//   void CardPanel::OnEnable() {
//     keyId_ = UIKeyboard::Of(*object()->world()).onKeyPressed.Subscribe(this, [this](UIKey k) { OnKey(k); });
//   }
//   void CardPanel::OnDisable() { UIKeyboard::Of(*object()->world()).onKeyPressed.Unsubscribe(keyId_); }
class UIKeyboard : public Subsystem {
 public:
  static UIKeyboard& Of(World& world);
  static UIKeyboard* Find(const World& world);

  InputField* focused() const { return focused_.get(); }
  // Gives `field` the focus (the one that had it ends its edit); null clears the focus.
  void Focus(InputField* field);
  void ClearFocus() { Focus(nullptr); }
  // A text field has the focus and wants typed text.
  bool wantsTextInput() const;

  // Typed text (UTF-8) for the focused field; false when no field has the focus.
  bool TypeText(std::string_view text);
  // A key went down (by the window's key name). True when the UI took it: a focused field
  // takes every key; without one a number pad key is taken when a panel listens.
  bool KeyDown(std::string_view keyName);
  bool KeyDown(UIKey key);
  // A pointer went down on `target` (null: not on the UI). A press outside the focused
  // field ends its edit, as a tap elsewhere does on a phone.
  void PointerPressed(const Object* target);

  // Number pad keys pressed while no field has the focus.
  Event<UIKey> onKeyPressed;

 private:
  Ref<InputField> focused_;
};

}  // namespace engine::ui
