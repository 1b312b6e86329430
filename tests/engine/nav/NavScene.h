#pragma once
#include <gtest/gtest.h>


#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/platform/Log.h"
#include "support/Stepping.h"

// A small world with boxes for floors and obstacles, stepped at a fixed 60 frames a second.
class NavScene : public engine::testing::SteppedTest {
 protected:
  static constexpr float kDt = engine::testing::kTestFrame;

  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::SetEcho(true); }

  engine::NavMeshWorld& nav() { return world.System<engine::NavMeshWorld>(); }

  // A walkable slab whose top is at y = 0, centred on (x, z).
  engine::Object* Floor(float x, float z, float width, float depth) {
    engine::Object* o = world.CreateObject("Floor");
    o->transform()->SetPosition({x, -0.05f, z});
    auto* w = o->AddComponent<engine::NavWalkable>();
    w->size = {width, 0.1f, depth};
    return o;
  }
  // A 1 unit high obstacle standing on the floor, centred on (x, z).
  engine::Object* Block(float x, float z, float width, float depth) {
    engine::Object* o = world.CreateObject("Block");
    o->transform()->SetPosition({x, 0.5f, z});
    auto* b = o->AddComponent<engine::NavObstacle>();
    b->size = {width, 1.0f, depth};
    return o;
  }
  engine::NavMeshAgent* Agent(float x, float z) {
    engine::Object* o = world.CreateObject("Agent");
    o->transform()->SetPosition({x, 0, z});
    return o->AddComponent<engine::NavMeshAgent>();
  }

  engine::World& SteppedWorld() override { return world; }

  // Whether a point on the ground lies inside the rectangle centred on (x, z).
  static bool Inside(const engine::Vector3& p, float x, float z, float width, float depth) {
    return std::abs(p.x - x) < width / 2 && std::abs(p.z - z) < depth / 2;
  }

  engine::World world;
};
