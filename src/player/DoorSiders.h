#pragma once
#include "engine/core/Component.h"
#include "player/IDoor.h"

namespace game {

// One side of a door: using it asks the door to open or close from this side.
class DoorSiders : public engine::ComponentT<DoorSiders> {
 public:
  int doorSideID = 0;
  engine::Ref<IDoor> genDoor;

  void VisitRefs(engine::RefVisitor& v) override { v(genDoor); }
  void InteractWithDoor() {
    if (IDoor* door = genDoor.get()) door->OpenClose(doorSideID);
  }
};

}  // namespace game
