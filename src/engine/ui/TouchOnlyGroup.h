#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Sorts a UI by the input it is used with. Shows `group` only while the UI wants touch
// controls (a touch screen was seen, or the game was started for touch): on a desktop the
// keys do what the buttons in it do. Hides each of `desktopOnly` while the UI wants touch
// controls: what only a keyboard, a mouse or a window can use (key bindings, a window's
// full-screen switch). Put it on an object that stays active (the canvas); the buttons
// inside keep their own active state, which the game sets as it needs.
class TouchOnlyGroup : public ComponentT<TouchOnlyGroup> {
 public:
  Ref<Object> group;
  std::vector<Ref<Object>> desktopOnly;

  void Update() override;
  void VisitRefs(RefVisitor& v) override { v(group)(desktopOnly); }
};

}  // namespace engine::ui
