#include "customers/CustomerPickProductState.h"

#include "checkout/CashOutManager.h"
#include "customers/CustomerStateManager.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kNothingHereWait = 2.0f, kLimitReachedWait = 2.5f, kTurnSeconds = 0.15f;

// Yaw only: the customer turns to the product without leaning.
engine::Quaternion FacingYaw(const engine::Vector3& from, const engine::Vector3& to, const engine::Quaternion& fallback) {
  engine::Vector3 d = to - from;
  d.y = 0;
  if (glm::length(d) < 1e-4f) return fallback;
  return engine::math::LookRotation(glm::normalize(d));
}
}  // namespace

void CustomerPickProductState::WaitThenChooseAgain(CustomerStateManager& manager, float seconds) {
  manager.customerIdleWaitState.waitTime = seconds;
  manager.customerIdleWaitState.nextState = &manager.selectRackState;
  exitState = &manager.customerIdleWaitState;
  ExitState(manager);
}

void CustomerPickProductState::EnterState(CustomerStateManager& manager) {
  currentWaitTime = 0;
  manager.StopPathWalk();
  manager.CrossFadeAnimation(manager.idleAnim);
  maxProductToBuy = manager.maxCabinetProductsToBuy;
  FurnitureManager* piece = manager.currentFurniture.get();
  if (!piece || !manager.IsFurnitureInStore(piece) || !piece->HasProductOnRack(manager.boughtProductsList.size())) {
    WaitThenChooseAgain(manager, kNothingHereWait);
    return;
  }
  const bool visitLimit = currentboughtsBought >= maxProductToBuy;
  const bool listMet = static_cast<int32_t>(manager.boughtProductsList.size()) >= manager.productsToBuyCount;
  if (visitLimit || listMet) {
    WaitThenChooseAgain(manager, kLimitReachedWait);
    return;
  }
  BaseProduct* product = piece->GetProduct();
  if (!product) {
    WaitThenChooseAgain(manager, kNothingHereWait);
    return;
  }
  manager.currentProduct = product;
  // Off the shelf (the shelf's record is written): from now on the customer's record holds it.
  if (CashOutManager* counter = manager.cashOutManager.get()) counter->SaveCustomersData();
  manager.showShoppingBag = true;
  engine::Transform* self = manager.transform();
  engine::Tweens::Rotate(self, FacingYaw(self->position(), product->transform()->position(), self->rotation()),
                         kTurnSeconds);
  manager.PlayAnimation(manager.pickProductAnim);
  stopUpdate = false;
  ++currentboughtsBought;
  manager.BasketStatus(true);
  manager.BasketContentStatus(true);
}

void CustomerPickProductState::UpdateState(CustomerStateManager& manager) {
  if (stopUpdate) return;
  // The piece was lifted away while the customer stood at it: it keeps what it already
  // took and chooses again.
  if (!manager.IsFurnitureInStore(manager.currentFurniture.get())) {
    stopUpdate = true;
    exitState = &manager.selectRackState;
    ExitState(manager);
    return;
  }
  currentWaitTime += manager.DeltaTime();
  if (currentWaitTime < waitTime) return;
  stopUpdate = true;
  // The pick animation is over: a product whose event never came is taken now.
  manager.PickProduct();
  EnterState(manager);
}

void CustomerPickProductState::ExitState(CustomerStateManager& manager) {
  manager.PickProduct();  // a product already off the shelf is never left behind
  currentboughtsBought = 0;
  if (exitState) manager.ChangeState(*exitState);
}

}  // namespace game
