#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class LocalizedLabel;

// The short bar at the bottom of the store's screen that names the desktop controls with
// the keys the player has bound to them: shown for the first minutes of play, and shown or
// hidden with the help key (or F1) at any time. It names walking keys, so it gives way
// while a panel holds the pointer; touch screens do without it (their buttons show what
// they do).
class ControlsHintBar : public engine::ComponentT<ControlsHintBar> {
 public:
  static constexpr const char* kTerm = "Hint.Controls";
  engine::Ref<engine::Object> hintBar;
  engine::Ref<LocalizedLabel> hintLabel;
  float showSeconds = 180;  // real seconds the bar stays up at the start

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;
  // Puts the keys bound now into the hint.
  void ShowKeys();

 private:
  double shownUntil_ = 0;
  bool toggled_ = false;  // the help key took over from the timer
  bool wanted_ = false;   // what the help key asked for, once it took over
  engine::Event<>::Id keysSub_ = 0;
};

}  // namespace game
