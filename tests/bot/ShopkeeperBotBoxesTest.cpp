// Boxes where a player finds them after days of play: a heap at the kerb from deliveries on
// top of one another, and part-used boxes the shelves had no room for. The bot takes a box
// up from where it can stand clear of the others, and what it cannot empty goes beside a
// wall, away from what anyone walks up to.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "bot/ShopkeeperBot.h"
#include "content/store/StoreNames.h"
#include "delivery/BaseDeliveryBox.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "store/StockScene.h"
#include "store/StoreHandler.h"

namespace game::testing {

namespace {

using engine::Vector3;

class ShopkeeperBotBoxesTest : public StockScene {
 protected:
  // Steps the bot through the stock left from other days, up to the computer (this scene
  // has no computer screen), calling `each` every frame.
  template <class Each>
  void StockUntilOrdering(ShopkeeperBot& bot, Each&& each) {
    EXPECT_TRUE(RunUntil(60000, [&] {
      each();
      return bot.failed() || bot.doing() == "ordering stock";
    })) << bot.doing();
    EXPECT_FALSE(bot.failed()) << bot.failure() << "; " << BoxesTold();
  }
  std::string BoxesTold() const {
    std::string told;
    for (const auto& b : store->spawnDeliveryBoxesList)
      if (b) {
        const Vector3 p = b->transform()->position();
        told += b->itemName + " (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") ";
      }
    return told;
  }
  // Across the floor from `p` to the nearest side of the box.
  static float Apart(const BaseDeliveryBox& box, const Vector3& p) {
    Vector3 lo = box.transform()->position(), hi = lo;
    box.object()->GetComponent<engine::Collider>()->GetWorldBounds(lo, hi);
    const Vector3 q = glm::clamp(p, lo, hi);
    return std::hypot(q.x - p.x, q.z - p.z);
  }
};

// Deliveries came on top of one another at the first delivery point: six boxes of pet food
// and one of pet snacks lie in a heap at the kerb. Each box is taken up from a place clear
// of the others, never from a gap inside the heap that the bot would have to push into.
TEST_F(ShopkeeperBotBoxesTest, TakesBoxesOffAHeapFromPlacesClearOfTheOthers) {
  Open("kerb_heap");
  ShopkeeperBot* bot = ShopkeeperBot::Start(*world, 1);
  int taken = 0;
  const BaseDeliveryBox* held = nullptr;
  StockUntilOrdering(*bot, [&] {
    const BaseDeliveryBox* now = inventory->_currentBox ? inventory->_currentBox->GetComponent<BaseDeliveryBox>() : nullptr;
    if (now && now != held && now->transform()->position().z < -5.0f) {
      ++taken;
      const Vector3 feet = player->transform()->position();
      for (const auto& other : store->spawnDeliveryBoxesList) {
        if (!other || other.get() == now) continue;
        EXPECT_GT(Apart(*other, feet), 0.3f) << "took " << now->itemName << " from (" << feet.x << ", " << feet.z
                                             << "), against " << other->itemName << "; " << BoxesTold();
      }
    }
    held = now;
  });
  EXPECT_GT(taken, 1) << BoxesTold();
}

// A box of twelve dog food for a rack with room for three: the nine left over go beside a
// wall, away from the computer, the counter, the bin and the door, where they lie out of
// the bot's own way to the computer.
TEST_F(ShopkeeperBotBoxesTest, SetsWhatItCannotEmptyBesideAWallOutOfTheWay) {
  Open("leftover_box");
  std::map<std::string, Vector3> before;
  for (const auto& b : store->spawnDeliveryBoxesList)
    if (b) before[b->uniqueId] = b->transform()->position();
  ShopkeeperBot* bot = ShopkeeperBot::Start(*world, 1);
  StockUntilOrdering(*bot, [] {});
  StepSeconds(3);  // the last box set down comes to rest
  const char* used[] = {store_names::kComputer, store_names::kCounter, store_names::kDustBin, store_names::kStoreEntryPoint};
  int setDown = 0;
  for (const auto& b : store->spawnDeliveryBoxesList) {
    if (!b || b->IsEmpty() || b->object() == inventory->_currentBox.get()) continue;
    const Vector3 p = b->transform()->position();
    if (glm::distance(p, before[b->uniqueId]) < 0.3f) continue;  // not moved: not the bot's doing
    ++setDown;
    for (const char* name : used) {
      engine::Object* thing = world->Find(name);
      ASSERT_TRUE(thing) << name;
      const Vector3 q = thing->transform()->position();
      EXPECT_GT(std::hypot(p.x - q.x, p.z - q.z), 1.3f) << b->itemName << " lies by " << name << ": " << BoxesTold();
    }
    float wall = 1e9f;
    for (const Vector3 way : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast({p.x, 2.3f, p.z}, way, hit, 5.0f)) wall = std::min(wall, hit.distance);
    }
    EXPECT_LT(wall, 1.3f) << b->itemName << " lies in the open at (" << p.x << ", " << p.z << ")";
  }
  EXPECT_GT(setDown, 0) << "nothing was left over to set aside: " << BoxesTold();
}

}  // namespace

}  // namespace game::testing
