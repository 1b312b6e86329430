#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "data/CashType.h"
#include "engine/audio/AudioClip.h"
#include "data/CounterCustomerDataSO.h"
#include "data/CurrencyData.h"
#include "data/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fixtures/IProductScan.h"
#include "store/StorePartners.h"

namespace game {

class AudioManager;
class BaseProduct;
class CashCounterInteractable;
class CustomerStateManager;

// The checkout counter: the queue of customers waiting to pay, the counter view the player
// steps into, the scanning of the first customer's goods, the running bill and the
// customers saved at the counter so that they come back after a restart.
//
// The queue (this file's part): a customer that reaches `customerDeafultPos` joins it and
// walks to its stand; the first one hands over its goods; after a bill the rest move up.
//
//   counter->customerList.push_back(customer);
//   customer->counterStandIndex = counter->GetStandIndex();  // queue length - 1
//   counter->SaveCustomersData();                           // after the stand is known
//   ...
//   counter->MoveQueueUp();  // after a paid bill: each customer to its list index
//
// The counter view (CashOutManagerCounter.cpp): the player steps behind the counter, taps
// each of the first customer's goods to scan it into the bill, taps the card or cash held
// out, then types the card amount or hands back the change note by note
// (CashOutManagerPayment.cpp); a right payment books the bill once and moves the queue up
// (CashOutManagerSuccess.cpp). Customers saved at the counter come back at the start
// (CashOutManagerRestore.cpp).
class CashOutManager : public engine::ComponentT<CashOutManager>, public ICounterQueue, public IProductScan {
 public:
  std::shared_ptr<CounterCustomerDataSO> counterCustomerDataSO;
  engine::Ref<engine::Transform> customerDeafultPos;
  // The hired cashier's state machine working the counter, or none.
  engine::Ref<engine::Component> cashier;
  engine::Ref<engine::Transform> cardReaderPos;
  engine::Ref<engine::Object> shoppingBag;
  int32_t currentWrongForHands = 0;
  int32_t maxWrongForHands = 2;
  engine::Ref<engine::Object> cashBillPanel, cardBillPanel;
  engine::Ref<engine::ui::Text> billText;
  engine::Ref<engine::ui::RectTransform> leaveCashOutButton;
  float leaveCashoutEaseTime = 0.25f;
  engine::Ref<engine::Object> player, playerControls;
  std::vector<engine::Ref<engine::Transform>> productPosList;
  engine::Ref<engine::Transform> playerStandPos;
  engine::Ref<engine::Transform> playerExitPos;
  engine::Ref<engine::Camera> counterCamera;
  float camMoveInTime = 0.5f, camMoveOutTime = 0.5f;
  engine::Ease camMoveEase = engine::Ease::OutQuad;
  engine::Vector3 orignalCamPos{0, 0, 0};
  engine::Quaternion orignalCamRotation{1, 0, 0, 0};
  std::vector<engine::Ref<engine::Transform>> standPointsList;
  std::vector<engine::Ref<CustomerStateManager>> customerList;
  float raycastDistance = 15;
  engine::LayerMask interactLayer;
  std::vector<engine::Ref<BaseProduct>> scanProductsList;
  engine::Ref<engine::Transform> scanProductMoveOutPos;
  engine::Ref<CustomerStateManager> currentCustomer;
  std::string cardInputString;
  bool isOnCashOut = false;
  engine::Ref<engine::Transform> playerCam;
  engine::Ref<CashCounterInteractable> cashCounterInteractable;
  std::vector<engine::Ref<CustomerStateManager>> _customerPrefabList;
  engine::Ref<engine::Object> simplePaymentPanel, cardPaymentPanel, cashPaymentPanel;
  std::vector<engine::Ref<engine::ui::Text>> totalBillTextList;
  engine::Ref<engine::ui::Text> recievedText, changeCashText, givenChangeText;
  float totalBillAmount = 0;
  float recievedAmount = 0;
  int32_t changeAmount = 0, givenChangeAmount = 0;
  engine::Ref<engine::Transform> parentCash, instantiatePoint, billMovePoint, coinMovePoint;
  engine::Ref<engine::Object> oneCentCoin, fiveCentCoin, tenCentCoin, twentyCentCoin, fiftyCentCoin,
      oneDollarBill, fiveDollarBill, tenDollarBill, twentyDollarBill, fiftyDollarBill;
  int32_t integerChangeValue = 0, integerLastChangeValue = 0;
  engine::Ref<PayWithCardTutorial> payWithCardTutorial;
  engine::Ref<PayWithCashTutorial> payWithCashTutorial;
  std::vector<CurrencyData> currencyList;
  bool playHappy = false;
  float cashDifference = 0;
  int32_t tutorialCount = 0;
  int32_t currentAvaiableIndex = 0;
  engine::Ref<engine::Object> handIcon;

  bool UseTutorial() const { return useTutorial_; }
  void SetUseTutorial(bool use) { useTutorial_ = use; }

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // --- the queue ---
  // The queue length minus one, at least 0, remembered in currentAvaiableIndex: the stand
  // of a customer that has just joined.
  int32_t GetStandIndex();
  // Appends the customer to the queue and gives it its stand; the counter file is written
  // once the stand is set, so that a restart puts it back at the same place.
  void JoinQueue(CustomerStateManager* customer);
  // After a paid bill: every customer left takes the stand of its place in the list; only
  // those whose stand changed walk again (one already handing over stays where it is).
  void MoveQueueUp();
  // The stand point of that index, or none when the counter has no stands. A queue longer
  // than the stands goes on behind the last one, a stand's length apart.
  engine::Transform* StandPoint(int32_t index);
  // Writes the counter-customer file: the queue in order, then every other customer
  // holding goods it has not paid for (still shopping, a product on its way from the shelf
  // to its hand, or walking to the queue), each with all its unpaid goods, the ones
  // already scanned into a running bill included. A customer whose bill is booked is left
  // out. Called whenever goods change hands, so that a restart brings every unpaid
  // product back exactly once: the shelves no longer hold it, the customer does.
  void SaveCustomersData();
  // The customers SaveCustomersData writes, in its order.
  std::vector<CustomerStateManager*> CustomersWithGoods() const;
  // What the customer would pay for if it paid now, as product kinds.
  std::vector<Product_Type> UnpaidGoods(const CustomerStateManager& customer) const;
  bool HasCustomerAtCounter() const override;
  // Takes a customer out of the queue (it left or was destroyed) without touching the rest.
  void RemoveFromQueue(CustomerStateManager* customer);

  // Called by the first customer when it reaches stand 0: its goods go on the counter,
  // outlined, each to be tapped once to scan it.
  void SubmitProductsOnCounter();

  // --- the counter view, the scanning and the bill (CashOutManagerCounter.cpp) ---
  // The counter's screen (shown while the player works it) and the scanned count on it.
  engine::Ref<engine::Object> counterView;
  engine::Ref<engine::ui::Text> scannedText;
  // Experience for every paid bill.
  static constexpr int kBillExperience = 10;

  void Start() override;
  void Update() override;
  // Steps behind the counter: the view glides from the player's eyes to the counter camera.
  void StartUsingCashOut();
  // Steps away again; ignored until the view has arrived and while a customer pays.
  void LeaveCashOutCounter();
  bool CanLeaveCounter() const;
  bool IsCameraMoving() const { return camMovingIn_; }
  // From a customer's tap on its product (ProductInteractable): into the bill, once.
  void OnProductScan(BaseProduct* product) override;
  // Writes the bill, rounded to cents, into every bill text, with the scanned count.
  void ShowTotalBill();
  engine::Routine ShowHandIcon(engine::Ref<engine::Object> target);
  std::string GetTotalBillString() const;
  void PlayThankYou();
  void TutorialExitButtonStatus(bool statsu);
  void PaymentTutorialStatus(bool status);
  void MoveNextCustomer();
  void CashierArrived(engine::Component* _cashier);
  void CashierLeft();
  // A tap at the counter (screen pixels, y up): what the counter camera sees there is used.
  void TapAtCounter(const engine::Vector2& screenPoint);
  // Where an object shows on the screen through the counter camera (z < 0: behind it).
  engine::Vector3 ScreenPointOf(const engine::Object* target) const;
  int ScannedCount() const { return scannedCount_; }

  // --- the payment (CashOutManagerPayment.cpp) ---
  enum class PaymentKind { None, Cash, Card };
  // The bill panel that is open and waiting for a right payment.
  PaymentKind PaymentOpen() const { return paymentOpen_; }
  // From the last scan until the paid customer has gone: the counter cannot be left.
  bool IsPaymentRunning() const { return paymentRunning_; }
  void ShowCashBillPanel();
  void GiveMoney(int32_t value);
  void InstantitiateCurrency(int32_t currency);
  void AnimateGiveCashText(float fromValue, float toValue);
  void CheckCashTextColor();
  void ReverseLastCash();
  void ResetCashChange();
  void CheckGivenCashBill();
  void ShowCashHands();
  void ShowCardBillPanel();
  void CardInput(const std::string& value);
  void RemoveCardInput();
  void SetCardText();
  void CheckCardInputBill();
  void ShowCardHands();

  // --- a paid bill (CashOutManagerSuccess.cpp) ---
  // One paid bill, for the run report.
  struct CounterPayment {
    int day = 0;
    CashType kind = CashType::Card;
    float bill = 0;
    int32_t changeOwed = 0, changeGiven = 0;
    float extraChange = 0;
  };
  std::vector<CounterPayment> payments;
  // Books the bill and sends the customer home; a second call for the same bill does nothing.
  void OnBillSuccess();
  // Clears the payment data: amounts, texts, the typed amount and the notes on the counter.
  void ResetData();
  int BillsPaid() const { return billsPaid_; }

  // --- the customers saved at the counter (CashOutManagerRestore.cpp) ---
  void InstantiateCustomers();
  BaseProduct* SpawnCustomerProducts(Product_Type _productType);

 private:
  bool useTutorial_ = false;
  // Shows or hides a panel or object the scene may lack; plays a clip of the sound service.
  static void SetShown(const engine::Ref<engine::Object>& object, bool shown);
  static void PlayClip(engine::AudioClipPtr AudioManager::*clip);
  void OnCameraIn();
  void MakeHandOverTappable(CustomerStateManager* customer);
  void OnCameraOut();
  void LeaveCounterNow();
  void SlideLeaveButton(float x, engine::Ease ease);
  engine::Object* CurrencyTemplate(int32_t value, bool& isNote) const;
  void DestroyGivenCash();
  void WrongPayment();
  void BookBill();
  void ThankCustomer();
  engine::Routine BillSuccessRoutine();

  PaymentKind paymentOpen_ = PaymentKind::None;
  bool paymentRunning_ = false;
  bool camMovingIn_ = false;
  bool billSuccessRunning_ = false;
  int scannedCount_ = 0;
  int billsPaid_ = 0;
  // The goods scanned into the running bill, and whose they are, until the bill is booked.
  std::vector<Product_Type> scannedUnpaid_;
  engine::Ref<CustomerStateManager> scannedFor_;
  // The customer whose bill is booked, until it has left the queue.
  engine::Ref<CustomerStateManager> paidCustomer_;
  float pendingExtra_ = 0;
  engine::TweenHandle givenTextTween_;
};

}  // namespace game

#include "checkout/CashCounterInteractable.h"
#include "customers/CustomerStateManager.h"
#include "fixtures/BaseProduct.h"
