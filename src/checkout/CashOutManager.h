#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "data/CounterCustomerDataSO.h"
#include "data/CurrencyData.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/StorePartners.h"

namespace game {

class BaseProduct;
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
// The counter view, the scanning and the payment are the rest of the counter.
class CashOutManager : public engine::ComponentT<CashOutManager>, public ICounterQueue {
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
  // The counter's CashCounterInteractable.
  engine::Ref<engine::Component> cashCounterInteractable;
  std::vector<engine::Ref<CustomerStateManager>> _customerPrefabList;
  engine::Ref<engine::Object> simplePaymentPanel, cardPaymentPanel, cashPaymentPanel;
  std::vector<engine::Ref<engine::ui::Text>> totalBillTextList;
  engine::Ref<engine::ui::Text> recievedText, changeCashText, givenChangeText;
  float totalBillAmount = 0;
  float recievedAmount = 0;
  int32_t changeAmount = 0, givenChangeAmount = 0;
  engine::Ref<engine::Transform> parentCash, instantiatePoint, billMovePoint, coinMovePoint;
  engine::Ref<engine::Object> oneCentCoin, fiveCentCoin, tenCentCoin, twentyFiveCentCoin, fiftyCentCoin,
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
  // The stand point of that index (the last one for an index past the end), or none.
  engine::Transform* StandPoint(int32_t index) const;
  // Writes the queue, in order, to the counter-customer file.
  void SaveCustomersData();
  bool HasCustomerAtCounter() const override;
  // Takes a customer out of the queue (it left or was destroyed) without touching the rest.
  void RemoveFromQueue(CustomerStateManager* customer);

  // Called by the first customer when it reaches stand 0: its goods go on the counter.
  // The scanning comes with the rest of the counter; until then the goods stay with it.
  void SubmitProductsOnCounter();

 private:
  bool useTutorial_ = false;
};

}  // namespace game

#include "customers/CustomerStateManager.h"
#include "fixtures/BaseProduct.h"
