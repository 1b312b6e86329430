#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// Plays the main menu without a window, as a player would: once the menu is up it presses
// the start (or continue) button, then the store mode, through the same buttons a player
// taps. It waits a moment before each press. Lives across scene loads, so that it takes
// the menu again whenever the game comes back to it.
class MenuBot : public engine::ComponentT<MenuBot> {
 public:
  float pressDelay = 0.5f;  // seconds of real time before each press
  int mode = 0;             // the store mode chosen

  void Awake() override;
  void Update() override;

  int presses() const { return presses_; }

 private:
  // The button to press now, or null when the menu is not waiting for one.
  engine::ui::Button* NextButton() const;

  float waited_ = 0;
  const engine::ui::Button* lastTarget_ = nullptr;
  int presses_ = 0;
};

}  // namespace game
