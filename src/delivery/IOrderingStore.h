#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

struct DeliveryBoxDataSO;

// What the ordering computer and delivery scheduling ask of the running store: whether it
// is open and stocked, its delivery box templates, where boxes are put down, and the live
// boxes lying in it. The store component of the scene implements it. The pending
// deliveries are kept by delivery scheduling; a box the store makes is recorded among its
// delivered boxes by the store.
class IOrderingStore {
 public:
  virtual ~IOrderingStore() = default;

  virtual bool IsStoreOpen() const = 0;
  // Items in all cabinets of all furniture pieces of the store.
  virtual int TotalProductsInAllRacks() const = 0;

  // Whether a box template exists for the line's product or furniture box kind.
  virtual bool HasBoxTemplate(const DeliveryBoxDataSO& line) const = 0;
  // Makes the boxes of one delivery of the line, one at each place: each from the template
  // of its kind, filled with the line's items (a furniture box with its one piece), with a
  // fresh identity, recorded among the delivered boxes (position as placed, identity
  // rotation); the delivered-boxes file is written once, when all of them lie there. The
  // boxes made; one the store cannot make is left out with a log line.
  virtual std::vector<engine::Object*> SpawnDeliveryBoxes(const DeliveryBoxDataSO& line,
                                                          const std::vector<engine::Vector3>& positions,
                                                          const engine::Quaternion& rotation) = 0;

  virtual std::vector<engine::Transform*> DeliveryPoints() const = 0;
  // Where customers come in; boxes are put there when the store has no delivery point.
  virtual engine::Transform* StoreEnterPoint() const = 0;

  // The live boxes that hold no item, with their ids, in the store's order.
  virtual std::vector<std::pair<engine::Object*, std::string>> EmptyDeliveryBoxes() const = 0;
  // Takes a live box and its record out of the store's lists and destroys the box; the
  // delivered-boxes file is written by the caller.
  virtual void DiscardDeliveryBox(engine::Object* box) = 0;
};

}  // namespace game
