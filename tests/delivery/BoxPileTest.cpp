// A delivery's boxes lie piled at the kerb where they fell: taking them off the pile one by
// one leaves the rest where they lie, on the sidewalk and within reach.
#include <gtest/gtest.h>

#include <vector>

#include "delivery/BaseDeliveryBox.h"
#include "engine/input/Input.h"
#include "store/StockScene.h"

using namespace game;
using engine::Vector3;

namespace {

class BoxPileTest : public game::testing::StockScene {
 protected:
  void SetUp() override {
    StockScene::SetUp();
    Open("kerb_pile");  // three boxes of pet food, one on another, at the first delivery point
    ASSERT_EQ(store->spawnDeliveryBoxesList.size(), 3u);
  }
  BaseDeliveryBox* Top() const {
    BaseDeliveryBox* top = nullptr;
    for (const auto& b : store->spawnDeliveryBoxesList)
      if (b && b->object() != inventory->_currentBox.get() &&
          (!top || b->transform()->position().y > top->transform()->position().y))
        top = b.get();
    return top;
  }
};

// The box lifted off the top glides to the hands from the shop's side, over the boxes below
// it, and is carried off past them; they must not be shoved off the pile, across the kerb
// and out of the world.
TEST_F(BoxPileTest, TakingTheTopBoxLeavesTheBoxesBelowWhereTheyLie) {
  for (int taken = 0; taken < 2; ++taken) {
    SCOPED_TRACE(taken);
    BaseDeliveryBox* top = Top();
    std::vector<std::pair<engine::Ref<BaseDeliveryBox>, Vector3>> below;
    for (const auto& b : store->spawnDeliveryBoxesList)
      if (b && b.get() != top && b->object() != inventory->_currentBox.get()) below.emplace_back(b, b->transform()->position());
    ASSERT_TRUE(top);
    // As the shopkeeper stands to it coming out of the door: on the shop's side of the pile.
    LookAt(top->transform()->position() + Vector3(0, 0.15f, 0), {0.2f, 0, 1}, 0.85f);
    Interact();
    ASSERT_EQ(inventory->_currentBox.get(), top->object());
    StepSeconds(1);  // the glide into the hands
    // Then, looking down at the pile, a turn and off towards the kerb at a walk, with the
    // player's own look and move axes: the box in the hands sweeps low past the pile.
    engine::Input& input = world->System<engine::Input>();
    auto hold = [&](const char* axis, float value, int frames) {
      input.SetVirtualAxis(axis, value);
      Step(frames);
      input.SetVirtualAxis(axis, 0);
    };
    hold("Mouse Y", -1, 40);
    hold("Mouse X", -1, 30);
    hold("Vertical", 1, 60);
    StepSeconds(2);
    for (const auto& [box, was] : below) {
      ASSERT_TRUE(box);
      const Vector3 now = box->transform()->position();
      EXPECT_LT(glm::distance(Vector3(now.x, 0, now.z), Vector3(was.x, 0, was.z)), 0.25f) << box->uniqueId;
      EXPECT_GT(now.y, -0.1f) << box->uniqueId << " fell";
    }
    // Put down out of the way before the next one.
    player->transform()->SetRotation(engine::math::LookRotation(Vector3(0, 0, 1)));
    Step(1);
    input.PressVirtualButton("Drop");
    Step(1);
    input.ReleaseVirtualButton("Drop");
    StepSeconds(2);
  }
}

}  // namespace
