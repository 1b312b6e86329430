/*
 * Passes requests from player code to handlers kept in static std::function hooks, one set for the
 * whole program. Each forwarding call tests its hook first, since calling an empty std::function
 * throws std::bad_function_call. With its hook unset a request does nothing and a question answers
 * false, except that PlayerInputStatus then switches the input system directly.
 */
#include "player/PlayerServices.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

std::function<void(const std::string&, const engine::Color&)> PlayerServices::showAlert;
std::function<void()> PlayerServices::hideAlert;
std::function<void(bool)> PlayerServices::playerInputStatus;
std::function<bool()> PlayerServices::isTutorialStarted;
std::function<bool(std::string_view)> PlayerServices::tutorialAtStep;
std::function<void(int, int)> PlayerServices::completeTutorialStep;
std::function<void()> PlayerServices::showAtmPanel;
std::function<void(engine::Component*, bool)> PlayerServices::showCardBill;

void PlayerServices::ShowAlert(const std::string& term, const engine::Color& color) {
  if (showAlert) showAlert(term, color);
}

void PlayerServices::HideAlert() {
  if (hideAlert) hideAlert();
}

void PlayerServices::PlayerInputStatus(bool status) {
  if (playerInputStatus) {
    playerInputStatus(status);
    return;
  }
  // Without the hub's control panel the kit itself goes off and comes back reset.
  engine::World* world = engine::World::Current();
  if (!world) return;
  auto& input = world->System<engine::Input>();
  input.SetEnabled(status);
  if (status) input.ResetAll();
}

bool PlayerServices::TutorialStarted() { return isTutorialStarted && isTutorialStarted(); }

bool PlayerServices::TutorialAtStep(std::string_view step) {
  // The step is asked about only while the tutorial runs, so a tutorialAtStep handler set without
  // isTutorialStarted still gives false.
  return TutorialStarted() && tutorialAtStep && tutorialAtStep(step);
}

void PlayerServices::CompleteTutorialStep(int a, int b) {
  if (completeTutorialStep) completeTutorialStep(a, b);
}

void PlayerServices::ShowAtmPanel() {
  if (showAtmPanel) showAtmPanel();
}

void PlayerServices::ShowCardBill(engine::Component* customer, bool fromPlayer) {
  if (showCardBill) showCardBill(customer, fromPlayer);
}

// A hook added to the struct has to be reset here too, or its handler and whatever it captured
// stay behind after the clear.
void PlayerServices::Clear() {
  showAlert = nullptr;
  hideAlert = nullptr;
  playerInputStatus = nullptr;
  isTutorialStarted = nullptr;
  tutorialAtStep = nullptr;
  completeTutorialStep = nullptr;
  showAtmPanel = nullptr;
  showCardBill = nullptr;
}

}  // namespace game
