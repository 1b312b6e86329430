#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "player/Inventory.h"

namespace game {


// The first-person body: walks, runs and crouches with a capsule character controller,
// turns the view with the look axes (yaw on the body, pitch on the camera, with limits),
// plays the hands' and the camera's animations, and turns the view to a point for the
// tutorial. Look axes are rates, so the same mouse sweep turns the same angle at any frame
// rate; movement is speed times frame time through the controller.
class PlayerController : public engine::ComponentT<PlayerController> {
 public:
  engine::Ref<engine::Object> PlayerHands;
  bool foundChild = false;
  engine::Ref<Inventory> inventory;
  float walkSpeed = 3, runSpeed = 5.5f, crouchSpeed = 1.5f;
  bool locked = false;
  bool lockedMovement = false;
  bool canBeCatchen = false;
  engine::Ref<engine::CharacterController> characterController;
  float moveSpeed = 0;
  bool playerMoving = false;
  float mouseSensetivity = 50;
  // The player's choice: pushing the look up turns the view down.
  bool invertLook = false;
  engine::Ref<engine::Transform> cameraTransform;
  float clampX = 0, clampY = 0;
  engine::Ref<engine::Animator> cameraAnimation;
  std::string cameraHitAnimName = "CameraHit", cameraIdleAnimName = "CameraIdle", cameraMoveAnimName = "CameraMove";
  float lerpSpeed = 10;
  float normalHeight = 1.8f, crouchHeight = 1.0f;
  float cameraNormalOffset = 0.7f, cameraCrouchOffset = 0.2f;
  engine::LayerMask obstacleLayers = engine::LayerMask::Layer(engine::Layers::kDefault);
  bool clampByY = false;
  engine::Vector2 clampXaxis{-90, 90}, clampYaxis{-180, 180};
  float legsFixTime = 2;
  bool crouch = false;
  engine::Ref<engine::Object> imageStand, imageCrouch;
  engine::Ref<engine::ui::Image> imageExitHidePlace;
  engine::Ref<engine::AudioSource> AS;
  std::vector<engine::AudioClipPtr> footSteps;
  engine::AudioClipPtr legBreakSound;
  bool legBreak = false;
  bool lookingAt = false;
  float lookSpeed = 0.75f;
  engine::Ref<engine::Transform> playerCam;
  engine::Vector3 currentLookXRotation{0, 0, 0}, currentLookYRotation{0, 0, 0};
  // Metres walked between two footsteps (the hands have no walk animation to time them).
  float footStepStride = 0.75f;

  void Awake() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetCrouch();
  float CheckDistance() const;
  void FootStepPlay();
  // The footstep clip to play of `count`: the first is kept out of the rotation unless it is
  // the only one; -1 with no clips.
  static int PickFootStep(int count);
  void ClampXAxis(float value);
  void ClampYAxis(float value);
  void TutorialLookAt(engine::Transform* _lookTarget);
  void Hide(int state);
  void CatchPlayer(int state, const std::string& camHitName);

 private:
  void CameraRotation();
  void Movement();
  void Control();
  void MovingAnimations();
  void StepAlong(float speed);
  void StillAnimations();
  void PlayCamera(const std::string& state);
  void SetHandsBools(bool walk, bool run);
  void HideFirstHandsChild();
  void ShowStandIcons();
  void SetHeightNow(float height, float cameraOffset);
  void OnLookAtDone(engine::Vector3 direction);
  float FrameTime() const;

  bool runHeld_ = false;
  float stepTravel_ = 0;
};

}  // namespace game
