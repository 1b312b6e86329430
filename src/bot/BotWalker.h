#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {
class World;
}

namespace game {

class BotHands;

// Walks the bot's body to a point of the floor along a path of the navigation mesh, with
// the movement axes as a joystick would, turning the view towards where it goes. A path
// that stops bringing the body closer is planned again from where it stands; when that
// does not help either, the walk is blocked, and `problem` says where and why.
//
//   walker.Start(world, counterFront, 0.3f);
//   while (walker.Step(hands, dt) == BotWalker::Status::Walking) co_await engine::NextFrame();
class BotWalker {
 public:
  enum class Status { Walking, Arrived, Blocked };

  void Start(engine::World& world, const engine::Vector3& goal, float arriveDistance);
  Status Step(BotHands& hands, float dt);
  const std::string& problem() const { return problem_; }

 private:
  bool Plan();
  engine::Vector3 NextCorner(const engine::Vector3& feet);
  void Steer(BotHands& hands, const engine::Vector3& feet, const engine::Vector3& corner, float dt);
  bool Progressing(float distance, float dt);

  engine::World* world_ = nullptr;
  engine::Vector3 goal_{0};
  float arrive_ = 0.3f;
  engine::NavMeshPath path_;
  size_t next_ = 1;
  float best_ = 1e9f;
  float stillFor_ = 0;
  int replans_ = 0;
  std::string problem_;
};

}  // namespace game
