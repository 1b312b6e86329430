#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that runs onClick when pressed and released on it. onPress and onRelease
// follow the pointer going down on it and coming up again (for hold-to-repeat buttons).
// A button that is not interactable runs none of them.
class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  // A whole press and release, as a tap on the button would make; false (and nothing
  // runs) when the button is not interactable.
  bool Click();
};

}  // namespace engine::ui
