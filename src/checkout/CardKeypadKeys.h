#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIKey.h"

namespace game {

// The keyboard on the card keypad: while the keypad is shown, the digits, the point,
// Backspace or Delete and Enter do what its keys do.
class CardKeypadKeys : public engine::ComponentT<CardKeypadKeys> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnKey(engine::ui::UIKey key);

 private:
  engine::Event<engine::ui::UIKey>::Id keyId_ = 0;
};

}  // namespace game
