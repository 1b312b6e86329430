// The ordering computer's cart on the store hub: adding lines, the bill texts, clearing,
// buying (at full price or at the advert's discount) and discarding the empty boxes.
#include <algorithm>
#include <cmath>

#include "app/AudioManager.h"
#include "data/SharedGameData.h"
#include "delivery/DeliveryBuilder.h"
#include "delivery/IOrderingStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/CartHandler.h"
#include "store/CartLine.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"
#include "store/UIManager.h"

namespace game {

namespace {

// Keeps the cart as a list of row objects, each holding a box order whose cost feeds the bill
// texts, which are recomputed when rows are added, removed or cleared. Buying runs in a fixed
// order: the cash check, the delivery check, booking the money, the objectives, the hand-over to
// the delivery builder, then clearing the cart. The advert discount takes the same path after
// replacing the bill amount. Discarding empty boxes costs energy instead of cash and closes the
// ordering screen once boxes have gone.
constexpr int kDiscardEnergy = 10;
constexpr float kDiscountPercent = 20;
constexpr float kObjectiveWait = 2;

void PlayBuySound() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->buySoundclip);
}

}  // namespace

IOrderingStore* MarketManager::OrderingStore() { return FindPartner(world(), orderingStore); }

DeliveryBuilder* MarketManager::Builder() { return FindPartner(world(), deliveryBuilder); }

// --- opening and closing ---

void MarketManager::OnClickOpenStore() {
  if (playerInteractionHandler) playerInteractionHandler->canInteract = false;
  UpdateTotalBillText();
  if (UIManager* ui = UIManager::instance) ui->ShowStoreUI();
}

// Closing drops whatever is in the cart, so an unfinished order does not survive until the next
// opening.
void MarketManager::OnClickCloseStore() {
  if (UIManager* ui = UIManager::instance) ui->CloseStoreUI();
  if (playerInteractionHandler) playerInteractionHandler->canInteract = true;
  OnClickClearCart();
}

// --- the cart ---

void MarketManager::AddProductToList(std::shared_ptr<DeliveryBoxDataSO> deliverBoxSO) {
  if (!deliverBoxSO) return;
  // Rows are matched by kind, not by pointer, so a second order object for the same kind joins the
  // existing row instead of opening another.
  const auto same = std::find_if(cartList.begin(), cartList.end(), [&](const engine::Ref<CartHandler>& row) {
    return row && row->dBoxSO && CartLine::SameKind(*row->dBoxSO, *deliverBoxSO);
  });
  if (same != cartList.end()) {
    // One more box of a kind already in the cart, whatever the card's counter says.
    (*same)->dBoxSO->boxCount += 1;
    (*same)->SetUIData();
  } else if (cartItemPrefab && cartPrefabParent) {
    engine::Object* copy = world()->Instantiate(cartItemPrefab.get(), cartPrefabParent.get());
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<CartHandler>()) {
      cartList.push_back(row);
      row->InitializeCartItem(std::move(deliverBoxSO));
    }
  } else {
    engine::Log::Warning("cart line dropped: the cart has no row template");
  }
  if (discountButton) discountButton->interactable = true;
  UpdateTotalBillText();
}

void MarketManager::UpdateTotalBillText() {
  // Summed in double so that float rounding does not build up from row to row; only the final
  // total is narrowed to float.
  double total = 0;
  for (const auto& row : cartList)
    if (row && row->dBoxSO) total += row->dBoxSO->totalCostAmount;
  totalBillAmount = HelperStringFloat::ConvertFloatUp2PointValue(static_cast<float>(total));
  const double bill = totalBillAmount;
  // The discounted bill is rounded down to whole dollars: 49.99 less 20 percent is 39.992, which
  // gives 39.
  discountBillAmount = static_cast<float>(std::floor(bill - bill * kDiscountPercent / 100));
  if (discountBillText) discountBillText->text = HelperStringFloat::Prefixed("$", HelperStringFloat::GetGeneralString(discountBillAmount));
  if (beforeDiscountText) beforeDiscountText->text =
        HelperStringFloat::Prefixed("$", std::to_string(static_cast<long long>(std::floor(bill))));
  for (const auto& text : totalBillTextList)
    if (text) text->text = HelperStringFloat::GetDollarString(totalBillAmount);
}

void MarketManager::OnClickClearCart() {
  // The row objects are destroyed while the list still refers to them; clearing the list alone
  // would leave them standing in the cart view.
  for (const auto& row : cartList)
    if (row) world()->Destroy(row->object());
  cartList.clear();
  totalBillAmount = 0;
  discountBillAmount = 0;
  if (discountButton) discountButton->interactable = false;
  UpdateTotalBillText();
}

// Takes only the list entry out and does not destroy the row's object. Later rows move down by
// one, so an index kept from before the call may mean another row.
void MarketManager::RemoveDeliveryReqListProduct(int index) {
  if (index < 0 || index >= static_cast<int>(cartList.size())) {
    engine::Log::Warning("cart row " + std::to_string(index) + " is not in the cart");
    return;
  }
  cartList.erase(cartList.begin() + index);
  UpdateTotalBillText();
}

// Looks up the row's present index at the moment of removal: after the first of three rows goes,
// the third sits at index 1.
void MarketManager::RemoveCartRow(CartHandler* row) {
  const auto it = std::find_if(cartList.begin(), cartList.end(),
                               [row](const engine::Ref<CartHandler>& r) { return r.get() == row; });
  if (it == cartList.end()) return;
  RemoveDeliveryReqListProduct(static_cast<int>(it - cartList.begin()));
}

// --- buying ---

bool MarketManager::CanDeliverCart() {
  DeliveryBuilder* builder = Builder();
  IOrderingStore* store = OrderingStore();
  // Once this is false the loop's test stops before it reaches the store pointer, so a missing
  // store is never dereferenced.
  bool deliverable = builder && store;
  for (const auto& row : cartList)
    if (deliverable && row && row->dBoxSO && !store->HasBoxTemplate(*row->dBoxSO)) deliverable = false;
  if (!deliverable) {
    // Taking the money for boxes that can never come would lose it: the whole order waits.
    engine::Log::Warning("cart not bought: a line has no delivery box");
    ShowAlertMessage(StoreAlerts::kCannotDeliver, StoreAlerts::kRefusal);
  }
  return deliverable;
}

void MarketManager::OnClickBuyCart() {
  if (cartList.empty()) {
    ShowAlertMessage(StoreAlerts::kEmptyCart, StoreAlerts::kRefusal);
    return;
  }
  // The cents are not charged.
  const float price = std::floor(totalBillAmount);
  // The check uses the same rounded price that is charged, so a bill of 49.99 can be paid with
  // exactly 49.
  if (playerCash < price) {
    if (!isLowCashCartPanelShown) ShowCartLowCashPanel();
    else ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
    return;
  }
  // Must come before the booking. It also proves that a delivery builder exists, which the
  // unchecked Builder() call further down relies on.
  if (!CanDeliverCart()) return;
  BookPurchase(price);

  // The orders are gathered here as shared pointers, which keep them alive for the delivery
  // builder independently of the rows. The box counts are taken now too, because the challenges
  // are reported after the cart has been cleared.
  std::vector<std::shared_ptr<DeliveryBoxDataSO>> lines;
  int productBoxes = 0, furnitureBoxes = 0;
  for (const auto& row : cartList) {
    if (!row || !row->dBoxSO) continue;
    lines.push_back(row->dBoxSO);
    (row->dBoxSO->furnitureData ? furnitureBoxes : productBoxes) += row->dBoxSO->boxCount;
  }
  CheckObjectivesAfterPurchase(furnitureBoxes > 0);
  Builder()->MakeDelliveryBoxes(lines);
  OnClickClearCart();
  ReportChallenge(HubChallenge::BuyProductBox, productBoxes);
  ReportChallenge(HubChallenge::BuyFurnitureBox, furnitureBoxes);
}

// The spending is booked exactly while the charge is the whole dollars.
void MarketManager::BookPurchase(float price) {
  // For a bill of 49.99 both spending totals grow by 49.99 while the wallet loses 49. The price is
  // negated because UpdatePlayerCash takes a change, not a new balance.
  supplyCostValue += totalBillAmount;
  if (storeGlobalData) storeGlobalData->totalSpentCash += totalBillAmount;
  ShowAlertMessage(StoreAlerts::kItemsBought, StoreAlerts::kSuccess);
  UpdatePlayerCash(-price, true);
  PlayBuySound();
}

void MarketManager::CheckObjectivesAfterPurchase(bool hasFurniture) {
  IObjectiveProgress* objectives = FindPartner(world(), objectiveManager);
  if (hasFurniture && objectives && objectives->IsCurrentTask(HubObjectiveTask::BuyFurniture)) {
    ifDoingTask = true;
    objectives->CompleteObjective();
  }
  IOrderingStore* store = OrderingStore();
  // A purchase that has just completed an objective does not start another one. The flag is used
  // up here, so the next purchase with the store open can start the routine when the racks hold no
  // products.
  if (ifDoingTask || !store || !store->IsStoreOpen()) {
    ifDoingTask = false;
  } else if (store->TotalProductsInAllRacks() <= 0 && objectives) {
    objectives->StartObjectiveRoutine(kObjectiveWait);
  }
}

void MarketManager::WatchAdForCartDiscount() {
  // Checked before the advert, so the player does not watch one for an order that would then be
  // refused for lack of cash.
  if (playerCash < discountBillAmount) {
    ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
    return;
  }
  ShowRewarded(&MarketManager::DiscountReward, "cart discount advert");
}

void MarketManager::DiscountReward() {
  // The bill is already in whole dollars, so the rounding in OnClickBuyCart leaves it unchanged,
  // and the spending totals book the discounted amount. Calling UpdateTotalBillText between these
  // two steps would bring the full price back.
  totalBillAmount = discountBillAmount;
  OnClickBuyCart();
}

// Hands the boxes straight to the builder: no cash is taken and the cart is left as it is.
void MarketManager::SubmitDeliveryRequest(const std::vector<std::shared_ptr<DeliveryBoxDataSO>>& newDeliveryRequest) {
  if (DeliveryBuilder* builder = Builder()) builder->MakeDelliveryBoxes(newDeliveryRequest);
  else engine::Log::Warning("delivery request lost: no delivery builder");
}

// --- discarding the empty boxes ---

void MarketManager::RemoveAllEmptyBoxes() {
  if (playerEnergy < kDiscardEnergy) {
    ShowAlertMessage(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    ShowCartLowEnergyPanel();
    return;
  }
  UpdatePlayerEnergy(-kDiscardEnergy, true);
  IOrderingStore* store = OrderingStore();
  auto& record = *SharedGameData::Instance().deliveredBoxes;
  // The box in the player's hands stays: discarding it would leave the hands holding
  // nothing that exists.
  const engine::Object* carried = playerInventory ? playerInventory->_currentBox.get() : nullptr;
  // Boxes are collected first and discarded later, so the store's list of empty boxes is not
  // changed while it is being walked.
  std::vector<engine::Object*> marked;
  if (store) {
    const auto& list = record.deliveredBoxesList;
    for (const auto& [box, id] : store->EmptyDeliveryBoxes()) {
      if (box == carried) continue;
      // Only boxes whose id is in the delivery record are discarded. The id is captured through an
      // initialiser because C++17 does not let a lambda capture a structured binding directly.
      const bool recorded =
          std::any_of(list.begin(), list.end(), [&id = id](const DeliverdBox& b) { return b.UniqueId == id; });
      if (recorded) marked.push_back(box);
    }
  }
  if (marked.empty()) {
    ShowAlertMessage(StoreAlerts::kNoEmptyBoxTerm, StoreAlerts::kNoEmptyBox);
    return;
  }
  // "{0} {1}": the number of boxes, then the translated words.
  ShowAlertMessage(engine::Localization::Shared().FormatPattern(
                       "{0} {1}", {static_cast<int>(marked.size()), engine::TextArg::Term(StoreAlerts::kEmptyBoxDiscarded)}),
                   StoreAlerts::kSuccess);
  for (engine::Object* box : marked) store->DiscardDeliveryBox(box);
  // Saved once, after the last box is discarded, rather than once per box.
  saveWriter.SaveDeliveredBoxesData(record, true);
  OnClickCloseStore();
}

}  // namespace game
