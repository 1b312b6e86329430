// The hub's price panel: choosing a product's selling price, paying energy for a price
// above the market price, and confirming it.
#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "player/PlayerServices.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

#include "fixtures/BaseCabinet.h"
#include "store/PricePanelRules.h"
#include "store/StoreAlerts.h"

namespace game {

namespace {

std::string Tr(const char* term) { return engine::Localization::Shared().Get(term); }

std::string Labelled(const char* term, float dollars) {
  return Tr(term) + " : " + HelperStringFloat::GetDollarString(dollars);
}

// The first catalogue record of that type; a product missing from the catalogue is priced
// on a fresh record, which is never saved.
std::shared_ptr<ProductDataSO> CatalogueProduct(Product_Type type) {
  // Empty catalogue entries are skipped. The record is returned by shared pointer, so a price
  // written to it later changes the catalogue's own record and not a copy.
  for (const auto& product : SharedGameData::Instance().catalogue.productDataList)
    if (product && product->productType == type) return product;
  return std::make_shared<ProductDataSO>();
}

}  // namespace

bool MarketManager::IsPricePanelOpen() const { return pricePanel && pricePanel->activeSelf(); }

// Stops the player's interaction until ClosePricePanel gives it back. The cabinet and the type are
// remembered for PricePlatePanelOk, which needs them to know whose items to reprice.
void MarketManager::OpenPricePanelForProduct(Product_Type type, float currentPrice, engine::Component* cabinet) {
  if (playerInteractionHandler) playerInteractionHandler->canInteract = false;
  pricePlateCabinet = cabinet;
  pricePlateProductType = type;
  if (priceRectangle) priceRectangle->SetActive(false);

  so = CatalogueProduct(type);

  if (pricePanel) pricePanel->SetActive(true);
  if (productIcon) productIcon->sprite = so->sprite.name;
  if (productName) productName->text = so->productName;
  // The range goes in before the value, so that currentPrice is set on this product's scale and
  // not on that of the product shown before.
  if (priceSlider) {
    priceSlider->SetMinValue(so->minPrice);
    priceSlider->SetMaxValue(so->maxPrice);
  }
  if (marketPriceText) marketPriceText->text = Labelled("PricePanel.MarketText", so->marketPrice);
  if (priceSlider) priceSlider->SetValueWithoutNotify(currentPrice);
  // The value was set without notification, so the texts and reqPriceBoost have to be refreshed by
  // hand.
  UpdateValues();
  if (pricePanelhand) pricePanelhand->SetActive(PlayerServices::TutorialAtStep("SetPrice"));
  if (IAdvertising* ads = Advertising()) ads->ShowBigBanner();
}

// Besides the texts this works out reqPriceBoost, the energy that PricePlatePanelOk checks and
// charges. It must therefore run after each change of the slider, or the player would pay for an
// earlier price. Without a slider the record's own price and maximum stand in.
void MarketManager::UpdateValues() {
  if (!so) return;
  const float p = priceSlider ? priceSlider->value() : so->userSetPrice;
  const float sliderMax = priceSlider ? priceSlider->maxValue() : so->maxPrice;
  if (costPriceText) costPriceText->text = Labelled("PricePanel.CostText", so->costPrice);
  if (currentPriceText) currentPriceText->text = Labelled("PricePanel.PriceText", p);
  if (profitText) profitText->text = PricePanelRules::ProfitText(Tr("PricePanel.ProfitText"), p, so->costPrice);
  reqPriceBoost = PricePanelRules::RequiredBoost(p, so->marketPrice, sliderMax, so->maxPriceBoostAmount,
                                                 so->playerUsedBoostAmount);
  if (reqBoostForPriceText) reqBoostForPriceText->text = HelperStringFloat::GetNormalString(reqPriceBoost);
}

void MarketManager::OnPricePlateSliderChange() {
  UpdateValues();
  if (pricePanelhand) pricePanelhand->SetActive(false);
}

// Steps the price by a signed amount. UpdateValues reads the slider again, so the texts follow the
// value it really took.
void MarketManager::UpdateSliderValue(float amount) {
  if (priceSlider) priceSlider->SetValue(priceSlider->value() + amount);
  UpdateValues();
}

// Confirms the price in a fixed order: check the energy, charge it, write the record, save it,
// reprice the shelf, close. A refusal returns before the record is touched and leaves the panel
// open, so the player can pick a lower price.
void MarketManager::PricePlatePanelOk() {
  if (pricePlateProductType == Product_Type::None || !so) {
    ClosePricePanel();
    return;
  }
  // Energy equal to the need is enough: with 5 energy a boost of 5 goes through and leaves 0,
  // while a boost of 6 is refused.
  if (playerEnergy < reqPriceBoost) {
    ShowAlertMessage(StoreAlerts::kNeedEnergy, StoreAlerts::kRefusal);
    if (priceRectangle) priceRectangle->SetActive(true);
    ShowCartLowEnergyPanel();
    return;
  }
  UpdatePlayerEnergy(-reqPriceBoost, true);
  // The paid boost is added to the record, and RequiredBoost takes that total into account the
  // next time.
  so->playerUsedBoostAmount += reqPriceBoost;

  const float slider = priceSlider ? priceSlider->value() : so->userSetPrice;
  // The converted value P, not the raw slider value, goes to the slider, the record and the shelf,
  // so that the three agree.
  const float P = HelperStringFloat::ConvertFloatUp2PointValue(slider);
  if (priceSlider) priceSlider->SetValueWithoutNotify(P);
  so->userSetPrice = P;
  // Only prices at or above the market price are remembered here: with a market price of 10,
  // confirming 9.50 leaves the old playerPriceSliderValue and confirming 10 replaces it.
  if (P >= so->marketPrice) so->playerPriceSliderValue = P;
  so->priceUpdatedByUser = true;

  SaveConfirmedPrice();
  // The items of the piece whose plate was used take the new price at once.
  if (auto* cabinet = dynamic_cast<BaseCabinet*>(pricePlateCabinet.get()); cabinet && cabinet->furnitureManager)
    cabinet->furnitureManager->UpdateCabinetPrices(pricePlateProductType, P, true);
  if (PlayerServices::TutorialAtStep("SetPrice")) PlayerServices::CompleteTutorialStep(1, 0);
  ClosePricePanel();
}

// An unnamed product keeps its new price in memory only. The warning flag belongs to the hub, so
// it is logged once and not once per product.
void MarketManager::SaveConfirmedPrice() {
  // A record without a name would be written to a file named ".json".
  if (so->productName.empty()) {
    if (!unnamedProductLogged_) engine::Log::Warning("price not saved: the product has no name");
    unnamedProductLogged_ = true;
    return;
  }
  saveWriter.SaveProductData(*so, true);
}

// Used for confirming and for leaving alike, so it must undo all that opening did. Setting the
// type to None turns a late confirm into a plain close; PricePlatePanelOk calls this last because
// it still needs the type and the cabinet.
void MarketManager::ClosePricePanel() {
  if (pricePanel) pricePanel->SetActive(false);
  if (priceRectangle) priceRectangle->SetActive(false);
  if (pricePanelhand) pricePanelhand->SetActive(false);
  if (playerInteractionHandler) playerInteractionHandler->canInteract = true;
  pricePlateProductType = Product_Type::None;
  pricePlateCabinet = nullptr;
  if (IAdvertising* ads = Advertising()) ads->HideBigBanner();
}

}  // namespace game
