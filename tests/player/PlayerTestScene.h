#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "player/ICarriedBox.h"
#include "player/ICloseBox.h"
#include "player/IDropable.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"
#include "player/IHoldToPlace.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "player/PlayerServices.h"
#include "support/Stepping.h"

namespace game::test {

// A usable object that writes what is done to it into a shared log ("show A", "use A"...).
class Probe : public engine::ComponentT<Probe>, public IInteractable, public IShowOutLine {
 public:
  explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) {}
  void InteractionLogic() override { Note("use"); ++uses; }
  void ShowOutline() override { Note("show"); }
  void HideOutline() override { Note("hide"); }
  int uses = 0;

 private:
  void Note(const char* what) {
    if (log_) log_->push_back(std::string(what) + " " + object()->name());
  }
  std::vector<std::string>* log_;
};

// A cabinet-like probe: takes repeated placements while the button is held.
class ShelfProbe : public engine::ComponentT<ShelfProbe, Probe>, public IHoldToPlace {
 public:
  using ComponentT<ShelfProbe, Probe>::ComponentT;
};

// A small box with the box interfaces, counting the calls the hands make on it.
class TestBox : public engine::ComponentT<TestBox>,
                public ICarriedBox,
                public IOpenBox,
                public ICloseBox,
                public IDropable,
                public IUpdatePostion {
 public:
  explicit TestBox(CarriedBoxKind k = CarriedBoxKind::Product) : kind(k) {}
  StorageType CarriedStorageType() const override { return StorageType::Fridge; }
  CarriedBoxKind CarriedKind() const override { return kind; }
  void OpenBox() override { ++opens; }
  void CloseBox() override { ++closes; }
  void OnDrop() override {}
  // Records where the box was when asked to save its place.
  void SaveNewPostion() override { saved.push_back(transform()->position()); }

  CarriedBoxKind kind;
  int opens = 0, closes = 0;
  std::vector<engine::Vector3> saved;
};

// A furniture box: opens, but neither closes nor is thrown.
class FurnitureTestBox : public engine::ComponentT<FurnitureTestBox>, public ICarriedBox, public IOpenBox {
 public:
  StorageType CarriedStorageType() const override { return StorageType::None; }
  CarriedBoxKind CarriedKind() const override { return CarriedBoxKind::Furniture; }
  void OpenBox() override { ++opens; }
  int opens = 0;
};

// A scene with a fixed frame time: a floor, and boxes to aim at or walk into.
class PlayerScene : public engine::testing::SteppedTest {
 protected:
  static constexpr float kFrame = engine::testing::kTestFrame;

  void TearDown() override { PlayerServices::Clear(); }

  engine::Object* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                      int layer = 0) {
    engine::Object* o = world.CreateObject(name);
    o->transform()->SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  engine::Object* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  engine::World& SteppedWorld() override { return world; }
  engine::Input& input() { return world.System<engine::Input>(); }

  std::vector<std::string> log;
  engine::World world;
};

}  // namespace game::test
