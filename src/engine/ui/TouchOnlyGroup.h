#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Shows `group` only while the UI wants touch controls (a touch screen was seen, or the
// game was started for touch): on a desktop the keys do what the buttons in it do. Put it
// on an object that stays active (the canvas); the buttons inside keep their own active
// state, which the game sets as it needs.
class TouchOnlyGroup : public ComponentT<TouchOnlyGroup> {
 public:
  Ref<Object> group;

  void Update() override;
  void VisitRefs(RefVisitor& v) override { v(group); }
};

}  // namespace engine::ui
