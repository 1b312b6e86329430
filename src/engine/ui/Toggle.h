#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off control: a click flips it. Its check mark graphic shows while it is on.
class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Ref<Graphic> checkmark;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override { ShowCheckmark(); }
  void VisitRefs(RefVisitor& v) override;

 private:
  void ShowCheckmark();
  bool isOn_ = false;
};

}  // namespace engine::ui
