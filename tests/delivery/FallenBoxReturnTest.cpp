// A box is never lost for good: one that fell out of the world, or was saved on its way
// down, comes back at the kerb, lands on a delivery point's pile and is saved there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "delivery/BaseDeliveryBox.h"
#include "delivery/FallenBoxReturn.h"
#include "store/StockScene.h"

using namespace game;
using engine::Vector3;

namespace {

class FallenBoxReturnTest : public game::testing::StockScene {
 protected:
  // One box restored from a record written under the street, one at the first delivery point.
  void SetUp() override {
    StockScene::SetUp();
    Open("fallen_box");
    ASSERT_EQ(store->spawnDeliveryBoxesList.size(), 2u);
  }
  BaseDeliveryBox* Other(const BaseDeliveryBox* than) const {
    for (const auto& b : store->spawnDeliveryBoxesList)
      if (b && b.get() != than) return b.get();
    return nullptr;
  }
  // Lying on the sidewalk by a delivery point, and saved there.
  void ExpectAtTheKerb(const BaseDeliveryBox* box) {
    const Vector3 p = box->transform()->position();
    EXPECT_GT(p.y, -0.1f);
    EXPECT_LT(p.y, 1.0f);  // landed, not hanging where it was put back
    float nearest = 1e9f;
    for (engine::Transform* point : store->DeliveryPoints())
      nearest = std::min(nearest, glm::distance(Vector3(p.x, 0, p.z), Vector3(point->position().x, 0, point->position().z)));
    EXPECT_LT(nearest, 0.8f) << p.x << " " << p.z;
    for (const auto& record : store->deliveredBoxesSO->deliveredBoxesList) {
      if (record.UniqueId != box->uniqueId) continue;
      EXPECT_LT(glm::distance(record.Position, p), 0.05f);
    }
  }
};

TEST_F(FallenBoxReturnTest, ALostBoxComesBackAtTheKerbAndStaysThereAfterARestart) {
  struct Case {
    const char* how;
    std::function<BaseDeliveryBox*()> lose;
  };
  const Case cases[] = {
      {"saved far under the street, restored there",
       [&] {
         for (const auto& b : store->spawnDeliveryBoxesList)
           if (b && b->transform()->position().y > FallenBoxReturn::kLostBelow) return Other(b.get());
         return static_cast<BaseDeliveryBox*>(nullptr);
       }},
      {"pushed off the sidewalk's edge, where nothing holds it up",
       [&] {
         BaseDeliveryBox* box = store->spawnDeliveryBoxesList.front().get();
         box->transform()->SetPosition({3.0f, 0.3f, -9.0f});
         return box;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    BaseDeliveryBox* box = c.lose();
    ASSERT_TRUE(box);
    engine::Ref<BaseDeliveryBox> ref = box;
    StepSeconds(BaseDeliveryBox::kPositionSaveDelay + 3);
    ASSERT_TRUE(ref);
    ExpectAtTheKerb(box);
    // Not on top of the box already lying at the first point: on a free point's ground.
    EXPECT_GT(glm::distance(box->transform()->position(), Other(box)->transform()->position()), 0.8f);
  }
  Restart();
  ASSERT_EQ(store->spawnDeliveryBoxesList.size(), 2u);
  for (const auto& b : store->spawnDeliveryBoxesList) {
    ASSERT_TRUE(b);
    EXPECT_GT(b->transform()->position().y, -0.1f);
  }
  EXPECT_EQ(ReadSave("DeliveredBoxes").find("-80."), std::string::npos);
}

}  // namespace
