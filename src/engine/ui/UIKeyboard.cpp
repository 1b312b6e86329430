#include "engine/ui/UIKeyboard.h"

#include "engine/core/World.h"
#include "engine/ui/InputField.h"

namespace engine::ui {

UIKeyboard& UIKeyboard::Of(World& world) { return world.System<UIKeyboard>(); }

UIKeyboard* UIKeyboard::Find(const World& world) { return world.GetSystem<UIKeyboard>(); }

void UIKeyboard::Focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  focused_ = field;
  // The old field hears of it after the focus has moved, so that its end-of-edit handlers
  // see the new state (and may move the focus again).
  if (old) old->FocusLost();
}

bool UIKeyboard::wantsTextInput() const {
  const InputField* field = focused_.get();
  return field && field->isActiveAndEnabled() && field->IsInteractable();
}

bool UIKeyboard::TypeText(std::string_view text) {
  if (!wantsTextInput()) return false;
  focused_->Insert(text);
  return true;
}

bool UIKeyboard::KeyDown(std::string_view keyName) { return KeyDown(UIKeyFromName(keyName)); }

bool UIKeyboard::KeyDown(UIKey key) {
  if (InputField* field = focused_.get(); field && !wantsTextInput()) ClearFocus();  // hidden or switched off
  if (InputField* field = focused_.get()) {
    field->HandleKey(key);
    return true;
  }
  if (!IsKeypadKey(key) || onKeyPressed.count() == 0) return false;
  onKeyPressed.Invoke(key);
  return true;
}

void UIKeyboard::PointerPressed(const Object* target) {
  InputField* field = focused_.get();
  if (!field) return;
  for (const Object* o = target; o; o = o->parent())
    if (o == field->object()) return;
  ClearFocus();
}

}  // namespace engine::ui
