/*
 * Drives a PlayerInteractionHanlder in a small stepped world and checks what is outlined, used,
 * lifted or placed as the aim, the touches and the interact button change. Tests put targets at
 * different x, slide the eye along x to change the aim, then step frames so the handler can react.
 * Presses go straight to the handler's button methods or through the engine's input and UI.
 * Results come from the probes' counters, the handler's own fields and the log that the outline
 * probes share.
 */
#include "player/PlayerInteractionHanlder.h"

#include "PlayerTestScene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "player/IPickable.h"
#include "player/Inventory.h"

namespace game::test {
namespace {

// Takes the log pointer only so that Target can build it like a Probe, and ignores it. It has no
// outline interface and an empty InteractionLogic, so picks is the one trace a press can leave.
class LiftProbe : public engine::ComponentT<LiftProbe>, public IPickable, public IInteractable {
 public:
  explicit LiftProbe(std::vector<std::string>* = nullptr) {}
  void OnPicked() override { ++picks; }
  void InteractionLogic() override {}
  int picks = 0;
};

class InteractionTest : public PlayerScene {
 protected:
  void SetUp() override {
    // Screen and input get the same 1280 x 720 that WindowPoint projects with; if they differed,
    // computed touches would land beside their targets.
    engine::Screen::Current().SetSize(1280, 720);
    input().SetScreenSize(1280, 720);
    player = world.CreateObject("Player");
    inv = player->AddComponent<Inventory>();
    pih = player->AddComponent<PlayerInteractionHanlder>();
    inv->playerInteractionHanlder = pih;
    cam = world.CreateObject("Eye", player);
    cam->transform()->SetPosition({0, 1, 0});
    pih->_camera = cam->AddComponent<engine::Camera>();
    // Layer 0 is where Box puts objects by default, so without it in the mask no target here would
    // be aimed at.
    pih->interactLayer = engine::LayerMask::Layer(0) | engine::LayerMask::Layer(Inventory::kEmptyHandsLayer);
    engine::Object* fillObj = world.CreateObject("Fill");
    pih->holdFillImage = fillObj->AddComponent<engine::ui::Image>();
  }
  // A usable box straight ahead of the eye when it stands at x.
  template <class P = Probe>
  P* Target(const std::string& name, float x, float z = 1.5f) {
    // The centre is at the eye's height of 1, so a level aim meets it. At z 1.5 the near face is
    // 1.25 ahead of the eye.
    engine::Object* o = Box(name, {x, 1, z}, {0.5f, 0.5f, 0.5f});
    return o->AddComponent<P>(&log);
  }
  // Moves the eye without stepping, so the handler reacts to the new aim on the next Step.
  void AimFrom(float x) { cam->transform()->SetPosition({x, 1, 0}); }
  // Window pixels (top-left origin) of a world point.
  engine::Vector2 WindowPoint(const engine::Vector3& p) {
    // The projected y counts up from the bottom while pointer positions count down from the top,
    // hence the flip: a point 100 above the bottom edge becomes 620.
    const engine::Vector3 s = pih->_camera->WorldToScreenPoint(p, {1280, 720});
    return {s.x, 720 - s.y};
  }
  void Touch(const engine::Vector2& down, const engine::Vector2& up) {
    input().PointerDown(1, down.x, down.y);
    // The press gets a frame of its own before any move or release, so the handler doesn't meet
    // the whole touch in one frame.
    Step();
    if (up != down) {
      input().PointerMove(1, up.x, up.y);
      Step();
    }
    input().PointerUp(1, up.x, up.y);
    Step(2);
  }

  engine::Object* player = nullptr;
  engine::Object* cam = nullptr;
  Inventory* inv = nullptr;
  PlayerInteractionHanlder* pih = nullptr;
};

TEST_F(InteractionTest, OutlineShowsEveryAimedFrameAndHidesOnceWhenTheAimLeaves) {
  Target("A", 0);
  Target("B", 3);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"show A", "show A", "show A"}));
  EXPECT_EQ(pih->currentObj->name(), "A");

  log.clear();
  AimFrom(3);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"hide A", "show B"})) << "the first is hidden before the second shows";

  log.clear();
  // Three frames with nothing aimed at, but a single hide: once currentObj is empty there is
  // nothing left to hide.
  AimFrom(6);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"hide B"}));
  EXPECT_FALSE(pih->currentObj);
}

TEST_F(InteractionTest, SwitchedOffTheOutlineStaysUntilTheNextAimedFrame) {
  Target("A", 0);
  Step();
  // While switched off the handler neither shows nor hides, so A keeps its outline for three
  // frames after the aim has left it.
  pih->CanInteract(false);
  AimFrom(6);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"show A"}));
  pih->CanInteract(true);
  Step();
  EXPECT_EQ(log.back(), "hide A");
}

TEST_F(InteractionTest, ATapUsesWhatLiesUnderTheFingerButAMovedTouchUsesNothing) {
  Probe* aimed = Target("A", 0);
  Probe* side = Target("B", 1.2f, 3.0f);  // off the aim, within the tap's reach
  const engine::Vector2 p = WindowPoint({1.2f, 1, 3.0f});

  // Three pixels of travel are already enough to stop the touch from counting as a tap.
  Touch(p, p + engine::Vector2(3, 0));
  EXPECT_EQ(side->uses, 0) << "a touch that moved is a look, not a tap";

  Touch(p, p);
  EXPECT_EQ(side->uses, 1);
  EXPECT_EQ(aimed->uses, 0);

  inv->SetIsHoldingDeliveryBox(true);
  Touch(p, p);
  EXPECT_EQ(side->uses, 1) << "taps do nothing while a box is carried";
}

TEST_F(InteractionTest, ATapOnTheOnScreenControlsDoesNotUseWhatLiesBehindThem) {
  Probe* aimed = Target("A", 0);
  const engine::Vector2 centre{640, 360};
  engine::Object* canvas = engine::ui::UIBuilder::Canvas(world, "Hud");
  engine::ui::UIBuilder::Panel(canvas, "Button", engine::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {300, 300}),
                               engine::Color::White());
  Step();
  auto& ui = engine::ui::UISystem::Of(world);
  ui.PointerMove(-1, centre);  // the mouse rests on the button
  ASSERT_TRUE(pih->IsPointerOverUI());
  Touch(centre, centre);
  EXPECT_EQ(aimed->uses, 0);

  // The finger touches the same pixel both times. Only the mouse pointer's place changes, and that
  // decides whether the tap counts.
  ui.PointerMove(-1, {5, 5});
  Touch(centre, centre);
  EXPECT_EQ(aimed->uses, 1);
}

TEST_F(InteractionTest, PressAndHoldLiftsAfterTheThresholdOnceAndFillsOnTheWay) {
  auto* lift = Target<LiftProbe>("Shelf", 0);
  Step();
  const double pressedAt = world.time().time;
  pih->IteractButtonDown();
  // 90 frames at 1/60 s are 1.5 s, half of the three-second threshold, so the fill stands near
  // 0.5.
  Step(90);
  EXPECT_EQ(lift->picks, 0);
  EXPECT_NEAR(pih->holdFillImage->fillAmount, 0.5f, 0.02f);
  ASSERT_TRUE(RunUntil(100, [&] { return lift->picks > 0; }));
  EXPECT_NEAR(world.time().time - pressedAt, 3.0, 0.05) << "picked when the hold reaches three seconds";
  EXPECT_EQ(pih->holdFillImage->fillAmount, 0);
  // The button is still down here: going on holding must not start a second lift.
  Step(60);
  EXPECT_EQ(lift->picks, 1);
}

TEST_F(InteractionTest, ReleasingEarlyLiftsNothingAndClearsTheFillUnlessThePointerIsOnTheUI) {
  auto* lift = Target<LiftProbe>("Shelf", 0);
  Step();
  pih->IteractButtonDown();
  Step(60);
  pih->InteractButtonUp();
  EXPECT_EQ(pih->holdDuration, 0);
  EXPECT_EQ(pih->holdFillImage->fillAmount, 0);
  // 240 frames are 4 s, longer than the threshold, so a hold that survived the release would show
  // up as a pick.
  Step(240);
  EXPECT_EQ(lift->picks, 0);

  // Released over the UI, the hold keeps its time and a later hold goes on from there.
  engine::Object* canvas = engine::ui::UIBuilder::Canvas(world, "Hud");
  engine::ui::UIBuilder::Panel(canvas, "Button", engine::ui::RectSpec::Fill(), engine::Color::White());
  Step();
  engine::ui::UISystem::Of(world).PointerMove(-1, {640, 360});
  pih->IteractButtonDown();
  // 120 frames give 2 s of the needed 3, a fill of about 0.67.
  Step(120);
  pih->InteractButtonUp();
  EXPECT_NEAR(pih->holdDuration, 2.0f, 0.05f);
  EXPECT_GT(pih->holdFillImage->fillAmount, 0.6f);
  pih->IteractButtonDown();
  // 75 frames are 1.25 s: enough for the second that remains, too short for a new three-second
  // hold. Passing therefore proves that the earlier time was kept.
  ASSERT_TRUE(RunUntil(75, [&] { return lift->picks > 0; }));
}

TEST_F(InteractionTest, HoldToPlaceRepeatsOnTheShelfAimedAtThePress) {
  auto* shelf = Target<ShelfProbe>("ShelfA", 0);
  auto* other = Target<ShelfProbe>("ShelfB", 3);
  inv->SetIsHoldingDeliveryBox(true);
  Step();
  pih->IteractButtonDown();
  EXPECT_EQ(shelf->uses, 0) << "no placement at the press itself";
  std::vector<int> frames;
  for (int f = 1; f <= 40; ++f) {
    const int before = shelf->uses;
    Step();
    if (shelf->uses != before) frames.push_back(f);
  }
  // Stops the test before frames[0] is read from an empty list. Even with gaps of 8, placements
  // fall on frames 2, 10, 18, 26 and 34, so four is a loose minimum.
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(frames[0], 2) << "the first placement comes on the second frame";
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GE(frames[i] - frames[i - 1], 7);
    EXPECT_LE(frames[i] - frames[i - 1], 8) << "about every 0.1 s";
  }

  AimFrom(3);  // the aim moves on: the placements still go to the first shelf
  const int atMove = shelf->uses;
  Step(30);
  EXPECT_GT(shelf->uses, atMove);
  EXPECT_EQ(other->uses, 0);

  AimFrom(6);  // nothing aimed at: the repeats pause
  const int atMiss = shelf->uses;
  Step(30);
  EXPECT_EQ(shelf->uses, atMiss);

  // After the release, aiming at the first shelf again must not resume the repeats.
  pih->InteractButtonUp();
  AimFrom(0);
  Step(30);
  EXPECT_EQ(shelf->uses, atMiss);
}

TEST_F(InteractionTest, WhileCarryingOtherThingsAreUsedOncePerPress) {
  Probe* sign = Target("ShopSign", 0);
  inv->SetIsHoldingDeliveryBox(true);
  Step();
  pih->IteractButtonDown();
  // A plain Probe is no IHoldToPlace, so it is used within the press call itself, before any Step,
  // unlike the shelf.
  EXPECT_EQ(sign->uses, 1);
  Step(60);
  EXPECT_EQ(sign->uses, 1) << "a held button does not flip the sign over and over";
  pih->InteractButtonUp();
}

TEST_F(InteractionTest, TheInteractKeyWorksAsTheButton) {
  Probe* aimed = Target("A", 0);
  Step();
  // Goes through the input system, so the handler must notice the key during Step. Press and
  // release together must give exactly one use.
  input().PressVirtualButton("Interact");
  Step();
  input().ReleaseVirtualButton("Interact");
  Step(2);
  EXPECT_EQ(aimed->uses, 1);
}

TEST_F(InteractionTest, LayerMaskOperationsWrapTheLayerNumber) {
  // Drops the layers SetUp added, so the masks compared below hold just the bits set here.
  pih->interactLayer = 0;
  pih->AddLayerMask(9);
  pih->AddLayerMask(42);  // 42 & 31 = 10
  EXPECT_EQ(pih->interactLayer.value, (1u << 9) | (1u << 10));
  pih->RemoveLayerMask(41);  // 41 & 31 = 9
  EXPECT_EQ(pih->interactLayer.value, 1u << 10);
}

}  // namespace
}  // namespace game::test
