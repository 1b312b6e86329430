#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace game {

// What the player's components ask of the rest of the store: the alert banner and the
// on-screen controls of the store hub, the tutorial's progress, the cash machine panel and
// the paying customer. The store hub, the screen manager and the tutorial fill these in
// when they start and clear them when they go; each call is safe while one is unset.
struct PlayerServices {
  // The alert banner: a translated term in a colour, and hiding it.
  static std::function<void(const std::string& term, const engine::Color& color)> showAlert;
  static std::function<void()> hideAlert;
  // The on-screen control panel on or off (reset when it comes back). Unset, the input kit
  // itself is switched.
  static std::function<void(bool status)> playerInputStatus;
  // The tutorial: whether it runs, whether it waits at a named step ("LookAround",
  // "MoveAround"), and completing its current step.
  static std::function<bool()> isTutorialStarted;
  static std::function<bool(std::string_view step)> tutorialAtStep;
  static std::function<void(int, int)> completeTutorialStep;
  // The cash machine panel of the screen manager.
  static std::function<void()> showAtmPanel;
  // The customer holding out a card shows its bill (the counter takes it from there).
  static std::function<void(engine::Component* customer, bool fromPlayer)> showCardBill;

  static void ShowAlert(const std::string& term, const engine::Color& color);
  static void HideAlert();
  static void PlayerInputStatus(bool status);
  static bool TutorialStarted();
  static bool TutorialAtStep(std::string_view step);
  static void CompleteTutorialStep(int a, int b);
  static void ShowAtmPanel();
  static void ShowCardBill(engine::Component* customer, bool fromPlayer);
  // Back to all unset (between tests, and when the store scene goes).
  static void Clear();
};

}  // namespace game
