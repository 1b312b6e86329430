#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

struct DeliveryBoxDataSO;

// What the ordering computer and delivery scheduling ask of the running store: whether it
// is open and stocked, its delivery box templates, where boxes are put down, and the live
// boxes lying in it. The store component of the scene implements it; the saved records
// (pending and delivered boxes) are the shared records, kept by delivery scheduling.
class IOrderingStore {
 public:
  virtual ~IOrderingStore() = default;

  virtual bool IsStoreOpen() const = 0;
  // Items in all cabinets of all furniture pieces of the store.
  virtual int TotalProductsInAllRacks() const = 0;

  // Whether a box template exists for the line's product or furniture box kind.
  virtual bool HasBoxTemplate(const DeliveryBoxDataSO& line) const = 0;
  // A copy of that template filled with the line's items (a furniture box with its one
  // piece), picture and name, and inactive: every box of the delivery is copied from it.
  // Null without a template.
  virtual engine::Object* PrepareDeliveryBox(const DeliveryBoxDataSO& line) = 0;

  virtual std::vector<engine::Transform*> DeliveryPoints() const = 0;
  // Where customers come in; boxes are put there when the store has no delivery point.
  virtual engine::Transform* StoreEnterPoint() const = 0;

  // A box that has just been put down becomes one of the store's live boxes, with this id.
  virtual void AddDeliveredBox(engine::Object* box, const std::string& uniqueId) = 0;
  // The live boxes that hold no item, with their ids, in the store's order.
  virtual std::vector<std::pair<engine::Object*, std::string>> EmptyDeliveryBoxes() const = 0;
  // Takes a live box out of the store's list and destroys it.
  virtual void DiscardDeliveryBox(engine::Object* box) = 0;
};

}  // namespace game
