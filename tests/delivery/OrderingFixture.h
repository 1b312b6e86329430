/*
 * Sets the scene for tests of ordering and deliveries: a simulated clock, emptied shared records
 * and a fake store in the test world. Tests choose the store's box kinds and points, call MakeHub,
 * and submit lines built with Product and Line. When a delivery is due, the fake store makes one
 * object per box and adds a record with the same id to the shared delivered list, which tests
 * watch through Delivered. RunUntil steps the game to such a moment, and ReadFile shows what was
 * written to disk.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/DeliveryBoxDataSO.h"
#include "data/SharedGameData.h"
#include "delivery/DeliveryBuilder.h"
#include "delivery/DeliveryHandler.h"
#include "delivery/IOrderingStore.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Guid.h"
#include "engine/platform/WallClock.h"
#include "store/StoreHubFixture.h"
#include "support/Stepping.h"

namespace game::testing {

// A store with box templates for the kinds it is told, delivery points and live boxes,
// that records what delivery scheduling asks of it.
class FakeOrderingStore : public engine::ComponentT<FakeOrderingStore>, public IOrderingStore {
 public:
  bool open = false;
  int productsInRacks = 0;
  // Empty at first, so no line can be spawned until a test adds its kind.
  std::set<DeliveryBoxType> templates;
  // The references may outlive their objects; DeliveryPoints leaves out those that are gone.
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::Transform> entry;
  // Each box with the UniqueId of its delivered record, in order of arrival; the id is the only
  // link between the two.
  std::vector<std::pair<engine::Ref<engine::Object>, std::string>> boxes;
  std::set<std::string> emptyIds;  // boxes whose items are all taken out

  bool IsStoreOpen() const override { return open; }
  int TotalProductsInAllRacks() const override { return productsInRacks; }
  bool HasBoxTemplate(const DeliveryBoxDataSO& line) const override {
    // Furniture decides before product, and a line with neither counts as None, which has a
    // template only if a test adds it.
    const DeliveryBoxType type = line.furnitureData ? line.furnitureData->deliveryBoxType
                                 : line.productData ? line.productData->deliveryBoxType
                                                    : DeliveryBoxType::None;
    return templates.count(type) > 0;
  }
  std::vector<engine::Object*> SpawnDeliveryBoxes(const DeliveryBoxDataSO& line,
                                                  const std::vector<engine::Vector3>& positions,
                                                  const engine::Quaternion& rotation) override {
    std::vector<engine::Object*> made;
    // No template means no box, no record and no write, and the caller gets an empty list.
    if (!HasBoxTemplate(line)) return made;
    DeliveredBoxesSO& delivered = *SharedGameData::Instance().deliveredBoxes;
    for (const engine::Vector3& position : positions) {
      engine::Object* box = object()->world()->CreateObject("Box");
      box->transform()->SetPositionAndRotation(position, rotation);
      DeliverdBox record = DeliveryBuilder::SavedDataFor(line, nullptr);
      // A fresh id for every box, so boxes of the same line can be emptied or discarded one by
      // one.
      record.UniqueId = engine::Guid::NewText();
      record.Position = position;
      boxes.push_back({box, record.UniqueId});
      delivered.deliveredBoxesList.push_back(record);
      made.push_back(box);
    }
    // Written once after the loop, so the file has the whole delivery and never part of it.
    writer.SaveDeliveredBoxesData(delivered, true);
    return made;
  }
  std::vector<engine::Transform*> DeliveryPoints() const override {
    std::vector<engine::Transform*> out;
    for (const auto& p : points)
      if (p) out.push_back(p.get());
    return out;
  }
  engine::Transform* StoreEnterPoint() const override { return entry.get(); }
  std::vector<std::pair<engine::Object*, std::string>> EmptyDeliveryBoxes() const override {
    std::vector<std::pair<engine::Object*, std::string>> out;
    // A box counts as empty only while its object lives and a test has put its id into emptyIds.
    for (const auto& [box, id] : boxes)
      if (box && emptyIds.count(id)) out.push_back({box.get(), id});
    return out;
  }
  // Drops the box from both the record list and the live list, then destroys its object. A box the
  // store doesn't know changes nothing. The delivered file is not written here.
  void DiscardDeliveryBox(engine::Object* box) override {
    const auto it = std::find_if(boxes.begin(), boxes.end(), [box](const auto& b) { return b.first.get() == box; });
    if (it == boxes.end()) return;
    auto& list = SharedGameData::Instance().deliveredBoxes->deliveredBoxesList;
    // Has to come before the box's own entry is erased, since the comparison reads the id through
    // that entry.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const DeliverdBox& d) { return d.UniqueId == it->second; }),
               list.end());
    boxes.erase(it);
    object()->world()->Destroy(box);
  }
  SaveDataWriter writer;
};

// The store hub with its ordering screen and deliveries, a fake store, a simulated wall
// clock and empty pending and delivered records.
class OrderingFixture : public StoreHubFixture {
 protected:
  void SetUp() override {
    StoreHubFixture::SetUp();
    // A fixed start makes due times predictable: a line of 4 s ordered at once is due at 09:00:04.
    engine::WallClock::UseSimulated(*engine::WallClock::ParseIso("2026-03-02T09:00:00"));
    // The shared data outlives a single test, so both lists start empty here. Their contents are
    // replaced, not the objects, so pointers to them stay good.
    SharedGameData& data = SharedGameData::Instance();
    *data.pendingDeliveries = PendingDeliveriesSO{"PendingDeliveries", {}};
    *data.deliveredBoxes = DeliveredBoxesSO{};
    data.deliveredBoxes->fileName = "DeliveredBoxes";
    store = world.CreateObject("Store")->AddComponent<FakeOrderingStore>();
    for (int i = 0; i < 3; ++i) {
      engine::Object* p = world.CreateObject("DeliveryPoint" + std::to_string(i));
      // The points lie 4 units apart at x = 0, 4 and 8, which lets a test tell from a box's
      // position which one was used.
      p->transform()->SetPosition({static_cast<float>(i) * 4, 0, -6});
      store->points.push_back(p->transform());
    }
    store->entry = world.CreateObject("Entry")->transform();
  }
  void TearDown() override {
    // The simulated clock is global; left in place it would reach the tests that run afterwards.
    engine::WallClock::UseSystemClock();
    StoreHubFixture::TearDown();
  }

  // The cost is per item, not per box, the delivery time is in seconds, and boost is the energy a
  // skip costs.
  static std::shared_ptr<ProductDataSO> Product(Product_Type type, float cost, int perBox, float deliveryTime = 3,
                                                int boost = 2, DeliveryBoxType box = DeliveryBoxType::DogFood) {
    auto p = std::make_shared<ProductDataSO>();
    p->productName = std::string("Product ") + EnumName(type);
    p->productType = type;
    p->costPrice = cost;
    p->totalProductsInBox = perBox;
    p->deliveryTime = deliveryTime;
    p->requiredDeliveryBoostAmount = boost;
    p->deliveryBoxType = box;
    p->storageType = StorageType::Rack;
    return p;
  }
  // An order line as the product card makes it.
  static std::shared_ptr<DeliveryBoxDataSO> Line(const std::shared_ptr<ProductDataSO>& p, int boxes) {
    auto l = std::make_shared<DeliveryBoxDataSO>();
    l->productData = p;
    l->boxCount = boxes;
    l->productsAmount = p->totalProductsInBox;
    // Skip price and time are copied into the line, so a test that changes the product has to do
    // it before calling Line.
    l->requiredBoostAmount = p->requiredDeliveryBoostAmount;
    l->deliveryTime = p->deliveryTime;
    // Cost per item times items per box times boxes: 3 boxes of 12 at 1 each come to 36.
    l->totalCostAmount = p->costPrice * static_cast<float>(p->totalProductsInBox * boxes);
    return l;
  }

  // Needs a hub, so call it after MakeHub. Null if the hub has no handler or one of another type.
  DeliveryHandler* Handler() const { return hub->deliveryHandler ? dynamic_cast<DeliveryHandler*>(hub->deliveryHandler.get()) : nullptr; }
  static PendingDeliveriesSO& Pending() { return *SharedGameData::Instance().pendingDeliveries; }
  static DeliveredBoxesSO& Delivered() { return *SharedGameData::Instance().deliveredBoxes; }

  // Steps until `done` holds (for at most `limit` seconds); the game time it held at, or -1.
  double RunUntil(const std::function<bool()>& done, double limit = 120) {
    constexpr float kFrame = 1.0f / 50;
    // 50 frames a second: the usual 120 s are 6000 steps. Times are exact to a frame, 0.02 s, well
    // within the 0.1 s the tests allow.
    const int frames = static_cast<int>(limit / kFrame);
    // The time is the world's, not the time waited, so callers subtract their own start.
    return engine::testing::RunUntil(world, frames, done, kFrame) ? world.time().time : -1;
  }

  std::string ReadFile(const std::string& baseName) const {
    // A file that can't be opened gives an empty text, in which any search finds nothing; check
    // that a text was there before checking that it has gone.
    std::ifstream in(temp.path() / "data" / "MobileStore" / (baseName + ".json"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Belongs to its object in the world, so it must not be deleted here.
  FakeOrderingStore* store = nullptr;
};

}  // namespace game::testing
