/*
 * Reads the player's state afresh on each call through MarketManager::instance and keeps nothing
 * between calls. Most readers go through Player(), while Carried() asks the hub's inventory
 * directly. With no hub or player they return zero, null or false, and Reach() and TurnRate() fall
 * back to 2 and 100, so a caller that must tell "none" from a real zero asks Present() first.
 */
#include "bot/BotBody.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"
#include "player/Inventory.h"
#include "player/PlayerController.h"
#include "player/PlayerInteractionHanlder.h"
#include "delivery/BaseDeliveryBox.h"
#include "store/MarketManager.h"

namespace game {

namespace {
constexpr float kDegrees = 57.29578f;
}

float DeltaAngle(float a, float b) {
  // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
  // is enough: from 350 to 10 it gives -340, which becomes 20, the short way round.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

PlayerInteractionHanlder* BotBody::Player() {
  MarketManager* hub = MarketManager::instance;
  return hub ? hub->playerInteractionHandler.get() : nullptr;
}

PlayerController* BotBody::Controller() {
  PlayerInteractionHanlder* p = Player();
  return p ? p->GetComponent<PlayerController>() : nullptr;
}

engine::Vector3 BotBody::Feet() {
  PlayerInteractionHanlder* p = Player();
  return p ? p->transform()->position() : engine::Vector3(0);
}

engine::Vector3 BotBody::Eye() {
  PlayerInteractionHanlder* p = Player();
  if (!p) return engine::Vector3(0);
  // Without a camera the eye falls back to the same point as Feet().
  return p->_camera ? p->_camera->transform()->position() : p->transform()->position();
}

float BotBody::Yaw() {
  PlayerInteractionHanlder* p = Player();
  if (!p) return 0;
  const engine::Vector3 f = p->transform()->forward();
  return std::atan2(f.x, f.z) * kDegrees;
}

float BotBody::Pitch() {
  PlayerInteractionHanlder* p = Player();
  if (!p || !p->_camera) return 0;
  const engine::Vector3 f = p->_camera->transform()->forward();
  // Rounding can leave a unit vector's y just past 1, where asin would return NaN; the clamp
  // prevents that.
  return std::asin(std::fmax(-1.0f, std::fmin(1.0f, f.y))) * kDegrees;
}

engine::Object* BotBody::Aimed() {
  PlayerInteractionHanlder* p = Player();
  return p ? p->currentObj.get() : nullptr;
}

BaseDeliveryBox* BotBody::Carried() {
  MarketManager* hub = MarketManager::instance;
  Inventory* hands = hub ? hub->playerInventory.get() : nullptr;
  return hands ? hands->GetPickedUpDelivery<BaseDeliveryBox>() : nullptr;
}

float BotBody::Reach() {
  const PlayerInteractionHanlder* p = Player();
  return p ? p->maxRayDistance : 2.0f;
}

float BotBody::TurnRate() {
  PlayerController* c = Controller();
  return c ? 2 * c->mouseSensetivity : 100;
}

bool BotBody::CanWalk() {
  PlayerController* c = Controller();
  return c && !c->locked && !c->lockedMovement;
}

}  // namespace game
