#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "player/Database.h"

namespace game {

// The catalogue of things the player can carry. Delivery boxes use ID 1.
class ItemsDatabase : public engine::ComponentT<ItemsDatabase> {
 public:
  std::vector<Database> Items;

  // The entry with this catalogue ID, or none.
  const Database* Find(int id) const {
    for (const Database& d : Items)
      if (d.id == id) return &d;
    return nullptr;
  }
  void VisitRefs(engine::RefVisitor& v) override {
    for (Database& d : Items) v(d.itemPrefab);
  }
};

}  // namespace game
