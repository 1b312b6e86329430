#pragma once
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "data/DeliveryBoxDataSO.h"
#include "delivery/DeliveryBuilder.h"
#include "delivery/IOrderingStore.h"
#include "data/LicenseType.h"
#include "data/ProductDataSO.h"
#include "data/Product_Type.h"
#include "data/SaveDataWriter.h"
#include "data/DuringGameData.h"
#include "data/StoreGlobalDataSO.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fixtures/CabinetInteractable.h"
#include "player/Inventory.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/CartHandler.h"
#include "store/GameClockHandler.h"
#include "store/ShopSignInteractable.h"
#include "store/StoreHandler.h"
#include "store/StorePartners.h"

namespace game {

class CashOutManager;

// The store hub: the single instance every part of the store reaches. It owns the wallet
// (cash and energy) with its counting displays and fly-in texts, writes the balances
// through to the store-wide record, posts alerts, drives the objective and box-content
// panels, and offers the spending operations of licences, expansions, the cashier and
// delivery skips, and the advert top-ups. It also holds the ordering computer's cart and
// buys it (MarketManagerCart.cpp).
class MarketManager : public engine::ComponentT<MarketManager> {
 public:
  static MarketManager* instance;

  // --- wallet ---
  float playerCash = 0;
  int playerEnergy = 0;
  engine::Ref<engine::ui::Text> coinsText;
  engine::Ref<engine::ui::Text> energyText;
  engine::Ref<engine::ui::Text> coinsAnimText;
  engine::Ref<engine::Transform> CoinsAnimTexStartPos;
  engine::Ref<engine::Transform> CoinsAnimTexEndtPos;
  engine::Ref<engine::ui::Text> energyAnimText;
  engine::Ref<engine::Transform> energyAnimTexStartPos;
  engine::Ref<engine::Transform> energyAnimTexEndPos;
  float animTextMoveTime = 1.35f;
  float animTextScaleTime = 0.35f;
  float animTextScale = 1.0f;
  engine::Ease animTextMoveEase = engine::Ease::OutQuad;
  engine::Ease animTextScaleEase = engine::Ease::OutBounce;

  // --- alert banner ---
  engine::Ref<engine::Object> alertMessage;
  engine::Ref<engine::ui::Text> alertMessageText;
  float alertMoveTime = 0.5f;
  float alertWaitTime = 1.0f;

  // --- top-up panels ---
  engine::Ref<engine::Object> cartLowCashPanel;
  engine::Ref<engine::Object> cartLowEnergyPanel;
  bool isLowCashCartPanelShown = false;

  // --- objective panel ---
  engine::Ref<engine::Object> objectivePanel;
  engine::Ref<engine::Object> objectivePanelTick;
  engine::Ref<engine::ui::RectTransform> objectiveRect;
  float objMoveSpeed = 0.5f;
  engine::Vector3 objPanelStartLocalPos{0, 0, 0};  // tucked away
  engine::Vector3 objPanelEndLocalPos{0, 0, 0};    // shown
  engine::Ref<engine::ui::Text> objectiveHeader;
  engine::Ref<engine::ui::Text> objectiveDescriptionText;

  // --- box-content panel ---
  engine::Ref<engine::Object> dBoxContentPanel;
  engine::Ref<engine::ui::Image> dBoxContentImage;
  engine::Ref<engine::ui::Text> dBoxContentName;
  engine::Ref<engine::ui::Text> dBoxContentCount;

  engine::Ref<engine::Object> cashierServicePurchasedPanel;

  // --- pause ---
  engine::Ref<engine::Object> pausePanel;
  std::shared_ptr<DuringGameData> duringGameData;  // the hand-over to the menu
  engine::Ref<engine::ui::Image> blackCoverPanel;  // faded out once the store is ready

  int currentDay = 0;
  bool ifDoingTask = false;  // a purchase has just completed an objective

  // --- the ordering computer's cart ---
  std::vector<engine::Ref<CartHandler>> cartList;  // rows in the order they were added
  float totalBillAmount = 0;
  float discountBillAmount = 0;  // whole dollars
  engine::Ref<engine::ui::Text> discountBillText;
  engine::Ref<engine::ui::Text> beforeDiscountText;
  std::vector<engine::Ref<engine::ui::Text>> totalBillTextList;
  engine::Ref<engine::ui::Button> discountButton;
  engine::Ref<engine::Object> cartItemPrefab;       // the row template
  engine::Ref<engine::Transform> cartPrefabParent;  // the cart view
  engine::Ref<DeliveryBuilder> deliveryBuilder;
  engine::Ref<IOrderingStore> orderingStore;        // found in the scene when not set

  // The day's spending on orders, for the day summary.
  float supplyCostValue = 0;

  // --- the business day: its tallies (not saved) and its screens ---
  engine::Ref<GameClockHandler> gameClockHandler;
  engine::Ref<ShopSignInteractable> shopSignInteractable;
  int satisfiedCustomer = 0;   // customers whose payment completed
  float incomeValue = 0;       // takings
  float otherCostValue = 0;    // extra change handed out at the counter
  float totalProfitValue = 0;
  engine::Ref<engine::ui::Text> currentDayHeader;
  engine::Ref<engine::ui::Text> currentDayText;
  engine::Ref<engine::Object> dayEndPanel;
  engine::Ref<engine::ui::Text> satisfiedCustomertext;
  engine::Ref<engine::ui::Text> incomeText;
  engine::Ref<engine::ui::Text> supplyText;
  engine::Ref<engine::ui::Text> otherCostText;
  engine::Ref<engine::ui::Text> totalProfitText;
  engine::Ref<engine::ui::Text> playerBalanceText;
  engine::Ref<engine::Object> dayEndButton;
  engine::Ref<engine::Object> changeModePanel;
  float bgVolume = 1;  // the music's volume when the day ended

  // --- the price panel ---
  engine::Ref<engine::Object> pricePanel;
  engine::Ref<engine::Object> priceRectangle;  // warning frame: not enough energy
  engine::Ref<engine::Object> pricePanelhand;  // the tutorial's pointing hand
  engine::Ref<engine::ui::Image> productIcon;
  engine::Ref<engine::ui::Slider> priceSlider;
  engine::Ref<engine::ui::Text> productName;
  engine::Ref<engine::ui::Text> costPriceText;
  engine::Ref<engine::ui::Text> currentPriceText;
  engine::Ref<engine::ui::Text> marketPriceText;
  engine::Ref<engine::ui::Text> reqBoostForPriceText;
  engine::Ref<engine::ui::Text> profitText;
  // The product being priced, kept by its type (a customer may take the very item whose
  // plate was used while the panel is open) together with the cabinet it is on.
  Product_Type pricePlateProductType = Product_Type::None;
  engine::Ref<engine::Component> pricePlateCabinet;
  std::shared_ptr<ProductDataSO> so;
  int reqPriceBoost = 0;

  // --- the player and the partners of the spending operations ---
  engine::Ref<PlayerInteractionHanlder> playerInteractionHandler;
  engine::Ref<Inventory> playerInventory;
  engine::Ref<IAdvertising> adsManager;
  engine::Ref<ILicensePurchase> licenseHandler;
  engine::Ref<IExpansionStage> expansionHandler;
  engine::Ref<ICashierHiring> cashierSystem;
  engine::Ref<IDeliverySkip> deliveryHandler;
  engine::Ref<IObjectiveProgress> objectiveManager;
  engine::Ref<IChallengeProgress> challengeSystem;
  engine::Ref<ICustomerSpawner> customerSpawner;
  engine::Ref<ICounterQueue> cashOutCounter;
  // The counter (a CashOutManager) the player works while behind it, which the counter's
  // buttons reach; CurrentCashOutCounter() gives it as one.
  engine::Ref<engine::Component> currentCashOutCounter;
  // The store's record keeper (found in the scene when not set) and the cabinet the place
  // button fills (the one aimed at with a box in the hands).
  engine::Ref<StoreHandler> petStore;
  engine::Ref<CabinetInteractable> cabinetInteractable;
  // The furniture piece the player has lifted, or none (MarketManagerPlacement.cpp).
  engine::Ref<FurnitureManager> furnitureInteract;

  // The store-wide record the balances are written through to.
  std::shared_ptr<StoreGlobalDataSO> storeGlobalData;
  SaveDataWriter saveWriter;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ConnectPlayer();
  void VisitRefs(engine::RefVisitor& v) override;

  // --- start of the store scene ---
  void SetValuesData();
  void SetUIData();

  // --- balances ---
  void UpdatePlayerCash(float coins, bool saveData);
  void UpdatePlayerEnergy(int boost, bool saveData);
  float GetCurrentCoinsAmount() const { return playerCash; }
  int GetCurrentBoostAmount() const { return playerEnergy; }
  void HardSetCoins(int value);
  void AnimateCashTextAnim(float coins);
  void AnimateEnergyTextAnim(int energyValue);

  // --- messages ---
  // `alertText` is a localisation term (translated here) or, when no such term exists, a
  // text shown as it is.
  void ShowAlertMessage(const std::string& alertText, const engine::Color& alertColor);
  void HideAlertMessage();
  void ShowObjectivePanel(const std::string& headerText, const std::string& objectiveText, bool animate);
  // The same from terms: the panel follows a language change while it shows them.
  void ShowObjectiveTerms(const std::string& headerTerm, const std::string& objectiveTerm, bool animate);
  void ShowHiddenObjectivePanel(const std::string& headerText, const std::string& objectiveText);
  void HideObjectivePanel();
  engine::Routine HideTickRotuine();
  void SetDBoxContent(const std::string& sprite, const std::string& name, int count);
  void DBoXContentStatus(bool status);

  // --- top-ups and panels (bound to buttons) ---
  void ShowCartLowCashPanel();
  void HideCartLowCashPanel();
  void ShowCartGetCashRewardAd();
  void CashRewardCartPanelAd();
  void ShowCartLowEnergyPanel();
  void HideCartLowEnergyPanel();
  void ShowCartGetEnergyRewardAd();
  void EnergyRewardCartPanelAd();
  void WatchAdForCash();
  void CashAdReward();
  void WatchAdForEnergy();
  void EnergyRewad();

  // --- spending operations for other parts of the store ---
  bool BuyLicense(LicenseType licenseType, int price);
  void BuyExpansion(int index, float price);
  void PurchaseCashierService();
  void OnHireClick();
  void SkipDeliveryTimeWithBoost();
  void WatchAdForSkipDelivery();
  void SkipDeliveryReward();

  // --- pause and leaving (bound to the pause button and the pause panel) ---
  // Shows the pause panel, holds the music and stops game time.
  void OnClickPause();
  // Hides the pause panel, game time runs again, music on.
  void OnClickResume();
  // Marks the hand-over as coming from the store and reports leaving it (once); the scene
  // change itself is the scene flow's.
  void OnClickHome();
  // Hides the pause panel; the reload itself is the scene flow's.
  void OnClickRestart();
  // --- the ordering computer and its cart ---
  void OnClickOpenStore();
  void OnClickCloseStore();
  void AddProductToList(std::shared_ptr<DeliveryBoxDataSO> deliverBoxSO);
  void UpdateTotalBillText();
  void OnClickClearCart();
  void RemoveDeliveryReqListProduct(int index);
  // Takes a row out of the cart by its identity; a row no longer in the cart changes nothing.
  void RemoveCartRow(CartHandler* row);
  void OnClickBuyCart();
  void WatchAdForCartDiscount();
  void DiscountReward();
  void SubmitDeliveryRequest(const std::vector<std::shared_ptr<DeliveryBoxDataSO>>& newDeliveryRequest);
  void RemoveAllEmptyBoxes();
  IOrderingStore* OrderingStore();
  DeliveryBuilder* Builder();

  // --- the business day ---
  void OnDayEnded();
  void DayEndButtonStatus(bool status);
  void OnClickDayEnd();
  void OnClickStartNewDay();
  void UpdateDayTextHeader();
  void CheckTutorial();
  void OpenChangeModePanel();
  void CloseChangeModePanel();
  // A customer stands at the checkout counter.
  bool CustomerAtCounter();
  // Customers are still in the shop (walking in, shopping, queueing or leaving).
  bool CustomersInShop();
  // The summary's profit: green for a gain (or none), red with a minus for a loss.
  static std::string TotalProfitText(float profit);

  // --- the counter's buttons, forwarded to the counter being worked (MarketManagerCounter.cpp) ---
  void OnLeaveCashOutClick();
  void OnCashOkClick();
  void OnReverseCash();
  void OnResetCashClick();
  void GiveMoney(int value);  // a note or coin, in cents
  void OnCardInputValue(const std::string& input);
  void OnCardRemoveInput();
  void OnCardEnterClick();
  void OnTapCashCounter() {}
  CashOutManager* CurrentCashOutCounter() const;

  // --- the price panel ---
  // Opens the panel for a product whose items sell at `currentPrice`, on `cabinet` (kept to
  // re-price the cabinets of its furniture piece on confirming).
  void OpenPricePanelForProduct(Product_Type type, float currentPrice, engine::Component* cabinet);
  void UpdateValues();
  void OnPricePlateSliderChange();
  void UpdateSliderValue(float amount);
  void PricePlatePanelOk();
  bool IsPricePanelOpen() const;

  // --- the carry mode's place and turn buttons (MarketManagerPlacement.cpp) ---
  // One item into the aimed cabinet; then the lifted piece down, where it may stand.
  void PlaceInteractableProduct();
  void RoateLeftFurniture();
  void RoateRightFurniture();
  // The player's place and turn buttons call the three above.
  void ConnectPlacementButtons();

  // The touch controls on (reset first) or off, as cabinets and the camera turns want.
  void PlayerInputStatus(bool status);

  // The partners, found in the scene when not set; null when the scene has none.
  IAdvertising* Advertising();
  ICashierHiring* CashierSystem();
  IDeliverySkip* DeliveryHandler();
  ICustomerSpawner* CustomerSpawner();

 private:
  engine::Routine StartRoutine();
  void ShowCash(float value);
  void ShowEnergy(float value);
  void PlayFlyIn(engine::ui::Text* text, engine::Transform* start, engine::Transform* end,
                 engine::TweenHandle& handle);
  void SaveStoreData();
  bool CanDeliverCart();
  void BookPurchase(float price);
  void CheckObjectivesAfterPurchase(bool hasFurniture);
  void ReportChallenge(HubChallenge type, int amount);
  bool CompleteObjectiveIf(HubObjectiveTask task);
  // Runs `reward` after a rewarded advert, when an advertising component exists.
  void ShowRewarded(void (MarketManager::*reward)(), const char* what);
  void CloseOrderingComputer();
  void ShowDayObjective(const char* messageTerm);
  // The objective's texts in the language just chosen, when the panel shows terms.
  void TranslateObjectivePanel();
  void SlideObjectivePanel(std::function<std::pair<std::string, std::string>()> texts, bool noText, bool animate);
  void FadeMusic(float to);
  void ClosePricePanel();
  void SaveConfirmedPrice();

  engine::World* world() const;

  engine::TweenHandle cashFlyIn_, energyFlyIn_, musicFade_;
  bool homeReported_ = false;
  engine::Event<>::Id languageSub_ = 0;
  std::pair<std::string, std::string> objectiveTerms_;  // header and text terms, when shown from terms
  bool unnamedProductLogged_ = false;
};

}  // namespace game
