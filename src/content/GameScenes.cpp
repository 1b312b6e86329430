#include "content/GameScenes.h"

#include "engine/core/World.h"

namespace game {

namespace {
// The first scene until the splash and menu screens exist: an empty shop floor.
void BuildBootScene(engine::World& world) {
  engine::Object* root = world.CreateObject("Boot");
  world.CreateObject("Floor", root)->transform()->SetLocalScale({12, 0.1f, 10});
}
}  // namespace

void RegisterGameScenes(engine::World& world) { world.scenes().Register(0, "Boot", BuildBootScene); }

}  // namespace game
