/*
 * Switches the pages of the store screen and runs the cash machine panel with its rewarded advert.
 * Start puts the main tab row and the three sub-rows on their first entry; after that each
 * selection hides a whole row of pages and shows one. A language change passes from the engine's
 * event through onLanguageUpdate to the reset of the last language choice. The cash machine panel
 * blocks player interaction from ShowAtmPanel until CloseAtmPanel, which the reward path also goes
 * through.
 */
#include "store/UIManager.h"

#include "app/AudioManager.h"
#include "app/SelectLangUIHelper.h"
#include "engine/core/Object.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/MarketManager.h"

namespace game {

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() {
  instance = this;
  // A language switched from anywhere (settings, tests) redraws the store's texts too.
  localizationSub_ = engine::Localization::Shared().onLanguageChanged.Subscribe([this] { onLanguageUpdate.Invoke(); });
}

void UIManager::OnEnable() {
  // Held only while enabled, unlike the relay made in Awake, which lasts until OnDestroy. While
  // disabled, onLanguageUpdate is still raised but the last language choice is not reset.
  languageUpdateSub_ = onLanguageUpdate.Subscribe([this] { ResetLastLangSelected(); });
}

void UIManager::OnDisable() {
  onLanguageUpdate.Unsubscribe(languageUpdateSub_);
  languageUpdateSub_ = 0;
}

void UIManager::OnDestroy() {
  engine::Localization::Shared().onLanguageChanged.Unsubscribe(localizationSub_);
  // A newer manager may have taken the pointer in its own Awake; clearing it then would cut that
  // one off.
  if (instance == this) instance = nullptr;
}

void UIManager::Start() { ResetAllScreensUI(); }

void UIManager::VisitRefs(engine::RefVisitor& v) {
  v(storeParent)(atmPanel)(adsManager)(storeButtonList)(storeScreensList)(mainProductList)(mainButtonList);
  v(animalCategoryBar)(animalList)(animalButtonList)(licenseList)(licenseSubButtonList);
  v(languagePanel)(langBtnList)(lastSelectedLang);
}

void UIManager::ShowStoreUI() {
  if (storeParent) storeParent->SetActive(true);
}

void UIManager::CloseStoreUI() {
  if (storeParent) storeParent->SetActive(false);
}

bool UIManager::IsStoreUIOpen() const { return storeParent && storeParent->activeInHierarchy(); }

void UIManager::OpenStoreFromTop() {
  ShowStoreUI();
  SelectStoreScreen(3);
}

void UIManager::ResetAllScreensUI() {
  SelectStoreScreen(0);
  SelectMainProductScreen(0);
  SelectAnimalScreen(0);
  SelectLicenseScreen(0);
}

// An index outside the lists leaves every page hidden and no button selected, yet it is still
// stored in selectedStore_.
void UIManager::SelectStoreScreen(int index) {
  for (auto& page : storeScreensList)
    if (page) page->SetActive(false);
  const size_t i = static_cast<size_t>(index);
  if (index >= 0 && i < storeScreensList.size() && storeScreensList[i]) storeScreensList[i]->SetActive(true);
  // Buttons and sprites pair up by position: with five buttons and four unselected sprites, the
  // fifth button keeps the sprite it has.
  for (size_t b = 0; b < storeButtonList.size(); ++b)
    if (storeButtonList[b] && b < unSelectedList.size()) storeButtonList[b]->sprite = unSelectedList[b];
  if (index >= 0 && i < storeButtonList.size() && storeButtonList[i] && i < selectedList.size())
    storeButtonList[i]->sprite = selectedList[i];
  selectedStore_ = index;
}

// Works as SelectStoreScreen does, but marks buttons by colour instead of sprite. With three
// entries and index 1, all three pages go off and page 1 comes on; buttons 0 and 2 end in
// unSelectColor, button 1 in selectColor.
void UIManager::SelectSubScreen(std::vector<engine::Ref<engine::Object>>& pages,
                                std::vector<engine::Ref<engine::ui::Graphic>>& buttons, int index) {
  for (auto& page : pages)
    if (page) page->SetActive(false);
  const size_t i = static_cast<size_t>(index);
  if (index >= 0 && i < pages.size() && pages[i]) pages[i]->SetActive(true);
  for (auto& b : buttons)
    if (b) b->color = unSelectColor;
  if (index >= 0 && i < buttons.size() && buttons[i]) buttons[i]->color = selectColor;
}

void UIManager::SelectMainProductScreen(int index) { SelectSubScreen(mainProductList, mainButtonList, index); }
void UIManager::SelectAnimalScreen(int index) { SelectSubScreen(animalList, animalButtonList, index); }
void UIManager::SelectLicenseScreen(int index) { SelectSubScreen(licenseList, licenseSubButtonList, index); }

// Raises the event only; the language itself is not changed here.
void UIManager::ChangeLanguage() { onLanguageUpdate.Invoke(); }

void UIManager::ShowLanguagePanel() {
  if (languagePanel) languagePanel->SetActive(true);
}

// The tutorial's last step waits for this panel to close; the store has no tutorial yet,
// so closing it is all there is to do.
void UIManager::HideLanguagePanel() {
  if (languagePanel) languagePanel->SetActive(false);
}

void UIManager::ResetLastLangSelected() {
  if (lastSelectedLang) lastSelectedLang->SetNotSelected();
}

void UIManager::ShowAtmPanel() {
  if (atmPanel) atmPanel->SetActive(true);
  if (IAdvertising* ads = Advertising()) ads->ShowBigBanner();
  if (auto* handler = InteractionHandler()) handler->canInteract = false;
}

void UIManager::WatchAtmAd() {
  IAdvertising* ads = Advertising();
  if (!ads) {
    engine::Log::Info("ATM advert skipped: no advertising");
    return;
  }
  // The advert completes later, so the callback holds a Ref and tests it rather than using a bare
  // this, which could be gone by then.
  ads->ShowRewardedAd([self = engine::Ref<UIManager>(this)] {
    if (self) self->AtmReward();
  });
}

void UIManager::AtmReward() {
  if (MarketManager* hub = MarketManager::instance) hub->UpdatePlayerCash(50, true);
  // Closing through the common path also hides the banner and gives interaction back to the
  // player.
  CloseAtmPanel();
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->subTaskCompleteClip);
}

void UIManager::CloseAtmPanel() {
  if (atmPanel) atmPanel->SetActive(false);
  if (IAdvertising* ads = Advertising()) ads->HideBigBanner();
  if (auto* handler = InteractionHandler()) handler->canInteract = true;
}

IAdvertising* UIManager::Advertising() {
  // A partner found in the scene is remembered in adsManager, so later calls skip the search. With
  // no world, only a reference already set can be returned.
  return FindPartner(object() ? object()->world() : nullptr, adsManager);
}

PlayerInteractionHanlder* UIManager::InteractionHandler() const {
  MarketManager* hub = MarketManager::instance;
  return hub ? hub->playerInteractionHandler.get() : nullptr;
}

}  // namespace game
