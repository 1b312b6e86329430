#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Runs one list of actions whenever its object is shown and another whenever it is hidden;
// the content binds the actions when it builds the panel.
class EnableDisableScript : public engine::ComponentT<EnableDisableScript> {
 public:
  engine::Event<> onEnableActions;
  engine::Event<> onDisableActions;

  void OnEnable() override { onEnableActions.Invoke(); }
  void OnDisable() override { onDisableActions.Invoke(); }
};

}  // namespace game
