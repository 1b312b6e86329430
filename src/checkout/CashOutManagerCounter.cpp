// The counter view and the scanning: stepping behind the counter and away from it, taps
// on what lies on the counter, the customer's goods laid out, scanned one by one into the
// running bill, and the small operations the tutorial and the cashier use.
#include <algorithm>

#include "app/AudioManager.h"
#include "checkout/CashCounterInteractable.h"
#include "checkout/CashOutManager.h"
#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "content/GameLayers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Localization.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Outline.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "fixtures/ProductInteractable.h"
#include "player/CardInteractable.h"
#include "player/PlayerServices.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

namespace game {

namespace {

// Carries the player between the shop floor and the counter camera, and turns touches there into
// scans. StartUsingCashOut and LeaveCounterNow each start a camera glide, and its callback,
// OnCameraIn or OnCameraOut, completes the switch; camMovingIn_ and isOnCashOut hold the stage
// between them. Update hands a new touch to TapAtCounter, whose ray looks for an interactable.
// SubmitProductsOnCounter has to fill scanProductsList from currentCustomer before OnProductScan
// accepts a product, and the last scan without a cashier sets paymentRunning_, which bars the way
// out.
constexpr float kLeaveButtonY = 180;
constexpr float kLeaveButtonShownX = 0;
constexpr float kLeaveButtonHiddenX = 300;
// The smallest tap box of an item on the counter: small packs are still easy to hit.
constexpr float kMinTapSize = 0.2f;

// A box round the visible parts of an item, in its own space, for the tap ray.
void FitTapBox(engine::Object* item) {
  // An existing box is reused, so fitting the same item twice leaves one collider with a new size.
  auto* box = item->GetComponent<engine::BoxCollider>();
  if (!box) box = item->AddComponent<engine::BoxCollider>();
  // The bounds start inside out, so the first mesh sets both corners whatever its position.
  engine::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  bool any = false;
  for (engine::MeshRenderer* mesh : item->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Transform* t = mesh->transform();
    const engine::Vector3 local = item->transform()->InverseTransformPoint(t->position());
    const engine::Vector3 half = t->lossyScale() * 0.5f;
    // Stretches the box to take in this mesh: a part at local x 0.1 with a half width of 0.2 makes
    // it reach from -0.1 to 0.3.
    lo = glm::min(lo, local - half);
    hi = glm::max(hi, local + half);
    any = true;
  }
  // Without a mesh the corners still hold their huge start values, so a small cube round the
  // item's origin replaces them.
  if (!any) lo = -engine::Vector3{kMinTapSize / 2}, hi = engine::Vector3{kMinTapSize / 2};
  box->SetCenter((lo + hi) * 0.5f);
  // Each axis is raised to the minimum on its own: extents of 0.05, 0.3 and 0.1 become 0.2, 0.3
  // and 0.2.
  box->SetSize(glm::max(hi - lo, engine::Vector3{kMinTapSize}));
  box->SetTrigger(true);  // tapped, never bumped into
  box->SetEnabled(true);
}

}  // namespace

// What the customer holds out can be tapped: a tap box round it and its interactable,
// bound to the customer, outlined green.
void CashOutManager::MakeHandOverTappable(CustomerStateManager* customer) {
  engine::Object* held = customer ? customer->GetCashcardPos() : nullptr;
  if (!held) return;
  auto* interactable = held->GetComponent<CardInteractable>();
  if (!interactable) interactable = held->AddComponent<CardInteractable>();
  // Bound anew on each call, even when the component was already there, so that a tap reaches the
  // customer now paying.
  interactable->customerStateManager = customer;
  const int counterLayer = engine::Layers::NameToLayer("CounterProduct");
  // The tap ray sees only the layers in interactLayer, so the layer decides whether the object can
  // be hit. A negative index leaves the object on the layer it has.
  if (counterLayer >= 0) held->SetLayer(counterLayer);
  FitTapBox(held);
  if (auto* outline = held->GetComponent<engine::Outline>()) {
    outline->outlineColor = engine::Color{0, 1, 0, 1};
    outline->outlineWidth = 10;
    outline->SetEnabled(true);
    interactable->outLineScript = outline;
  }
}

void CashOutManager::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The clip comes as a pointer to member and is read only once the sound service is known to exist,
// so callers need no check of their own.
void CashOutManager::PlayClip(engine::AudioClipPtr AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->*clip);
}

void CashOutManager::Start() {
  // A tap on the held-out card or cash hands it over to this counter.
  PlayerServices::showCardBill = [](engine::Component* c, bool fromPlayer) {
    // The hook passes a plain component, and one that is not a customer is ignored. It captures no
    // counter, so a second counter's Start replaces it with an equal one.
    if (auto* customer = dynamic_cast<CustomerStateManager*>(c)) customer->ShowBill(fromPlayer);
  };
  // This scene pose is the target of each glide in, so it has to be read before StartUsingCashOut
  // moves the camera to the player's eyes.
  if (counterCamera) {
    orignalCamPos = counterCamera->transform()->position();
    orignalCamRotation = counterCamera->transform()->rotation();
  }
  scanProductsList.clear();
  ShowTotalBill();
  ResetData();
  InstantiateCustomers();
}

void CashOutManager::Update() {
  // isOnCashOut turns true only in OnCameraIn, so touches made during the glide in are ignored.
  if (!isOnCashOut || !counterCamera) return;
  engine::Input& input = object()->world()->System<engine::Input>();
  // Only the frame in which the first finger goes down counts; holding or dragging it does not tap
  // again.
  if (input.touchCount() < 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
  TapAtCounter(input.GetTouch(0).position);
}

void CashOutManager::TapAtCounter(const engine::Vector2& screenPoint) {
  // A tap on a panel's button belongs to the panel, not to what lies behind it.
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(*object()->world());
  if (ui && ui->IsPointerOverUI()) return;
  const engine::Vector2 screen = object()->world()->System<engine::Input>().screenSize();
  const engine::Ray ray = counterCamera->ScreenPointToRay(screenPoint, screen);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, raycastDistance, interactLayer.value)) return;
  // The interactable is looked up on the hit object itself and not on its parents, so the tap box
  // and the interactable must sit on the same object.
  if (auto* interactable = hit.object()->GetComponent<IInteractable>()) interactable->InteractionLogic();
}

engine::Vector3 CashOutManager::ScreenPointOf(const engine::Object* target) const {
  // The negative z gives a missing camera or target the same answer as a point behind the camera.
  if (!counterCamera || !target) return {0, 0, -1};
  const engine::Vector2 screen = object()->world()->System<engine::Input>().screenSize();
  return counterCamera->WorldToScreenPoint(target->transform()->position(), screen);
}

// --- stepping behind the counter and away ---

void CashOutManager::StartUsingCashOut() {
  // Refuses a second entry during the glide in as well as after it.
  if (isOnCashOut || camMovingIn_) return;
  if (cashCounterInteractable) cashCounterInteractable->CanInteract(false);
  MarketManager* hub = MarketManager::instance;
  if (counterCamera) {
    engine::Transform* cam = counterCamera->transform();
    counterCamera->object()->SetActive(true);
    counterCamera->SetEnabled(true);
    if (playerCam) {
      // The counter camera takes over at the player's eye position, so the view does not jump
      // before the glide.
      cam->SetPosition(playerCam->position());
      cam->SetRotation(player ? player->transform()->rotation() : playerCam->rotation());
      // Drops the turn the player's camera had relative to its parent, so the view is straight
      // again when the player gets it back.
      playerCam->SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
    }
    camMovingIn_ = true;
    // A glide out may still be running, since isOnCashOut is cleared at its start; two glides
    // would pull the camera in different directions.
    engine::Tweens::Kill(cam);
    engine::Tweens::Rotate(cam, orignalCamRotation, camMoveInTime).SetEase(camMoveEase);
    engine::Tweens::Move(cam, orignalCamPos, camMoveInTime).SetEase(camMoveEase).OnComplete([ref = engine::Ref<CashOutManager>(this)] {
      if (ref) ref->OnCameraIn();
    });
  } else {
    // With no camera to move there is nothing to wait for, and the arrival is handled at once.
    OnCameraIn();
  }
  SetShown(playerControls, false);
  if (hub) hub->PlayerInputStatus(false);
  PlayClip(&AudioManager::buttonClip);
  if (hub) {
    hub->currentCashOutCounter = this;
    if (Inventory* inventory = hub->playerInventory.get()) inventory->DropItem();
    if (PlayerInteractionHanlder* aim = hub->playerInteractionHandler.get()) aim->ScreenDotStatus(false);
  }
  SetShown(player, false);
  SetShown(counterView, true);
  SlideLeaveButton(kLeaveButtonShownX, engine::Ease::InSine);
}

// Ends the entry: from here on Update reads taps and CanLeaveCounter can be true. The player's own
// aiming stays off until OnCameraOut.
void CashOutManager::OnCameraIn() {
  camMovingIn_ = false;
  if (MarketManager* hub = MarketManager::instance)
    if (PlayerInteractionHanlder* aim = hub->playerInteractionHandler.get()) aim->CanInteract(false);
  isOnCashOut = true;
}

// Leaving with the goods half scanned is allowed, because paymentRunning_ is set by the last scan.
// The bill so far and the products still waiting keep their values while the player is away.
bool CashOutManager::CanLeaveCounter() const { return isOnCashOut && !camMovingIn_ && !paymentRunning_; }

void CashOutManager::LeaveCashOutCounter() {
  // Until the view has arrived the player is neither here nor there; while a customer
  // pays the counter cannot be left.
  if (!CanLeaveCounter()) return;
  LeaveCounterNow();
}

// Does not ask CanLeaveCounter, so that CashierArrived can send the player away even in mid-glide
// or during a payment.
void CashOutManager::LeaveCounterNow() {
  engine::World* world = object()->world();
  world->System<engine::Input>().ResetAll();
  isOnCashOut = false;
  // A forced leave can cut the glide in short before its callback clears this flag; left set, it
  // would make StartUsingCashOut refuse the next entry.
  camMovingIn_ = false;
  SetShown(counterView, false);
  if (counterCamera && playerExitPos) {
    engine::Transform* cam = counterCamera->transform();
    const engine::Vector3 exit = playerExitPos->position();
    engine::Tweens::Kill(cam);
    engine::Tweens::Rotate(cam, playerExitPos->rotation(), camMoveOutTime).SetEase(camMoveEase);
    // Only x and z come from the exit point; the height stays that of the counter view. With an
    // exit at (4, 0, 7) and a camera height of 1.6 the glide ends at (4, 1.6, 7).
    engine::Tweens::Move(cam, {exit.x, orignalCamPos.y, exit.z}, camMoveOutTime)
        .SetEase(camMoveEase)
        .OnComplete([ref = engine::Ref<CashOutManager>(this)] {
          if (ref) ref->OnCameraOut();
        });
  } else {
    // Without a camera or an exit point the player gets control back immediately.
    OnCameraOut();
  }
  SlideLeaveButton(kLeaveButtonHiddenX, engine::Ease::InSine);
  if (MarketManager* hub = MarketManager::instance)
    if (PlayerInteractionHanlder* aim = hub->playerInteractionHandler.get()) aim->ScreenDotStatus(true);
}

void CashOutManager::OnCameraOut() {
  // The player is moved while its object is still hidden, so it reappears already standing at the
  // exit point.
  if (player && playerExitPos) {
    player->transform()->SetPosition(playerExitPos->position());
    player->transform()->SetRotation(playerExitPos->rotation());
  }
  SetShown(player, true);
  SetShown(playerControls, true);
  MarketManager* hub = MarketManager::instance;
  if (hub) hub->PlayerInputStatus(true);
  if (counterCamera) {
    counterCamera->SetEnabled(false);
    // The camera is switched off first, so its jump back to the resting pose is not seen.
    counterCamera->transform()->SetPositionAndRotation(orignalCamPos, orignalCamRotation);
  }
  if (cashCounterInteractable) cashCounterInteractable->CanInteract(true);
  if (hub) {
    if (PlayerInteractionHanlder* aim = hub->playerInteractionHandler.get()) aim->CanInteract(true);
    // Cleared only while it still names this counter, so that another counter entered meanwhile
    // keeps its entry.
    if (hub->currentCashOutCounter == this) hub->currentCashOutCounter = nullptr;
  }
}

void CashOutManager::SlideLeaveButton(float x, engine::Ease ease) {
  engine::ui::RectTransform* button = leaveCashOutButton.get();
  if (!button) return;
  engine::Tweens::Kill(button);
  // Read after the old slide is killed, so a new one continues from where the button stands:
  // hiding it at x 120 runs from 120 to 300.
  const float from = button->anchoredPosition().x;
  engine::Tweens::Value<float>(
      button, nullptr,
      [ref = engine::Ref<engine::ui::RectTransform>(button)](const float& v) {
        if (ref) ref->SetAnchoredPosition({v, kLeaveButtonY});
      },
      x, leaveCashoutEaseTime)
      .From(from)
      .SetEase(ease);
}

// Switches the button object itself, apart from its slide: it is seen only when it is both active
// and slid in.
void CashOutManager::TutorialExitButtonStatus(bool statsu) {
  if (leaveCashOutButton) leaveCashOutButton->object()->SetActive(statsu);
}

// The same flag is raised by repeated wrong payments, so passing false here also ends the help
// those turned on.
void CashOutManager::PaymentTutorialStatus(bool status) { SetUseTutorial(status); }

// --- the goods on the counter ---

void CashOutManager::SubmitProductsOnCounter() {
  // The bag grows from nothing only when it was hidden; one already standing there keeps its size
  // for the next customer.
  if (shoppingBag && !shoppingBag->activeSelf()) {
    shoppingBag->SetActive(true);
    shoppingBag->transform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(shoppingBag->transform(), 1.0f, 0.35f);
  }
  ShowTotalBill();
  CustomerStateManager* customer = currentCustomer.get();
  if (!customer) return;
  // The counter works on its own copy, which OnProductScan shrinks separately from the customer's
  // list.
  scanProductsList = customer->boughtProductsList;
  customer->BasketStatus(false);
  const int counterLayer = engine::Layers::NameToLayer("CounterProduct");
  for (size_t i = 0; i < scanProductsList.size(); ++i) {
    BaseProduct* product = scanProductsList[i].get();
    if (!product) continue;
    engine::Object* item = product->object();
    // Unparenting with the world pose kept leaves the product where it is and stops it from
    // following its former parent.
    item->transform()->SetParent(nullptr, true);
    if (counterLayer >= 0) item->SetLayer(counterLayer);
    item->SetActive(true);
    FitTapBox(item);
    // Products beyond the last position share it: with five positions, the sixth product (i = 5)
    // goes to index 4.
    if (!productPosList.empty()) product->MoveToCounter(productPosList[std::min(i, productPosList.size() - 1)].get());
    auto* outline = item->GetComponent<engine::Outline>();
    if (!outline) outline = item->AddComponent<engine::Outline>();
    outline->outlineColor = engine::Color{0, 1, 0, 1};
    outline->outlineWidth = 10;
    outline->SetEnabled(true);
    auto* scan = item->GetComponent<ProductInteractable>();
    if (!scan) scan = item->AddComponent<ProductInteractable>();
    scan->outline = outline;
    scan->product = product;
    // Set back explicitly, because a product submitted before may still carry its old component.
    scan->checkedOut = false;
    scan->cashoutManager = static_cast<IProductScan*>(this);
  }
  if (cashier) return;  // the hired cashier takes the customer from here
  // Heard only when the player is away and this customer is alone in the queue.
  if (!isOnCashOut && customerList.size() == 1) PlayClip(&AudioManager::productSubmitClip);
}

// Moves one product from the counter into the bill. It is erased from scanProductsList before its
// price is added, so a second tap finds nothing and cannot charge it twice: products at 2.50 and
// 1.25 make 3.75 however often they are tapped.
void CashOutManager::OnProductScan(BaseProduct* product) {
  if (!product) return;
  auto it = std::find(scanProductsList.begin(), scanProductsList.end(), product);
  if (it == scanProductsList.end()) return;  // not on this counter, or scanned already
  scanProductsList.erase(it);
  // The list belongs to one customer; at the first scan for another, the goods of the previous one
  // are dropped.
  if (scannedFor_ != currentCustomer) scannedUnpaid_.clear();
  scannedFor_ = currentCustomer;
  // The kind is noted because the product leaves the customer's own list below, though it is still
  // unpaid.
  scannedUnpaid_.push_back(product->productType);
  totalBillAmount += product->currentPrice;
  ++scannedCount_;
  product->MoveOnScan(scanProductMoveOutPos.get());
  ShowTotalBill();
  CustomerStateManager* customer = currentCustomer.get();
  // The last scan starts the payment only when the player works the counter; a hired cashier takes
  // its own way.
  if (scanProductsList.empty() && !cashier && customer) {
    paymentRunning_ = true;
    customer->GiveMoneyToCounter();
    // Comes after GiveMoneyToCounter, because it looks up what the customer holds at that moment.
    MakeHandOverTappable(customer);
    SlideLeaveButton(kLeaveButtonHiddenX, engine::Ease::OutSine);
  }
  SetShown(handIcon, false);
  PlayClip(&AudioManager::productScanClip);
  if (customer) {
    auto& bought = customer->boughtProductsList;
    bought.erase(std::remove(bought.begin(), bought.end(), product), bought.end());
  }
}

void CashOutManager::ShowTotalBill() {
  // The rounded total is stored and not just shown, so the next scan and the payment checks start
  // from the amount on the screen.
  totalBillAmount = HelperStringFloat::ConvertFloatUp2PointValue(totalBillAmount);
  const std::string text = HelperStringFloat::GetDollarString(totalBillAmount);
  for (const engine::Ref<engine::ui::Text>& t : totalBillTextList)
    if (t) t->text = text;
  if (!scannedText) return;
  // Scanned plus waiting stays constant during a bill: 2 scanned with 3 waiting gives 2 of 5, and
  // the next scan gives 3 of 5. An empty counter shows no text.
  const int onCounter = scannedCount_ + static_cast<int>(scanProductsList.size());
  scannedText->text = onCounter > 0 ? engine::Localization::Shared().Format("Counter.Scanned", {scannedCount_, onCounter}) : "";
}

engine::Routine CashOutManager::ShowHandIcon(engine::Ref<engine::Object> target) {
  co_await engine::Wait(0.5f);
  // Checked after the wait, since the icon or the target can disappear during that half second.
  if (!handIcon || !target) co_return;
  handIcon->SetActive(true);
  const engine::Vector3 s = ScreenPointOf(target.get());
  handIcon->transform()->SetPosition({s.x, s.y, 0});
}

std::string CashOutManager::GetTotalBillString() const { return HelperStringFloat::GetGeneralString(totalBillAmount); }

void CashOutManager::PlayThankYou() {
  AudioManager* audio = AudioManager::instance;
  CustomerStateManager* customer = currentCustomer.get();
  if (!audio || !customer) return;
  audio->PlaySFXClip(customer->gender == Gender::Male ? audio->maleThankClip : audio->femaleThankClip);
}

void CashOutManager::MoveNextCustomer() {
  if (customerList.empty()) return;
  // Set before the submit, which takes the goods from currentCustomer. An empty queue leaves the
  // old value in place.
  currentCustomer = customerList.front().get();
  SubmitProductsOnCounter();
}

void CashOutManager::CashierArrived(engine::Component* _cashier) {
  // Uses the unconditional leave, because LeaveCashOutCounter would refuse in mid-glide or during
  // a payment.
  if (isOnCashOut || camMovingIn_) LeaveCounterNow();
  cashier = _cashier;
}

// With no cashier set, the last scan opens the payment for the player again.
void CashOutManager::CashierLeft() { cashier = nullptr; }

}  // namespace game
