#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Forwards a use to whatever the scene binds to it.
class InteractCallEvent : public engine::ComponentT<InteractCallEvent> {
 public:
  engine::Event<> interactEvent;

  void InteractCall() { interactEvent.Invoke(); }
};

}  // namespace game
