// The player's rig at the spawn point: the body with its capsule, footsteps and the
// first-person components, the eye camera, the overlay camera that draws what the player
// carries over the world, the hands and the point they hold things at, and the player's
// own on-screen controls (interact button with its ring and hold fill, screen dot, crouch,
// drop and the carry-mode buttons).
#include "content/GameLayers.h"
#include "content/store/StoreParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraBob.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchOnlyGroup.h"
#include "engine/ui/UIBuilder.h"
#include "player/FpsControllerManager.h"
#include "player/Inventory.h"
#include "player/ItemsDatabase.h"
#include "player/PlayerController.h"
#include "player/PlayerInteractionHanlder.h"

namespace game::store_parts {

namespace {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

constexpr float kStandHeight = 1.8f;
constexpr float kRadius = 0.35f;
const engine::Color kButtonColor{0.12f, 0.14f, 0.18f, 0.55f};

engine::Animator* CameraAnimations(engine::Object* eye) {
  auto* anim = eye->AddComponent<engine::Animator>();
  anim->AddState("CameraIdle", 3.0f, true);
  anim->AddState("CameraMove", 0.8f, true);
  anim->AddState("CameraHit", 0.5f, false);
  return anim;
}

// The move state runs at a quarter of the walking speed: a stride pair a second or so.
void CameraBobbing(engine::Object* camera) {
  auto* bob = camera->AddComponent<engine::CameraBob>();
  bob->SetShape("CameraIdle", {0.004f, 0});
  bob->SetShape("CameraMove", {0.03f, 0.018f});
  bob->SetShape("CameraHit", {-0.05f, 0.03f});
}

engine::Object* Hands(engine::Object* eye) {
  engine::Object* hands = Group(eye, "PlayerHands", {0, -0.3f, 0.4f});
  auto* anim = hands->AddComponent<engine::Animator>();
  anim->AddState("Idle", 2.0f, true);
  anim->AddState("Walk", 0.8f, true);
  anim->AddState("Run", 0.5f, true);
  anim->AddBool("Walk");
  anim->AddBool("isRun");
  Group(hands, "HandsModel", {0, 0, 0});
  return hands;
}

engine::ui::Button* HudButton(engine::Object* canvas, const char* name, const engine::Vector2& anchor,
                              const engine::Vector2& position, float size, const char* sprite) {
  auto* b = UIBuilder::IconButton(canvas, name, RectSpec::At(anchor, position, {size, size}), sprite,
                                  engine::Color::White(), kButtonColor);
  return b;
}

// The interact button, bottom right, with the ring that shows what the aim rests on.
void InteractButton(engine::Object* canvas, PlayerInteractionHanlder* pih) {
  auto* button = HudButton(canvas, "InteractButton", {1, 0}, {-170, 230}, 190, "icon_hand");
  engine::Object* b = button->object();
  auto* ring = UIBuilder::Panel(b, "Ring", RectSpec::Fill(-8), engine::Color::White(), 0, "ring");
  ring->raycastTarget = false;
  pih->interactButton = b;
  pih->buttonInteract = button;
  pih->interactBtnOutline = ring;
  button->onPress.Subscribe([p = engine::Ref<PlayerInteractionHanlder>(pih)] {
    if (p) p->IteractButtonDown();
  });
  button->onRelease.Subscribe([p = engine::Ref<PlayerInteractionHanlder>(pih)] {
    if (p) p->InteractButtonUp();
  });
}

// The dot in the middle of the screen, the radial fill of a press-and-hold around it and
// the pointing hand of the tutorial.
void Crosshair(engine::Object* canvas, PlayerInteractionHanlder* pih) {
  auto* dot = UIBuilder::Panel(canvas, "ScreenDot", RectSpec::At({0.5f, 0.5f}, {0, 0}, {12, 12}),
                               engine::Color::White(), 0, "circle");
  dot->raycastTarget = false;
  auto* fill = UIBuilder::Panel(canvas, "HoldFill", RectSpec::At({0.5f, 0.5f}, {0, 0}, {90, 90}),
                                engine::Color{0, 1, 0, 0.85f}, 0, "ring");
  fill->raycastTarget = false;
  fill->type = engine::ui::ImageType::Filled;
  fill->fillMethod = engine::ui::FillMethod::Radial360;
  fill->fillOrigin = engine::ui::FillOrigin::Top;
  fill->SetFillAmount(0);
  auto* hand = UIBuilder::Panel(canvas, "TutorialHand", RectSpec::At({0.5f, 0.5f}, {60, -70}, {90, 90}),
                                engine::Color::White(), 0, "icon_hand");
  hand->raycastTarget = false;
  hand->object()->SetActive(false);
  pih->screenDot = dot;
  pih->holdFillImage = fill;
  pih->handImage = hand->object();
}

template <class T, class Fn>
void Bind(engine::ui::Button* button, T* target, Fn fn) {
  button->onClick.Subscribe([t = engine::Ref<T>(target), fn] {
    if (t) (t.get()->*fn)();
  });
}

// Drop, open-box, close-box, place and the two rotate buttons; hidden until carrying.
void CarryButtons(engine::Object* canvas, engine::Object* touchOnly, Inventory* inv) {
  auto* drop = HudButton(touchOnly, "DropButton", {1, 0}, {-380, 150}, 130, "icon_drop");
  Bind(drop, inv, &Inventory::DropItem);
  inv->DropButton = drop->object();
  auto* open = HudButton(canvas, "OpenBoxButton", {1, 0}, {-170, 450}, 130, "cardboard");
  Bind(open, inv, &Inventory::OpenItemBox);
  auto* close = HudButton(canvas, "CloseBoxButton", {1, 0}, {-170, 450}, 130, "check");
  Bind(close, inv, &Inventory::CloseItemBox);
  // Place and rotate act on the store hub's cabinet or furniture piece; it binds them. The
  // place button takes the interact button's spot, which is hidden while a piece is lifted.
  auto* place = HudButton(canvas, "PlaceButton", {1, 0}, {-170, 230}, 170, "check");
  auto* right = HudButton(canvas, "RotateRightButton", {1, 0}, {-560, 230}, 110, "arrow");
  auto* left = HudButton(canvas, "RotateLeftButton", {1, 0}, {-700, 230}, 110, "arrow");
  left->object()->transform()->SetLocalEulerAngles({0, 0, 180});
  for (engine::ui::Button* b : {drop, open, close, place, right, left}) b->object()->SetActive(false);
  inv->openBoxButton = open;
  inv->closeBoxButton = close;
  inv->placeButton = place;
  inv->rotateRight = right;
  inv->rotateLeft = left;
}

void CrouchButton(engine::Object* canvas, PlayerController* pc) {
  auto* crouch = HudButton(canvas, "CrouchButton", {1, 0}, {-420, 400}, 110, "");
  // Its two icons below take the place of the single one.
  crouch->object()->Child("Icon")->SetActive(false);
  crouch->targetGraphic = crouch->GetComponent<engine::ui::Image>();
  Bind(crouch, pc, &PlayerController::SetCrouch);
  auto* stand = UIBuilder::Panel(crouch->object(), "StandIcon", RectSpec::Fill(18), engine::Color::White(), 0,
                                 "icon_stand");
  auto* down = UIBuilder::Panel(crouch->object(), "CrouchIcon", RectSpec::Fill(18), engine::Color::White(), 0,
                                "icon_crouch");
  stand->raycastTarget = false;
  down->raycastTarget = false;
  down->object()->SetActive(false);
  pc->imageStand = stand->object();
  pc->imageCrouch = down->object();
}

void BuildPlayerHud(engine::World& world, PlayerInteractionHanlder* pih, Inventory* inv, PlayerController* pc) {
  engine::Object* canvas = UIBuilder::Canvas(world, "PlayerHud", 5);
  // The buttons a key does on a desktop (E, G, C) are for touch screens only.
  engine::Object* touchOnly = UIBuilder::Element(canvas, "TouchButtons", RectSpec::Fill())->object();
  canvas->AddComponent<engine::ui::TouchOnlyGroup>()->group = touchOnly;
  Crosshair(canvas, pih);
  InteractButton(touchOnly, pih);
  CarryButtons(canvas, touchOnly, inv);
  CrouchButton(touchOnly, pc);
  // The HUD's crouch and drop buttons stand in for the touch kit's own.
  if (auto* kit = engine::ui::TouchControls::Find(world)) {
    kit->SetButtonShown("Crouch", false);
    kit->SetButtonShown("Drop", false);
  }
}

ItemsDatabase* ItemCatalogue(engine::Object* player) {
  auto* db = player->AddComponent<ItemsDatabase>();
  db->Items.push_back({"DeliveryBox", Inventory::kDeliveryBoxID, nullptr, 1});
  return db;
}

}  // namespace

engine::Object* BuildPlayerRig(engine::World& world, engine::Object* spawnPoint) {
  engine::Object* player = world.CreateObject("Player");
  player->SetTag("Player");
  // The body's pivot is the middle of the standing capsule, so the feet touch the floor.
  const engine::Vector3 feet = spawnPoint->transform()->position();
  player->transform()->SetPositionAndRotation(feet + engine::Vector3(0, kStandHeight / 2 + 0.02f, 0),
                                              spawnPoint->transform()->rotation());

  auto* cc = player->AddComponent<engine::CharacterController>();
  cc->SetRadius(kRadius);
  cc->SetHeight(kStandHeight);
  auto* steps = player->AddComponent<engine::AudioSource>();
  steps->outputAudioMixerGroup = "SFX";

  // The head pitches and crouches; the eye camera below it bobs with the steps.
  engine::Object* eye = Group(player, "PlayerCamera", {0, 0.7f, 0});
  engine::Object* bobbing = Group(eye, "EyeCamera", {0, 0, 0});
  bobbing->SetTag("MainCamera");
  auto* cam = bobbing->AddComponent<engine::Camera>();
  cam->fieldOfView = 62;
  cam->nearClipPlane = 0.05f;
  cam->ShowLayer(GameLayers::kFpsPickCam, false);

  engine::Object* pick = Group(eye, "FpsPickCam", {0, 0, 0});
  auto* pickCam = pick->AddComponent<engine::Camera>();
  pickCam->clearFlags = engine::CameraClearFlags::DepthOnly;
  pickCam->cullingMask = 1u << GameLayers::kFpsPickCam;
  pickCam->depth = 1;
  pickCam->fieldOfView = 55;
  pickCam->nearClipPlane = 0.02f;
  pickCam->SetEnabled(false);  // on only while something is carried

  engine::Object* hands = Group(eye, "HandsPoint", {0.3f, -0.3f, 0.95f});
  hands->SetLayer(GameLayers::kFpsPickCam);
  engine::Object* hold = Group(hands, "HoldPoint", {0, 0, 0});
  hold->SetLayer(GameLayers::kFpsPickCam);

  auto* pc = player->AddComponent<PlayerController>();
  pc->normalHeight = kStandHeight;
  pc->cameraTransform = eye->transform();
  pc->playerCam = eye->transform();
  pc->cameraAnimation = CameraAnimations(eye);
  CameraBobbing(bobbing);
  pc->PlayerHands = Hands(eye);
  // The first clip is kept out of the steps' rotation, so it is the softest.
  for (const char* clip : {"footstep_0", "footstep_1", "footstep_2", "footstep_3"})
    pc->footSteps.push_back(world.System<engine::AudioSystem>().Clip(clip));

  auto* pih = player->AddComponent<PlayerInteractionHanlder>();
  pih->_camera = cam;
  // The world's own layers too, so that walls and the shop floor stop the aim and taps.
  pih->interactLayer = engine::LayerMask::Layer(engine::Layers::kDefault) |
                       engine::LayerMask::Layer(GameLayers::kPickUp) | engine::LayerMask::Layer(GameLayers::kShopFloor);

  auto* inv = player->AddComponent<Inventory>();
  pc->inventory = inv;
  inv->handsPos = {hands->transform(), hold->transform()};
  inv->database = ItemCatalogue(player);
  inv->itemCameraLayerID = GameLayers::kFpsPickCam;
  // What the hands hold is held firm (kinematic): it passes through the boxes and loose
  // items lying about instead of shoving them, so lifting the top box off a pile and
  // carrying it past the rest leaves them where they lie.
  engine::Physics::IgnoreLayerCollision(GameLayers::kFpsPickCam, GameLayers::kPickUp);
  inv->itemLayerID = Inventory::kEmptyHandsLayer;
  inv->_itemCam = pickCam;
  inv->playerInteractionHanlder = pih;
  pih->playerInventory = inv;

  player->AddComponent<FpsControllerManager>()->fpsController = pc;
  BuildPlayerHud(world, pih, inv, pc);
  return player;
}

}  // namespace game::store_parts
