#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/Stepping.h"

namespace engine::test {

// Records the physics callbacks its object receives as "<call> <other object>".
class ContactLog : public ComponentT<ContactLog> {
 public:
  explicit ContactLog(std::vector<std::string>* out = nullptr) : out_(out) {}
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& c) override;

  int stays = 0;

 private:
  void Note(const char* what, Collider* other);
  std::vector<std::string>* out_;
};

// A small scene with a fixed frame time, built from boxes.
class PhysicsScene : public engine::testing::SteppedTest {
 protected:
  static constexpr float kFrame = engine::testing::kTestFrame;

  void TearDown() override {
    Physics::ResetLayerCollisions();
    Physics::SetQueriesHitTriggers(true);
  }

  // A static box (floor, wall, counter) unless `mass` is given.
  Object* Box(const std::string& name, const Vector3& position, const Vector3& size, float mass = 0,
              const Quaternion& rotation = math::Identity());
  Object* Floor(float top = 0) { return Box("Floor", {0, top - 0.5f, 0}, {40, 1, 40}); }
  Object* Trigger(const std::string& name, const Vector3& position, const Vector3& size);

  World& SteppedWorld() override { return world; }

  std::vector<std::string> log;  // before the world: its teardown still reports exits
  World world;
};

}  // namespace engine::test
