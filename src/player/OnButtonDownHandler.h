#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Runs an action every frame while a button is held (bound to its press and release).
class OnButtonDownHandler : public engine::ComponentT<OnButtonDownHandler> {
 public:
  bool isHeldDown = false;
  engine::Event<> OnHeldEvent;

  void OnButtonDown() { isHeldDown = true; }
  void OnButtonUp() { isHeldDown = false; }
  void OnDisable() override { isHeldDown = false; }
  void Update() override {
    if (isHeldDown) OnHeldEvent.Invoke();
  }
};

}  // namespace game
