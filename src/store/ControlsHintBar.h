#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The short bar at the bottom of the store's screen that names the desktop controls: shown
// for the first minutes of play, and shown or hidden with F1 at any time. Touch screens do
// without it (their buttons show what they do).
class ControlsHintBar : public engine::ComponentT<ControlsHintBar> {
 public:
  engine::Ref<engine::Object> hintBar;
  float showSeconds = 180;  // real seconds the bar stays up at the start

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(hintBar); }

 private:
  double shownUntil_ = 0;
  bool toggled_ = false;  // F1 took over from the timer
};

}  // namespace game
