/*
 * Runs one customer as a state machine and holds what its states share: goods, basket, payment
 * props, animations and walking. Update passes the frame to currentState, and ChangeState enters
 * another state at once. Indoor walks go through WalkAlongPath, which a state calls every frame
 * until it stops returning Walking; StopPathWalk must then switch the agent off before anything
 * else moves the customer. A product being picked sits in currentProduct until PickProduct moves
 * it to boughtProductsList.
 */
#include "customers/CustomerStateManager.h"

#include <algorithm>

#include "app/AudioManager.h"
#include "customers/QueueDetour.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Outline.h"
#include "engine/tween/Tweens.h"
#include "player/CardInteractable.h"

namespace game {

namespace {

constexpr float kBasketSeconds = 0.35f;
// A queue stand is reached within a centimetre; the agent's last steps onto it are exact.
constexpr float kExactLeg = 0.05f;
// A destination that moved this far is planned again.
constexpr float kReplanShift = 0.05f;
// How far from the mesh a destination may lie and still be walked to.
constexpr float kSampleReach = 1.5f;
// Near enough to the point past the waiting line's end to head for the target itself.
constexpr float kDetourReached = 0.35f;
// How often a walker heading straight for its target looks for a line formed across its way.
constexpr float kDetourCheckSeconds = 0.5f;
// A destination further than this from the mesh is under something (furniture on a stand):
// reaching the nearest point of the mesh is not reaching it.
constexpr float kCoveredDestination = 0.25f;

// Distance over the ground only, so a difference in height does not keep a target from counting as
// reached.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

// Shows an object growing from nothing, or hides it shrinking away.
void PopStatus(const engine::Ref<engine::Object>& target, bool shown) {
  engine::Object* o = target.get();
  if (!o) return;
  // A shrink still running would otherwise work against the new growth and could hide the object
  // at its end.
  engine::Tweens::Kill(o->transform());
  if (shown) {
    // Only a hidden object starts from nothing; one caught halfway through shrinking grows on from
    // its present size.
    if (!o->activeSelf()) o->transform()->SetLocalScale({0, 0, 0});
    o->SetActive(true);
    engine::Tweens::Scale(o->transform(), 1.0f, kBasketSeconds);
    return;
  }
  if (!o->activeSelf()) return;
  // The callback holds the reference and tests it again, since the object may be gone by the time
  // the tween ends.
  engine::Tweens::Scale(o->transform(), 0.0f, kBasketSeconds).OnComplete([target] {
    if (target) target->SetActive(false);
  });
}

void PlayOneOf(const std::vector<engine::AudioClipPtr>& clips) {
  AudioManager* audio = AudioManager::instance;
  if (!audio || clips.empty()) return;
  audio->PlaySFXClip(clips[engine::Random::Shared().Range(0, static_cast<int>(clips.size()))]);
}

}  // namespace

// Copies the setup and the scene references but not the progress of a trip: state, waypoints,
// goods and walking plan are left out. A copied currentState would point into the other customer's
// state objects. A new setup field must be added to this list, or clones made from a template will
// not get it.
CustomerStateManager::CustomerStateManager(const CustomerStateManager& o)
    : ComponentT(o),
      customerIdentity(o.customerIdentity),
      movementSpeed(o.movementSpeed),
      rotationSpeed(o.rotationSpeed),
      trashYourself(o.trashYourself),
      productsToBuyCount(o.productsToBuyCount),
      maxCabinetProductsToBuy(o.maxCabinetProductsToBuy),
      changeCashSO(o.changeCashSO),
      navMeshAgent(o.navMeshAgent),
      gender(o.gender),
      cashType(o.cashType),
      meshRendererList(o.meshRendererList),
      basket(o.basket),
      basketContent(o.basketContent),
      shoppingBag(o.shoppingBag),
      shopHandler(o.shopHandler),
      customerSpawner(o.customerSpawner),
      cashOutManager(o.cashOutManager),
      animator(o.animator),
      shopDoorTransform(o.shopDoorTransform),
      handTransform(o.handTransform),
      card(o.card),
      cardJumpForce(o.cardJumpForce),
      cardJumpTime(o.cardJumpTime),
      cardScaleTime(o.cardScaleTime),
      cardEase(o.cardEase),
      cash(o.cash),
      cashAnimateTime(o.cashAnimateTime),
      cashEase(o.cashEase),
      cashEndScale(o.cashEndScale),
      freeMoneySfxList(o.freeMoneySfxList),
      thankYouSfxList(o.thankYouSfxList) {
  // The hashes are not in the list above, so the copy works them out itself.
  ComputeHashes();
}

void CustomerStateManager::ComputeHashes() {
  using engine::Animator;
  idleAnim = Animator::StringToHash(kIdle);
  walkAnim = Animator::StringToHash(kWalk);
  walkBasketAnim = Animator::StringToHash(kBasketWalk);
  pickProductAnim = Animator::StringToHash(kPickProduct);
  giveCardAnim = Animator::StringToHash(kGiveCard);
  happyAnim = Animator::StringToHash(kHappy);
  headYesAnim = Animator::StringToHash(kHeadYes);
  headNoAnim = Animator::StringToHash(kHeadNo);
  wait_1_Anim = Animator::StringToHash(kWaiting1);
  wait_2_Anim = Animator::StringToHash(kWaiting2);
  wait_3_Anim = Animator::StringToHash(kWaiting3);
}

void CustomerStateManager::VisitRefs(engine::RefVisitor& v) {
  v(currentFurniture)(currentProduct)(navMeshAgent)(meshRendererList)(boughtProductsList);
  v(basket)(basketContent)(shoppingBag)(shopHandler)(customerSpawner)(cashOutManager)(animator);
  v(shopDoorTransform)(currentWayPoints)(currentdestination)(handTransform)(card)(cash);
}

void CustomerStateManager::Awake() {
  if (!navMeshAgent) navMeshAgent = object()->GetComponent<engine::NavMeshAgent>();
  if (navMeshAgent) {
    // The agent stays off until WalkAlongPath needs it, because WalkTowards moves the transform
    // directly.
    navMeshAgent->SetEnabled(false);
    navMeshAgent->speed = movementSpeed;
  }
  // The resting scale of the cash and the pose of the card are noted before a trip changes them;
  // ResetBill puts them back.
  if (cash) cashScale = cash->transform()->localScale();
  if (card) {
    cardPosition = card->transform()->localPosition();
    cardRotation = card->transform()->localRotation();
  }
  counterStandIndex = 0;
  if (cash)
    if (auto* outline = cash->GetComponent<engine::Outline>()) outline->outlineWidth = 10;
}

void CustomerStateManager::Start() {
  // The flag keeps a second Start from subscribing the handler twice.
  if (animator && !pickEventSubscribed_) {
    pickEventSubscribed_ = true;
    animator->onAnimationEvent().Subscribe(this, [this](const std::string& name) { OnAnimationEvent(name); });
  }
}

void CustomerStateManager::OnDestroy() {
  // The counter and the spawner keep references to this customer, so both are told before it goes.
  if (CashOutManager* counter = cashOutManager.get()) counter->RemoveFromQueue(this);
  if (CustomerSpawner* spawner = customerSpawner.get()) spawner->Forget(this);
}

void CustomerStateManager::Update() {
  if (!currentState) return;
  timeInState_ += DeltaTime();
  currentState->UpdateState(*this);
}

// EnterState comes last because it may change state again, as pickProductState does at an empty
// rack; anything done after it would act on the later state. Clearing legPlanned_ makes the next
// WalkAlongPath plan afresh, but the agent itself is not stopped here.
void CustomerStateManager::ChangeState(CustomerBaseState& newState) {
  currentState = &newState;
  timeInState_ = 0;
  legPlanned_ = false;
  newState.EnterState(*this);
}

void CustomerStateManager::GoToShop() {
  // The shared walking state must have its destination and follow-up before it is entered.
  goToDestinationState.destinationPoint = shopDoorTransform;
  goToDestinationState.exitState = &selectRackState;
  ChangeState(goToDestinationState);
}

void CustomerStateManager::OnAnimationEvent(const std::string& name) {
  if (name == kPickEvent) PickProduct();
}

// Reached from the animation event, from the end of the pick time and from leaving the pick state;
// whichever comes first takes the product and the others find none. On leaving, it must run before
// ChangeState, or the test of currentState turns it away.
void CustomerStateManager::PickProduct() {
  // Only while picking, and once per product: the product is let go of once it is held.
  if (currentState != &pickProductState) return;
  BaseProduct* product = currentProduct.get();
  if (!product) return;
  currentProduct = nullptr;
  boughtProductsList.push_back(product);
  engine::Transform* hand = handTransform ? handTransform.get() : transform();
  product->transform()->SetParent(hand, true);
  product->MoveToCustomer(hand);
}

void CustomerStateManager::GiveMoneyToCounter() {
  PlayAnimation(giveCardAnim);
  if (engine::Object* held = GetCashcardPos()) held->SetActive(true);
}

engine::Object* CustomerStateManager::GetCashcardPos() const {
  return cashType == CashType::Card ? card.get() : cash.get();
}

void CustomerStateManager::ResetBill() {
  if (card) {
    // The parent is set first, because the stored position and rotation are relative to it.
    card->transform()->SetParent(handTransform ? handTransform.get() : transform(), false);
    card->transform()->SetLocalPosition(cardPosition);
    card->transform()->SetLocalRotation(cardRotation);
    auto* interactable = card->GetComponent<CardInteractable>();
    if (!interactable) interactable = card->AddComponent<CardInteractable>();
    if (auto* outline = card->GetComponent<engine::Outline>()) {
      interactable->outLineScript = outline;
      outline->SetEnabled(true);
    }
    interactable->customerStateManager = this;
  }
  if (cash) cash->transform()->SetLocalScale(cashScale);
}

bool CustomerStateManager::AnimatorIsPlaying(const std::string& stateName) const {
  return animator && animator->currentState() == stateName;
}

// An animation the animator lacks is ignored, and whatever is playing goes on.
void CustomerStateManager::PlayAnimation(int animHash) {
  if (animator && animator->HasState(animHash)) animator->Play(animHash);
}

void CustomerStateManager::CrossFadeAnimation(int animHash, float seconds) {
  if (animator && animator->HasState(animHash)) animator->CrossFade(animHash, seconds);
}

void CustomerStateManager::PlayRandWaitAnimation() {
  const int pick = engine::Random::Shared().Range(1, 4);
  CrossFadeAnimation(pick == 1 ? wait_1_Anim : pick == 2 ? wait_2_Anim : wait_3_Anim);
}

void CustomerStateManager::BasketStatus(bool basketStatus) { PopStatus(basket, basketStatus); }

void CustomerStateManager::BasketContentStatus(bool status) {
  if (basketContent) basketContent->SetActive(status);
}

void CustomerStateManager::ShoppingBagStatus(bool status) { PopStatus(shoppingBag, status); }

void CustomerStateManager::PlayFreeMoneySfx() { PlayOneOf(freeMoneySfxList); }

void CustomerStateManager::PlayThankyouSfx() { PlayOneOf(thankYouSfxList); }

void CustomerStateManager::DestroyBoughtProducts() {
  for (const auto& product : boughtProductsList)
    if (product) object()->world()->Destroy(product->object());
  boughtProductsList.clear();
}

// Includes the product being picked, which is off the shelf but not yet in boughtProductsList: two
// bought and one in the picking gives three. The search keeps a product that is already listed
// from appearing twice.
std::vector<BaseProduct*> CustomerStateManager::GoodsHeld() const {
  std::vector<BaseProduct*> goods;
  for (const auto& product : boughtProductsList)
    if (product) goods.push_back(product.get());
  if (BaseProduct* picking = currentProduct.get(); picking && std::find(goods.begin(), goods.end(), picking) == goods.end())
    goods.push_back(picking);
  return goods;
}

void CustomerStateManager::RenderersStatus(bool shown) {
  for (const auto& r : meshRendererList)
    if (r) r->SetEnabled(shown);
}

// --- movement ---

float CustomerStateManager::DeltaTime() const { return object()->world()->time().deltaTime; }

void CustomerStateManager::WalkTowards(const engine::Vector3& point, bool smoothTurn) {
  engine::Transform* self = transform();
  const engine::Vector3 pos = self->position();
  const engine::Vector3 to = point - pos;
  const float dist = glm::length(to);
  const float step = movementSpeed * DeltaTime();
  // The last step lands on the point instead of passing it: with a step of 0.03 and 0.02 to go,
  // the customer is put on the point. The tiny limit also avoids dividing by a zero distance.
  self->SetPosition(dist <= step || dist < 1e-5f ? point : pos + to / dist * step);
  engine::Vector3 flat{to.x, 0, to.z};
  // With no sideways distance left there is no direction to face, so the rotation stays as it is.
  if (glm::length(flat) < 1e-4f) return;
  const engine::Quaternion facing = engine::math::LookRotation(glm::normalize(flat));
  // The share of the turn is capped at 1, so a long frame cannot swing past the target:
  // rotationSpeed 5 over 0.1 seconds turns half of what remains, and over 0.4 seconds all of it.
  self->SetRotation(smoothTurn ? glm::slerp(self->rotation(), facing, std::min(1.0f, DeltaTime() * rotationSpeed))
                               : facing);
}

bool CustomerStateManager::FollowWayPoints(const std::vector<engine::Ref<engine::Transform>>& path, int32_t& index) {
  constexpr float kReachDistance = 0.1f;
  // Passes null points and points already reached, several in one frame if need be, so the point
  // walked to below is never null. An empty path counts as finished at once.
  while (index < static_cast<int32_t>(path.size())) {
    engine::Transform* point = path[index].get();
    if (point && glm::distance(transform()->position(), point->position()) > kReachDistance) break;
    // The member follows the caller's index, whichever variable was passed in.
    wayPointIndex = ++index;
  }
  if (index >= static_cast<int32_t>(path.size())) return true;
  WalkTowards(path[index]->position(), true);
  return false;
}

// Moves one frame along the navigation mesh towards target. Arrived and GaveUp both leave the
// agent switched on, and after GaveUp the caller decides where the customer ends up; what is used
// only for the log text.
CustomerStateManager::Leg CustomerStateManager::WalkAlongPath(const engine::Vector3& target, float arriveDistance,
                                                             const char* what) {
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent) {  // a customer without an agent walks straight
    WalkTowards(target, false);
    return Flat(transform()->position(), target) <= arriveDistance ? Leg::Arrived : Leg::Walking;
  }
  // A queue stand asks for 0.01 and is exact; the door asks for 0.1 and is not.
  const bool exact = arriveDistance < kExactLeg;
  if (!agent->enabled()) {
    agent->speed = movementSpeed;
    agent->SetEnabled(true);
    // An agent that was off has had its path dropped, so the old plan cannot be carried on.
    legPlanned_ = false;
  }
  bool planned = true;
  if (!legPlanned_ || glm::distance(legTarget_, target) > kReplanShift) {
    legTarget_ = target;
    // Progress is measured to the nearest point of the mesh, since the agent can get no closer;
    // when none is found in reach, the target itself is used.
    legReach_ = target;
    engine::NavMeshHit hit;
    if (object()->world()->System<engine::NavMeshWorld>().SamplePosition(target, kSampleReach, hit)) legReach_ = hit.position;
    agent->stoppingDistance = exact ? 0.0f : arriveDistance;
    planned = agent->SetDestination(target);
    if (planned) PlanLeg(target);
    watchdog.Begin(Flat(transform()->position(), legReach_));
    legPlanned_ = true;
  } else {
    FollowDetour(target);
  }
  const float dist = Flat(transform()->position(), legReach_);
  // A target 0.4 from its nearest mesh point is covered, so standing on that point does not count
  // as arriving and is reported to the watchdog as a path that ends short. At 0.1 it would count.
  const bool covered = Flat(legReach_, target) > kCoveredDestination;
  if (dist <= arriveDistance && !covered) return Leg::Arrived;
  // The last millimetres onto a stand: the agent has come to rest at its path's end.
  if (exact && !covered && dist <= kExactLeg && agent->remainingDistance() <= kExactLeg) {
    transform()->SetPosition(legReach_);
    return Leg::Arrived;
  }
  // True when the agent has no usable path or has come to the end of one that does not reach the
  // target. The floor of 0.1 keeps exact legs from waiting for a closeness that such an end may
  // never give.
  const bool endsShort = !planned || !agent->hasPath() || (covered && dist <= std::max(arriveDistance, 0.1f)) ||
                         (agent->pathStatus() != engine::NavMeshPathStatus::PathComplete &&
                          agent->remainingDistance() <= std::max(arriveDistance, 0.1f));
  switch (watchdog.Watch(dist, endsShort, DeltaTime())) {
    case CustomerWatchdog::Verdict::Fine: return Leg::Walking;
    case CustomerWatchdog::Verdict::Replan:
      // The watchdog is not begun again here, so a new path does not count as a new walk.
      agent->ResetPath();
      if (agent->SetDestination(target)) PlanLeg(target);
      return Leg::Walking;
    case CustomerWatchdog::Verdict::GiveUp: break;
  }
  watchdog.lastIntervention = std::string(EnumName(customerIdentity)) + " gave up walking to " + what;
  engine::Log::Info("customer " + watchdog.lastIntervention + " (no progress, or no path that reaches it)");
  // A further call for the same target then starts a new plan and a new watch.
  legPlanned_ = false;
  return Leg::GaveUp;
}

// The agent has just been sent to `target`: when its path runs across the counter's waiting
// line, it goes to a point past the line's end first.
void CustomerStateManager::PlanLeg(const engine::Vector3& target) {
  detour_.reset();
  detourCheck_ = 0;
  engine::NavMeshAgent* agent = navMeshAgent.get();
  CashOutManager* counter = cashOutManager.get();
  if (!agent || !counter) return;
  // Works from the agent's present path, so a destination must already have been set before this
  // is called.
  detour_ = QueueDetour::Around(*counter, *this, agent->path(), object()->world()->System<engine::NavMeshWorld>());
  if (detour_ && !agent->SetDestination(*detour_)) {
    // The point past the line was refused, so the agent is sent to the target again and no detour
    // is remembered.
    detour_.reset();
    agent->SetDestination(target);
  }
}

// On the way round the line: on to the target once past its end. Walking straight on, the
// path is looked at again now and then, since a line may form across it on the way.
void CustomerStateManager::FollowDetour(const engine::Vector3& target) {
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent) return;
  if (detour_) {
    // The agent halts stoppingDistance short of the detour point, so the limit has to lie beyond
    // that: a stopping distance of 0.5 gives 0.6, where 0.35 would never be reached. With 0.1 the
    // limit stays 0.35.
    if (Flat(transform()->position(), *detour_) > std::max(kDetourReached, agent->stoppingDistance + 0.1f)) return;
    detour_.reset();
    agent->SetDestination(target);
    return;
  }
  detourCheck_ += DeltaTime();
  if (detourCheck_ < kDetourCheckSeconds) return;
  // PlanLeg also sets detourCheck_ back to 0, which spaces these looks half a second apart.
  PlanLeg(target);
}

// The plan is forgotten even when there is no agent or it is already off; calling this twice does
// no harm.
void CustomerStateManager::StopPathWalk() {
  legPlanned_ = false;
  detour_.reset();
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent || !agent->enabled()) return;
  agent->ResetPath();
  agent->SetEnabled(false);
}

bool CustomerStateManager::WalkOutOfShop(engine::Transform* door) {
  // With no door the customer counts as out, so it goes on to its next state instead of standing
  // in the shop for good.
  if (!door) return true;
  const Leg leg = WalkAlongPath(door->position(), 0.1f, "the door");
  if (leg == Leg::GaveUp) {
    StopPathWalk();
    transform()->SetPosition(door->position());
  }
  // Giving up also returns true, because the customer has just been put at the door.
  return leg != Leg::Walking;
}

bool CustomerStateManager::IsFurnitureInStore(const FurnitureManager* piece) const {
  // The destroyed test comes before the piece's object is used.
  if (!piece || piece->destroyed() || !piece->object()->activeInHierarchy()) return false;
  // A piece the player has lifted is not for shopping until it is put down again.
  if (piece->IsLifted()) return false;
  StoreHandler* store = shopHandler.get();
  // Without a store there is no list to look in, so an active piece that is not lifted is
  // accepted.
  if (!store) return true;
  for (const auto& p : store->furnitureInStore)
    if (p.get() == piece) return true;
  return false;
}

}  // namespace game
