#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// An on-screen button of the touch controls: holds the input's virtual button `button`
// down while a finger is on it.
class TouchButton : public ComponentT<TouchButton>, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string button;

  bool held() const { return held_; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

}  // namespace engine::ui
