/*
 * Drives the first-person body: each frame Update turns the view, moves the body, then handles
 * crouching and dropping. The flag locked stops all three, while lockedMovement leaves looking
 * around. Movement picks the speed and, from the velocity measured, chooses animations and
 * footsteps. Crouching by button only sets a flag and a speed, and Control eases capsule and
 * camera to the matching height, whereas Hide and CatchPlayer set the height at once. The pitch
 * limits are tested against clampX, a running total, so OnLookAtDone recomputes it after a tween
 * has turned the camera.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/Inventory.h"
#include "player/PlayerServices.h"

namespace game {

namespace {
constexpr float kMovingSpeed = 0.5f;     // faster than this counts as moving
constexpr float kLegBreakFall = -7.0f;   // falling this fast breaks the legs on landing
constexpr float kHeadroomReach = 10.0f;
// Stands for a free space overhead. SetCrouch rises only if the distance exceeds normalHeight, so
// a standing height of 3 or more would keep it from ever rising.
constexpr float kNoCeiling = 3.0f;

void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

void PlayerController::Awake() {
  AS = GetComponent<engine::AudioSource>();
  inventory = GetComponent<Inventory>();
  characterController = GetComponent<engine::CharacterController>();
  // Zero means a level view; a camera that starts tilted would shift the pitch limits by that
  // tilt.
  clampX = 0;
  moveSpeed = walkSpeed;
}

void PlayerController::VisitRefs(engine::RefVisitor& v) {
  v(PlayerHands)(inventory)(characterController)(cameraTransform)(cameraAnimation);
  v(imageStand)(imageCrouch)(imageExitHidePlace)(AS)(playerCam);
}

void PlayerController::Update() {
  // Comes before the early returns, so it stays current while the controller is locked.
  canBeCatchen = characterController && characterController->isGrounded();
  if (locked) return;
  CameraRotation();
  if (lockedMovement) return;
  Movement();
  Control();
}

void PlayerController::CameraRotation() {
  const engine::Input& input = object()->world()->System<engine::Input>();
  const float dt = FrameTime();
  float yaw = input.GetAxis("Mouse X") * (2 * mouseSensetivity) * dt;
  float pitch = input.GetAxis("Mouse Y") * (2 * mouseSensetivity) * dt * (invertLook ? -1.0f : 1.0f);
  clampX += pitch;
  clampY += yaw;
  // At a limit the view is pinned there; a drag back the other way turns it at once.
  if (clampX > clampXaxis.y) {
    clampX = clampXaxis.y;
    pitch = 0;
    // The camera is turned by minus pitch, so its angle runs opposite to clampX and the other
    // limit is passed. With limits -90 and 90, a total of 88 plus 5 is cut to 90 and the camera is
    // set to -90. This holds only for limits symmetric about zero.
    ClampXAxis(clampXaxis.x);
  } else if (clampX < clampXaxis.x) {
    clampX = clampXaxis.x;
    pitch = 0;
    ClampXAxis(clampXaxis.y);
  }
  if (clampByY) {
    if (clampY > clampYaxis.y) {
      clampY = clampYaxis.y;
      yaw = 0;
      // Yaw is applied with its own sign, so here the limit that was passed is also the angle to
      // set.
      ClampYAxis(clampYaxis.y);
    } else if (clampY < clampYaxis.x) {
      clampY = clampYaxis.x;
      yaw = 0;
      ClampYAxis(clampYaxis.x);
    }
  }
  // Pitch tilts the camera alone and yaw turns the whole body, so Movement's forward follows the
  // view but stays level.
  if (cameraTransform) cameraTransform->Rotate({-pitch, 0, 0});
  transform()->Rotate({0, yaw, 0});
  // A drag that only pushes against a limit has been zeroed above and does not complete the step.
  if ((yaw != 0 || pitch != 0) && PlayerServices::TutorialAtStep("LookAround"))
    PlayerServices::CompleteTutorialStep(2, 1);
}

void PlayerController::Movement() {
  const engine::Input& input = object()->world()->System<engine::Input>();
  const float h = input.GetAxis("Horizontal");
  const float v = input.GetAxis("Vertical");
  // Read before the speed is chosen below, so a change of run or crouch made there moves the body
  // from the next frame on.
  const float s = moveSpeed;
  runHeld_ = input.GetButton("Run");
  // A crouching body keeps to the crouch speed; standing, the run button picks the speed.
  moveSpeed = crouch ? crouchSpeed : (runHeld_ ? runSpeed : walkSpeed);
  if (characterController) {
    const engine::Vector3 velocity = transform()->forward() * (v * s) + transform()->right() * (h * s);
    characterController->SimpleMove(velocity);
  }
  // The length includes the vertical part, so a fast fall counts as moving too; StepAlong checks
  // for ground before it counts any distance.
  const float speed = characterController ? glm::length(characterController->velocity()) : 0;
  if (speed > kMovingSpeed) {
    MovingAnimations();
    StepAlong(speed);
  } else {
    StillAnimations();
    stepTravel_ = footStepStride * 0.5f;  // the first step comes half a stride after setting off
  }
  if ((h * s != 0 || v * s != 0) && PlayerServices::TutorialAtStep("MoveAround"))
    PlayerServices::CompleteTutorialStep(2, 1);
}

// A footstep every stride walked on the ground: running gives more steps a second.
void PlayerController::StepAlong(float speed) {
  if (!characterController || !characterController->isGrounded()) return;
  stepTravel_ += speed * object()->world()->time().deltaTime;
  if (stepTravel_ < footStepStride) return;
  // The remainder carries over, which keeps the spacing even at any frame rate. With a stride of
  // 2, a travel of 2.1 plays one step and leaves 0.1.
  stepTravel_ -= footStepStride;
  FootStepPlay();
}

void PlayerController::MovingAnimations() {
  playerMoving = true;
  if (runHeld_) {
    if (auto* hands = PlayerHands ? PlayerHands->GetComponent<engine::Animator>() : nullptr) hands->SetBool("isRun", true);
  } else {
    SetHandsBools(true, false);
  }
  if (inventory && !inventory->handsPos.empty() && inventory->handsPos[0])
    foundChild = inventory->handsPos[0]->childCount() > 0;
  HideFirstHandsChild();
  PlayCamera(cameraMoveAnimName);
  // The camera animation keeps pace with the body: a speed of 4 plays it at its normal rate, 2 at
  // half.
  if (cameraAnimation) cameraAnimation->speed = moveSpeed * 0.25f;
}

void PlayerController::StillAnimations() {
  playerMoving = false;
  PlayCamera(cameraIdleAnimName);
  if (cameraAnimation) cameraAnimation->speed = 1;
  HideFirstHandsChild();
  SetHandsBools(false, false);
}

void PlayerController::Control() {
  if (!characterController) return;
  engine::CharacterController& cc = *characterController;
  if (!cc.isGrounded() && cc.velocity().y <= kLegBreakFall) legBreak = true;
  if (cc.isGrounded()) legBreak = false;

  // The cap at 1 keeps a long frame from overshooting. With a lerpSpeed of 10 and 0.02 s frames a
  // fifth of the gap closes each time: from 2 towards 1 the height goes to 1.8, then 1.64.
  const float t = std::clamp(FrameTime() * lerpSpeed, 0.0f, 1.0f);
  const float height = cc.height() + ((crouch ? crouchHeight : normalHeight) - cc.height()) * t;
  cc.SetHeight(height);
  // The feet stay on the floor while the capsule shrinks or grows.
  cc.SetCenter({0, -(normalHeight - cc.height()) / 2, 0});
  if (cameraTransform) {
    engine::Vector3 p = cameraTransform->localPosition();
    p.y += ((crouch ? cameraCrouchOffset : cameraNormalOffset) - p.y) * t;
    cameraTransform->SetLocalPosition(p);
  }

  const engine::Input& input = object()->world()->System<engine::Input>();
  if (cc.isGrounded() && input.GetButtonDown("Crouch")) SetCrouch();
  if (input.GetButtonDown("Drop") && inventory && inventory->CanDrop()) {
    inventory->DropItem();
    // DropItem hides these three only for the older kind of box, so they are hidden here whatever
    // was held.
    for (engine::ui::Button* b : {inventory->openBoxButton.get(), inventory->closeBoxButton.get(),
                                  inventory->placeButton.get()})
      if (b) b->object()->SetActive(false);
  }
}

void PlayerController::SetCrouch() {
  if (crouch) {
    if (CheckDistance() <= normalHeight) return;  // something low overhead: stay down
    crouch = false;
    moveSpeed = walkSpeed;
    ShowStandIcons();
  } else {
    crouch = true;
    moveSpeed = crouchSpeed;
    SetActive(imageStand.get(), false);
    SetActive(imageCrouch.get(), true);
  }
}

float PlayerController::CheckDistance() const {
  if (!characterController) return kNoCeiling;
  const engine::CharacterController& cc = *characterController;
  const engine::Vector3 up = transform()->up();
  // Casting from the feet makes the distance comparable with the standing height, however far the
  // capsule has shrunk.
  const engine::Vector3 bottom = cc.CapsuleCentre() - up * (cc.worldHeight() / 2);
  engine::RaycastHit hit;
  if (engine::Physics::SphereCast(bottom, cc.worldRadius(), up, hit, kHeadroomReach, obstacleLayers.value,
                                  engine::QueryTriggerInteraction::Ignore))
    return hit.distance;
  return kNoCeiling;
}

void PlayerController::FootStepPlay() {
  if (!AS || footSteps.empty()) return;
  // Faster steps are louder: a speed of 3 gives half volume, 6 full.
  AS->volume = moveSpeed / 6;
  const int index = PickFootStep(static_cast<int>(footSteps.size()));
  if (index >= 0 && footSteps[static_cast<size_t>(index)]) AS->PlayOneShot(footSteps[static_cast<size_t>(index)]);
}

// Gives -1 for an empty list, which the caller tests before indexing. The first clip is used only
// when it is the sole one, since the draw otherwise starts at 1.
int PlayerController::PickFootStep(int count) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  return engine::Random::Shared().Range(1, count);
}

void PlayerController::ClampXAxis(float value) {
  if (!cameraTransform) return;
  engine::Vector3 e = cameraTransform->eulerAngles();
  e.x = value;
  cameraTransform->SetEulerAngles(e);
}

void PlayerController::ClampYAxis(float value) {
  engine::Vector3 e = transform()->eulerAngles();
  e.y = value;
  transform()->SetEulerAngles(e);
}

// Turns the camera to a target over one second with player input switched off; OnLookAtDone
// switches it on again when the tween completes.
void PlayerController::TutorialLookAt(engine::Transform* _lookTarget) {
  if (!_lookTarget || !playerCam) return;
  object()->world()->System<engine::Input>().ResetAll();
  PlayerServices::PlayerInputStatus(false);
  const engine::Vector3 delta = _lookTarget->position() - playerCam->position();
  const float length = glm::length(delta);
  // A target at the camera's own position has no direction. The camera then keeps its rotation,
  // and the zero vector tells OnLookAtDone not to turn the body.
  const engine::Vector3 direction = length > 1e-5f ? delta / length : engine::Vector3(0, 0, 0);
  const engine::Quaternion look =
      length > 1e-5f ? engine::math::LookRotation(direction) : playerCam->rotation();
  engine::Tweens::Sequence(this)
      .Append(engine::Tweens::Rotate(playerCam.get(), look, 1.0f).SetEase(engine::Ease::OutQuad))
      .OnComplete([this, direction] { OnLookAtDone(direction); });
}

void PlayerController::OnLookAtDone(engine::Vector3 direction) {
  if (!playerCam) return;
  engine::Vector3 camEuler = playerCam->localEulerAngles();
  // Taken before the body turns, because the pitch kept below is worked out from this view.
  const engine::Quaternion camWorld = playerCam->rotation();
  // Only the level part turns the body, which keeps it upright; a target straight above or below
  // leaves the heading as it was.
  const engine::Vector3 flat{direction.x, 0, direction.z};
  if (glm::length(flat) > 1e-5f) transform()->SetRotation(engine::math::LookRotation(glm::normalize(flat)));
  // Keep the camera looking where the turn ended: its pitch, now relative to the turned body.
  camEuler = engine::math::EulerAngles(glm::inverse(transform()->rotation()) * camWorld);
  playerCam->SetLocalEulerAngles({camEuler.x, 0, 0});
  PlayerServices::PlayerInputStatus(true);
  const engine::Vector3 body = transform()->eulerAngles();
  transform()->SetEulerAngles({0, body.y, 0});
  // The pitch limits count from the new view, so the limits still stop at straight up/down.
  clampX = -engine::math::DeltaAngle(0, camEuler.x);
}

// State 1 enters the hiding place, any other value leaves it. Looking around still works inside,
// but Control no longer runs, so the crouched height cannot be eased in and is set at once.
void PlayerController::Hide(int state) {
  if (state == 1) {
    StopAllCoroutines();
    if (imageExitHidePlace) imageExitHidePlace->SetEnabled(true);
    lockedMovement = true;
    crouch = true;
    SetHeightNow(crouchHeight, cameraCrouchOffset);
    return;
  }
  if (imageExitHidePlace) imageExitHidePlace->SetEnabled(false);
  lockedMovement = false;
  crouch = false;
  moveSpeed = walkSpeed;
  SetHeightNow(normalHeight, cameraNormalOffset);
  ShowStandIcons();
}

// States 1 and 3 empty the hands, lock the controller and stand the player up; 1 also stops
// running coroutines, and 3 plays the given camera state. State 2 only plays the hit animation,
// and other values do nothing. The lock stays on afterwards until something else clears it.
void PlayerController::CatchPlayer(int state, const std::string& camHitName) {
  if (state == 1 || state == 3) {
    if (state == 1) StopAllCoroutines();
    if (state == 3) PlayCamera(camHitName);
    if (inventory) inventory->DropItem();
    locked = true;
    SetHeightNow(normalHeight, cameraNormalOffset);
    crouch = false;
    moveSpeed = walkSpeed;
    ShowStandIcons();
  } else if (state == 2) {
    PlayCamera(cameraHitAnimName);
  }
}

void PlayerController::SetHeightNow(float height, float cameraOffset) {
  if (characterController) {
    characterController->SetHeight(height);
    // Lowers the centre by half the height lost so the feet stay put: with a normal height of 2
    // and a height of 1 the centre is -0.5 and the bottom still -1.
    characterController->SetCenter({0, -(normalHeight - characterController->height()) / 2, 0});
  }
  if (cameraTransform) cameraTransform->SetLocalPosition({0, cameraOffset, 0});
}

void PlayerController::PlayCamera(const std::string& state) {
  // Playing the state that already plays would restart it every frame.
  if (cameraAnimation && cameraAnimation->HasState(state) && !cameraAnimation->IsInState(state))
    cameraAnimation->Play(state);
}

void PlayerController::SetHandsBools(bool walk, bool run) {
  auto* animator = PlayerHands ? PlayerHands->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetBool("Walk", walk);
  animator->SetBool("isRun", run);
}

// Runs on each pass of Movement, moving or still, so a first child shown by other code is hidden
// again on the next pass.
void PlayerController::HideFirstHandsChild() {
  if (PlayerHands && PlayerHands->transform()->childCount() > 0)
    PlayerHands->transform()->GetChild(0)->object()->SetActive(false);
}

void PlayerController::ShowStandIcons() {
  SetActive(imageStand.get(), true);
  SetActive(imageCrouch.get(), false);
}

float PlayerController::FrameTime() const { return object()->world()->time().deltaTime; }

}  // namespace game
