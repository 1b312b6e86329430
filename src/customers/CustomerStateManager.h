#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/CustomerCheckOutDescision.h"
#include "customers/CustomerCheckOutState.h"
#include "customers/CustomerCheckOutWaitState.h"
#include "customers/CustomerCheckoutExitShopState.h"
#include "customers/CustomerGoStandState.h"
#include "customers/CustomerIdleWaitState.h"
#include "customers/CustomerNoBuyExitShopState.h"
#include "customers/CustomerPickProductState.h"
#include "customers/CustomerResetState.h"
#include "customers/CustomerSubmitProductState.h"
#include "customers/CustomerWatchdog.h"
#include "customers/GoToDestinationState.h"
#include "customers/SelectFurnitureRackState.h"
#include "customers/ShopEnterDescision.h"
#include "customers/WalkToHomeState.h"
#include "customers/WalkToShopState.h"
#include "data/CashType.h"
#include "data/CustomerChangeCashSO.h"
#include "data/CustomerIdenty.h"
#include "data/Gender.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

class BaseProduct;
class CashOutManager;
class CustomerSpawner;
class FurnitureManager;
class StoreHandler;

// A shopper: walks along the street, decides whether to come in, walks between the
// furniture taking products into its basket, queues at the counter, pays, and walks home
// with a shopping bag, trip after trip. The spawner creates it and sends it on its way:
//
//   customer->ChangeState(customer->walkToShopState);  // placed at the start of a street path
//
// and the counter drives it while it stands first in the queue:
//
//   customer->ChangeState(customer->afterCheckoutExitShopState);  // after the bill is paid
//
// Inside the shop every leg (the door, a rack, the counter, the queue stand, the way out)
// is walked along the navigation mesh, round the furniture and the other customers, and a
// watchdog makes sure that no leg lasts for ever.
class CustomerStateManager : public engine::ComponentT<CustomerStateManager> {
 public:
  CustomerStateManager() { ComputeHashes(); }
  // A copy keeps the authored fields and starts with fresh states and no current state.
  CustomerStateManager(const CustomerStateManager& other);
  CustomerStateManager& operator=(const CustomerStateManager&) = delete;

  CustomerIdenty customerIdentity = CustomerIdenty::None;
  float movementSpeed = 1.7f;
  float rotationSpeed = 5;
  bool trashYourself = false;
  int32_t productsToBuyCount = 0;
  int32_t maxCabinetProductsToBuy = 0;
  int32_t rackVisits = 0;
  int32_t counterStandIndex = 0;
  bool showShoppingBag = false;
  engine::Ref<FurnitureManager> currentFurniture;
  engine::Ref<BaseProduct> currentProduct;
  std::shared_ptr<const CustomerChangeCashSO> changeCashSO;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  Gender gender = Gender::Female;
  CashType cashType = CashType::Card;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRendererList;
  std::vector<engine::Ref<BaseProduct>> boughtProductsList;
  engine::Ref<engine::Object> basket, basketContent, shoppingBag;
  engine::Ref<StoreHandler> shopHandler;
  engine::Ref<CustomerSpawner> customerSpawner;
  engine::Ref<CashOutManager> cashOutManager;
  engine::Ref<engine::Animator> animator;
  int32_t wayPointIndex = 0;
  engine::Ref<engine::Transform> shopDoorTransform;
  std::vector<engine::Ref<engine::Transform>> currentWayPoints;
  engine::Ref<engine::Transform> currentdestination;
  int idleAnim = 0, walkAnim = 0, walkBasketAnim = 0, pickProductAnim = 0, giveCardAnim = 0, happyAnim = 0,
      headYesAnim = 0, headNoAnim = 0, wait_1_Anim = 0, wait_2_Anim = 0, wait_3_Anim = 0;
  CustomerBaseState* currentState = nullptr;
  CustomerResetState customerResetState;
  WalkToShopState walkToShopState;
  ShopEnterDescision shopEnterDescisionState;
  GoToDestinationState goToDestinationState;
  SelectFurnitureRackState selectRackState;
  CustomerPickProductState pickProductState;
  CustomerIdleWaitState customerIdleWaitState;
  CustomerCheckOutDescision checkoutDecisionState;
  CustomerCheckOutState checkOutState;
  CustomerGoStandState goStandAtCounterState;
  CustomerCheckOutWaitState checkOutWaitState;
  CustomerSubmitProductState submitProductState;
  CustomerNoBuyExitShopState noBuyExitShopState;
  CustomerCheckoutExitShopState afterCheckoutExitShopState;
  WalkToHomeState walkToHomeState;
  engine::Ref<engine::Transform> handTransform;
  engine::Ref<engine::Object> card;
  float cardJumpForce = 0.5f, cardJumpTime = 0.35f, cardScaleTime = 0.35f;
  engine::Ease cardEase = engine::Ease::OutQuad;
  engine::Ref<engine::Object> cash;
  float cashAnimateTime = 0.35f;
  engine::Ease cashEase = engine::Ease::OutQuad;
  engine::Vector3 cashEndScale{0.2f, 0.2f, 0.2f};
  std::vector<engine::AudioClipPtr> freeMoneySfxList, thankYouSfxList;
  engine::Vector3 cardPosition{0, 0, 0};
  engine::Quaternion cardRotation{1, 0, 0, 0};
  engine::Vector3 cashScale{1, 1, 1};
  // Interventions of this customer's watchdog (for the report).
  CustomerWatchdog watchdog;

  // The animator's state names.
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kWalk = "Walk";
  static constexpr const char* kBasketWalk = "BasketWalk";
  static constexpr const char* kPickProduct = "PickProduct";
  static constexpr const char* kGiveCard = "GiveCard";
  static constexpr const char* kHappy = "Happy";
  static constexpr const char* kHeadYes = "HeadYes";
  static constexpr const char* kHeadNo = "HeadNo";
  static constexpr const char* kWaiting1 = "Waiting_1";
  static constexpr const char* kWaiting2 = "Waiting_2";
  static constexpr const char* kWaiting3 = "Waiting_3";
  // The animation event of "PickProduct" that puts the product into the hand.
  static constexpr const char* kPickEvent = "PickProduct";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // Makes `newState` current and enters it.
  void ChangeState(CustomerBaseState& newState);
  // Into the shop: to the door with the navigation agent, then the furniture choice.
  void GoToShop();
  // The pick animation's event: the product being picked goes into the hand and the
  // basket, once per pick however often the event comes.
  void PickProduct();
  // At the counter once every product is scanned: holds out the card or the cash.
  void GiveMoneyToCounter();
  // What the customer holds out: the card for a card payer, the cash otherwise.
  engine::Object* GetCashcardPos() const;
  // Tapped at the counter, the held-out cash or card is handed over; from the player, the
  // counter then opens its cash or card bill panel (CustomerStateManagerPay.cpp).
  void ShowBill(bool fromPlayer);
  // The card back in the hand and usable again, the cash at its full size.
  void ResetBill();
  bool AnimatorIsPlaying(const std::string& stateName) const;
  // Plays at once / blends over 0.2 s into the animator state of that hash.
  void PlayAnimation(int animHash);
  void CrossFadeAnimation(int animHash, float seconds = 0.2f);
  void PlayRandWaitAnimation();
  void BasketStatus(bool basketStatus);
  void BasketContentStatus(bool status);
  void ShoppingBagStatus(bool status);
  void PlayFreeMoneySfx();
  void PlayThankyouSfx();
  void DestroyBoughtProducts();
  // The goods it holds and has not paid for: its basket and the product on its way from
  // the shelf to its hand.
  std::vector<BaseProduct*> GoodsHeld() const;
  // Shows or hides the body.
  void RenderersStatus(bool shown);

  // --- movement ---
  float DeltaTime() const;
  // One frame's straight step towards `point`, never past it; turns smoothly on the
  // street (`smoothTurn`), faces the point at once inside.
  void WalkTowards(const engine::Vector3& point, bool smoothTurn);
  // One frame along a street or exit path from point `index` on (advanced past each point
  // reached, and copied into wayPointIndex); true once past its last point.
  bool FollowWayPoints(const std::vector<engine::Ref<engine::Transform>>& path, int32_t& index);
  // One frame of a leg along the navigation mesh to `target`: Walking until within
  // `arriveDistance` of the reachable point nearest to it. A leg that makes no progress
  // (or whose path cannot reach the target) is planned again once and then given up:
  // GaveUp, with one log line.
  enum class Leg { Walking, Arrived, GaveUp };
  Leg WalkAlongPath(const engine::Vector3& target, float arriveDistance, const char* what);
  // Leaves the legs along the mesh: the agent stops and leaves the crowd.
  void StopPathWalk();
  // One frame of the way out to the door; true once there (or put there by the watchdog).
  bool WalkOutOfShop(engine::Transform* door);
  // Whether the furniture is still standing in the shop (not lifted, not sold off).
  bool IsFurnitureInStore(const FurnitureManager* piece) const;
  // Seconds in the current state (for the report).
  float TimeInState() const { return timeInState_; }
  const char* StateName() const { return currentState ? currentState->Name() : "None"; }

 private:
  void ComputeHashes();
  void OnAnimationEvent(const std::string& name);

  float timeInState_ = 0;
  bool pickEventSubscribed_ = false;
  engine::Vector3 legTarget_{0, 0, 0};
  engine::Vector3 legReach_{0, 0, 0};
  bool legPlanned_ = false;
  // A leg across the counter's waiting line goes round its end first (QueueDetour).
  void PlanLeg(const engine::Vector3& target);
  void FollowDetour(const engine::Vector3& target);
  std::optional<engine::Vector3> detour_;
  float detourCheck_ = 0;
};

}  // namespace game

#include "checkout/CashOutManager.h"
#include "customers/CustomerSpawner.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/StoreHandler.h"
