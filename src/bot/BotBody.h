#pragma once
#include "engine/core/Math.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class BaseDeliveryBox;
class PlayerController;
class PlayerInteractionHanlder;

// What the shopkeeper bot knows of its own body, read from the player as a player sees and
// feels it: where it stands, where it looks, what the aim rests on, what is in its hands.
// It only reads; moving the body is BotHands' work.
class BotBody {
 public:
  // The store's player, or none while no store runs.
  static PlayerInteractionHanlder* Player();
  static bool Present() { return Player() != nullptr; }

  static engine::Vector3 Feet();
  static engine::Vector3 Eye();
  // Degrees: yaw 0 looks along +Z, 90 along +X; pitch above 0 looks up.
  static float Yaw();
  static float Pitch();
  static engine::Object* Aimed();
  static BaseDeliveryBox* Carried();
  // How far from the eye the aim reaches what it rests on.
  static float Reach();
  // Degrees turned per unit of look axis per second.
  static float TurnRate();
  // False while a panel or the counter holds the player still.
  static bool CanWalk();

 private:
  static PlayerController* Controller();
};

// Angle from a to b in degrees, within -180..180.
float DeltaAngle(float a, float b);

}  // namespace game
