/*
 * Locks the player controller at Start, then after a short wait clears its locks and sets its
 * pitch limits and camera. The first instance to awaken takes the static pointer, and only that
 * one clears it.
 */
#include "player/FpsControllerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/Screen.h"
#include "player/PlayerController.h"

namespace game {

FpsControllerManager* FpsControllerManager::instance = nullptr;

void FpsControllerManager::Awake() {
  if (!instance) instance = this;
  if (!fpsController) fpsController = object()->world()->FindObjectOfType<PlayerController>();
}

void FpsControllerManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void FpsControllerManager::Start() {
  if (hideCursor) engine::Screen::Current().SetCursorLocked(true);
  object()->world()->time().timeScale = 1;
  // The controller's Update returns early while locked, so mouse movement cannot turn the view
  // before Unlock levels the camera.
  if (fpsController) fpsController->locked = true;
  StartCoroutine(Unlock());
}

engine::Routine FpsControllerManager::Unlock() {
  co_await engine::Wait(0.1);
  // Looked up after the wait, not before, since the controller may be gone by then.
  PlayerController* fps = fpsController.get();
  if (!fps) co_return;
  fps->locked = false;
  fps->lockedMovement = false;
  fps->clampByY = false;
  fps->clampXaxis = {-90, 90};
  if (fps->cameraTransform) fps->cameraTransform->SetLocalRotation(engine::math::Identity());
  if (fps->cameraAnimation && fps->cameraAnimation->HasState(fps->cameraIdleAnimName))
    fps->cameraAnimation->Play(fps->cameraIdleAnimName);
}

}  // namespace game
