#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A panel that wants the pointer. Put one on the root object of the panel (the object
// that is shown and hidden); nothing else is needed:
//
//   PointerPanel::On(panelRoot, [hub = engine::Ref<MarketManager>(hub)] { if (hub) hub->HideX(); });
//
// While at least one such panel is shown, the cursor is free, the player stands still
// (neither walks nor turns; the on-screen controls are let go) and the Escape key closes
// the topmost panel by running its `closeAction`, which must be what the panel's own close
// or cancel button does. A panel without a `closeAction` (one that can only be confirmed,
// or must not be left yet) ignores Escape. When the last panel goes, the cursor and the
// player are given back as they were before the first one opened. Panels opened later lie
// on top of earlier ones.
class PointerPanel : public engine::ComponentT<PointerPanel> {
 public:
  // What Escape does; empty: Escape leaves the panel open.
  std::function<void()> closeAction;

  // Makes `root` a pointer panel (once) with this Escape action; returns its component.
  static PointerPanel* On(engine::Object* root, std::function<void()> closeAction = {});

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Escape: closes the topmost open panel (if it allows). False when no panel is open, so
  // that Escape can do what it does in open play.
  static bool EscapeTop();
  static bool AnyOpen();
  // The open panels, the earliest first (the last is on top).
  static std::vector<PointerPanel*> OpenPanels();

 private:
  static void Opened(PointerPanel* panel);
  static void Closed(PointerPanel* panel);
  static void HoldPlayer();
  static void ReleasePlayer();
};

}  // namespace game
