#pragma once
#include "engine/core/Component.h"

namespace game {

// The Escape key (and the "Cancel" button of scripts and the phone's back key) in the
// store: it closes the topmost open panel as that panel's own close button would (see
// PointerPanel), and with no panel open it pauses the game. While it runs, the window
// leaves Escape to the game instead of freeing the cursor itself: the pause menu frees it.
class EscapeKeyHandler : public engine::ComponentT<EscapeKeyHandler> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
