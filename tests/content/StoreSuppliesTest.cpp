#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Outline.h"
#include "engine/ui/Image.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/PlayerController.h"
#include "player/PlayerInteractionHanlder.h"
#include "player/PlayerServices.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// The shop's loose supplies with the real player: aimed at, taken into the hands with the
// interact button, carried over the world, thrown, and tossed into the basket.
class StoreSuppliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameLayers();
    game::BuildStoreWorld(world);
    player = world.Find(game::store_names::kPlayer);
    inventory = player->GetComponent<game::Inventory>();
    aim = player->GetComponent<game::PlayerInteractionHanlder>();
    ball = world.Find("Store/Shop/ToyBall");
    Frames(30);  // settle and free the controls
  }
  void TearDown() override { game::PlayerServices::Clear(); }
  void Frames(int n) { engine::testing::StepFrames(world, n); }
  // Stands the player a step from `target` with the view on it.
  void FaceFrom(Object* target, const Vector3& offset) {
    const Vector3 at = target->transform()->position();
    player->transform()->SetPosition({at.x + offset.x, player->transform()->position().y, at.z + offset.z});
    Transform* eye = aim->_camera->transform();
    eye->LookAt(at);
    Frames(1);
  }
  void Interact() {
    world.System<Input>().PressVirtualButton("Interact");
    Frames(1);
  }
  World world;
  Object* player = nullptr;
  Object* ball = nullptr;
  game::Inventory* inventory = nullptr;
  game::PlayerInteractionHanlder* aim = nullptr;
};

TEST_F(StoreSuppliesTest, SuppliesLieStillOnTheFloorWithCatalogueEntries) {
  for (const char* name : {"ToyBall", "FoodBowl", "LitterBag"}) {
    Object* item = world.Find(std::string("Store/Shop/") + name);
    ASSERT_TRUE(item) << name;
    const Vector3 before = item->transform()->position();
    Frames(60);
    EXPECT_LT(glm::distance(item->transform()->position(), before), 0.02f) << name;
    EXPECT_EQ(item->layer(), game::GameLayers::kPickUp) << name;
    const int id = item->GetComponent<game::Item>()->itemID;
    EXPECT_GE(inventory->GetDatabaseID(id), 0) << name;
  }
}

TEST_F(StoreSuppliesTest, AimedAtTheBallGlowsGreenAndTheInteractButtonTakesIt) {
  // The floor stops the aim but promises nothing: the ring and the dot stay plain.
  FaceFrom(ball, {0.8f, 0, -1.0f});
  aim->_camera->transform()->LookAt(ball->transform()->position() + Vector3(0.6f, -0.11f, 0));
  Frames(1);
  ASSERT_TRUE(aim->currentObj);
  EXPECT_EQ(aim->currentObj->name(), "Floor");
  EXPECT_EQ(aim->interactBtnOutline->color, aim->interactNormal);
  EXPECT_EQ(aim->screenDot->color, Color::White());

  FaceFrom(ball, {0, 0, -1.0f});
  EXPECT_EQ(aim->currentObj.get(), ball);
  EXPECT_EQ(aim->interactBtnOutline->color, aim->interactGreen);
  EXPECT_EQ(aim->screenDot->color, aim->interactGreen);
  auto* outline = ball->GetComponent<Outline>();
  EXPECT_TRUE(outline->enabled());
  EXPECT_EQ(outline->outlineColor, Color::Green());

  Interact();
  EXPECT_EQ(inventory->_currentBox.get(), ball);
  EXPECT_TRUE(inventory->IsHoldingDeliveryBox());
  EXPECT_EQ(inventory->CurrentItemID, ball->GetComponent<game::Item>()->itemID);
  EXPECT_TRUE(ball->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(aim->interactLayer.Contains(game::GameLayers::kPickUp)) << "nothing else can be taken meanwhile";
  EXPECT_TRUE(aim->interactLayer.Contains(game::GameLayers::kCarryUse));
  bool pickSound = false;
  for (const AudioRecord& r : world.System<AudioSystem>().silentBackend()->Records(AudioRecord::Kind::Play))
    pickSound |= r.clip == "box_pick";
  EXPECT_TRUE(pickSound);
}

TEST_F(StoreSuppliesTest, TheBallIsCarriedOverTheWorldAndThrownAhead) {
  FaceFrom(ball, {0, 0, -1.0f});
  Interact();
  Frames(50);  // the glide takes 0.75 s
  Transform* hold = inventory->HoldPoint();
  EXPECT_LT(glm::distance(ball->transform()->position(), hold->position()), 1e-3f);
  EXPECT_EQ(ball->layer(), game::GameLayers::kFpsPickCam);
  for (Transform* part : ball->transform()->children()) EXPECT_EQ(part->object()->layer(), game::GameLayers::kFpsPickCam);
  EXPECT_TRUE(inventory->_itemCam->enabled()) << "the carry camera draws the ball over the world";
  EXPECT_FALSE(aim->_camera->SeesLayer(game::GameLayers::kFpsPickCam));

  // Walking carries it along.
  const Vector3 before = ball->transform()->position();
  world.System<Input>().SetVirtualAxis("Vertical", 1);
  Frames(20);
  world.System<Input>().SetVirtualAxis("Vertical", 0);
  EXPECT_GT(glm::distance(ball->transform()->position(), before), 0.5f);

  const Vector3 forward = player->transform()->forward();
  const Vector3 thrownAt = ball->transform()->position();
  world.System<Input>().PressVirtualButton("Drop");
  Frames(120);
  EXPECT_EQ(inventory->_currentBox.get(), nullptr);
  EXPECT_FALSE(ball->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(ball->layer(), game::GameLayers::kPickUp) << "it can be picked up again";
  EXPECT_NEAR(ball->transform()->position().y, 0.11f, 0.02f) << "it lies on the floor";
  EXPECT_GT(glm::dot(ball->transform()->position() - thrownAt, forward), 0.05f) << "it went ahead";
  EXPECT_TRUE(aim->interactLayer.Contains(game::GameLayers::kPickUp));
}

TEST_F(StoreSuppliesTest, CarriedIntoTheBasketTheBallIsLetGoAndSettles) {
  FaceFrom(ball, {0, 0, -1.0f});
  Interact();
  Frames(50);
  // Over the basket: the ball touching it leaves the hands, and a second later it stays put.
  Object* basket = world.Find("Store/Shop/SupplyBasket/Inside");
  ASSERT_TRUE(basket);
  ball->transform()->SetPosition(basket->transform()->position() + Vector3(0, 0.05f, 0));
  Frames(3);
  EXPECT_EQ(inventory->_currentBox.get(), nullptr);
  EXPECT_FALSE(inventory->IsHoldingDeliveryBox());
  Frames(70);
  EXPECT_TRUE(ball->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_LT(glm::distance(ball->transform()->position(), basket->transform()->position()), 0.4f);
}

}  // namespace

// A throw sends a light ball and a heavy bag alike a couple of metres ahead, far enough to
// reach the bin from a few steps away and no further than across the shop.
TEST_F(StoreSuppliesTest, LightAndHeavyThingsAreThrownACoupleOfMetresAhead) {
  for (const char* name : {"ToyBall", "LitterBag"}) {
    SCOPED_TRACE(name);
    Object* item = world.Find(std::string("Store/Shop/") + name);
    ASSERT_TRUE(item);
    // At the spawn point, facing into the open shop.
    player->transform()->SetPosition({0.5f, player->transform()->position().y, -3.6f});
    Frames(2);
    inventory->AddItem(item->GetComponent<game::Item>()->itemID, item);
    Frames(50);  // the glide into the hands
    ASSERT_EQ(inventory->_currentBox.get(), item);
    const Vector3 from = player->transform()->position();
    inventory->DropItem();
    // Where it first comes down: the first frame it stops falling.
    float landed = -1;
    float lastY = item->transform()->position().y;
    bool falling = false;
    for (int f = 0; f < 180 && landed < 0; ++f) {
      Frames(1);
      const Vector3 p = item->transform()->position();
      if (falling && p.y >= lastY - 1e-4f) landed = glm::length(Vector2(p.x - from.x, p.z - from.z));
      falling = p.y < lastY - 1e-4f;
      lastY = p.y;
    }
    EXPECT_GT(landed, 1.5f);
    EXPECT_LT(landed, 3.5f);
  }
}
