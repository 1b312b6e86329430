#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Repeats an action while a UI element is held: the first just over `eventDelayTime` after
// the press, then every `eventDelayTime`.
class HoldButtonHelper : public engine::ComponentT<HoldButtonHelper>,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
 public:
  float eventDelayTime = 0.1f;
  float currentTime = 0;
  bool isHeld = false;
  engine::Event<> onHoldEvent;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
