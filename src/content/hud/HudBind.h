#pragma once
#include <functional>

#include "content/menu/MenuWidgets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game::hud {

// A handler of a store component, held by reference so that a call after the component
// has gone does nothing.
template <class T>
std::function<void()> Call(T* owner, void (T::*handler)()) {
  return [ref = engine::Ref<T>(owner), handler] {
    if (ref) (ref.get()->*handler)();
  };
}

// Binds a button to a handler of a store component.
template <class T>
void Bind(engine::ui::Button* button, T* owner, void (T::*handler)()) {
  menu::OnClick(button, Call(owner, handler));
}

}  // namespace game::hud
