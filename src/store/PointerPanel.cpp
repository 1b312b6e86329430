/*
 * Keeps one list, shared by the whole program, of the panels now shown, and holds the player for
 * as long as it has entries. Enabling a panel adds it and disabling or destroying it takes it off;
 * the first in saves the cursor and player state and the last out restores it. Escape acts on the
 * end of the list, so the order of opening decides which panel closes first.
 */
#include "store/PointerPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "player/FpsControllerManager.h"
#include "player/PlayerController.h"

namespace game {

namespace {

// The panels shown now, and what the first of them took from the player.
struct PanelState {
  // In order of opening, without duplicates; the last entry is the topmost.
  std::vector<engine::Ref<PointerPanel>> open;
  engine::Ref<PlayerController> heldPlayer;
  bool playerWasLocked = false;
  bool cursorWasLocked = false;
};

PanelState& State() {
  static PanelState state;
  return state;
}

// Drops entries whose panel no longer exists, so that the readers below can use the rest without a
// null test.
void Prune() {
  std::erase_if(State().open, [](const engine::Ref<PointerPanel>& p) { return !p; });
}

// Prefers the controller that the manager names and searches the world only when there is none.
// The result can be null.
PlayerController* ThePlayer() {
  if (FpsControllerManager* fps = FpsControllerManager::instance)
    if (fps->fpsController) return fps->fpsController.get();
  engine::World* world = engine::World::Current();
  return world ? world->FindObjectOfType<PlayerController>() : nullptr;
}

void LetGoOfControls() {
  if (engine::World* world = engine::World::Current()) world->System<engine::Input>().ResetAll();
}

}  // namespace

// Calling it again on the same root reuses the component and replaces its action, so an omitted
// closeAction clears an earlier one.
PointerPanel* PointerPanel::On(engine::Object* root, std::function<void()> closeAction) {
  if (!root) return nullptr;
  PointerPanel* panel = root->GetComponent<PointerPanel>();
  if (!panel) panel = root->AddComponent<PointerPanel>();
  panel->closeAction = std::move(closeAction);
  return panel;
}

void PointerPanel::OnEnable() { Opened(this); }
void PointerPanel::OnDisable() { Closed(this); }
// A panel that is disabled and then destroyed reports twice; the second call finds nothing to
// remove.
void PointerPanel::OnDestroy() { Closed(this); }

void PointerPanel::Opened(PointerPanel* panel) {
  Prune();
  PanelState& s = State();
  for (const auto& p : s.open)
    if (p.get() == panel) return;
  // Must come before the panel is added, because the empty list is what marks it as the first.
  if (s.open.empty()) HoldPlayer();
  s.open.emplace_back(panel);
}

void PointerPanel::Closed(PointerPanel* panel) {
  PanelState& s = State();
  const size_t before = s.open.size();
  std::erase_if(s.open, [panel](const engine::Ref<PointerPanel>& p) { return !p || p.get() == panel; });
  // With two panels up, closing one takes the count from 2 to 1 and the player stays held; closing
  // the other takes it from 1 to 0 and releases. An already empty list never releases again.
  if (before > 0 && s.open.empty()) ReleasePlayer();
}

void PointerPanel::HoldPlayer() {
  PanelState& s = State();
  engine::Screen& screen = engine::Screen::Current();
  // Saved before it is changed, or the release would restore the panel's own state.
  s.cursorWasLocked = screen.cursorLocked();
  screen.SetCursorLocked(false);
  PlayerController* player = ThePlayer();
  s.heldPlayer = player;
  if (player) {
    s.playerWasLocked = player->locked;
    player->locked = true;
  }
  LetGoOfControls();
}

void PointerPanel::ReleasePlayer() {
  PanelState& s = State();
  engine::Screen::Current().SetCursorLocked(s.cursorWasLocked);
  // The controller held at the start is the one restored, if it still exists; one that was locked
  // before the panels opened stays locked.
  if (PlayerController* player = s.heldPlayer.get()) player->locked = s.playerWasLocked;
  s.heldPlayer = nullptr;
  // Keys and the joystick pressed while the panel was up do not walk the player off.
  LetGoOfControls();
}

// True means that Escape was used up, even when the topmost panel has no action and stays open;
// panels below it are not tried.
bool PointerPanel::EscapeTop() {
  Prune();
  PanelState& s = State();
  if (s.open.empty()) return false;
  PointerPanel* top = s.open.back().get();
  // A copy: the action hides the panel, which takes it off the list.
  if (std::function<void()> close = top->closeAction) close();
  return true;
}

bool PointerPanel::AnyOpen() {
  Prune();
  return !State().open.empty();
}

// The pointers are plain and own nothing, so use them at once and do not store them.
std::vector<PointerPanel*> PointerPanel::OpenPanels() {
  Prune();
  std::vector<PointerPanel*> out;
  for (const auto& p : State().open) out.push_back(p.get());
  return out;
}

}  // namespace game
