#pragma once
#include <string>
#include <vector>

#include "app/SelectLangUIHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/core/Event.h"
#include "store/StorePartners.h"

namespace engine {
class Object;
}

namespace game {

class PlayerInteractionHanlder;

// The store scene's single screen manager: the ordering screen with its tabs (products,
// animals, furniture, licences) and their sub-pages, the cash machine panel, the language
// panel with its buttons, and the language-change notification that every translated text
// listens to.
//
// Selecting a tab shows its page alone and gives every tab button its unselected picture,
// then the chosen one its selected picture; a sub-page selection colours its buttons the
// same way with unSelectColor and selectColor.
class UIManager : public engine::ComponentT<UIManager> {
 public:
  static UIManager* instance;

  engine::Ref<engine::Object> storeParent;  // the ordering screen
  std::vector<engine::Ref<engine::ui::Image>> storeButtonList;  // the tab buttons' pictures
  std::vector<std::string> selectedList;                        // by tab index
  std::vector<std::string> unSelectedList;
  std::vector<engine::Ref<engine::Object>> storeScreensList;    // the pages, by tab index
  std::vector<engine::Ref<engine::Object>> mainProductList;     // product sub-pages
  std::vector<engine::Ref<engine::ui::Graphic>> mainButtonList;
  engine::Ref<engine::Object> animalCategoryBar;
  std::vector<engine::Ref<engine::Object>> animalList;          // animal sub-pages
  std::vector<engine::Ref<engine::ui::Graphic>> animalButtonList;
  std::vector<engine::Ref<engine::Object>> licenseList;         // licence sub-pages
  std::vector<engine::Ref<engine::ui::Graphic>> licenseSubButtonList;
  engine::Color selectColor{1, 1, 1, 1};
  engine::Color unSelectColor{0, 0, 0, 1};
  engine::Ref<engine::Object> atmPanel;     // the cash machine panel
  engine::Ref<IAdvertising> adsManager;     // found in the scene when not set
  engine::Ref<engine::Object> languagePanel;
  std::vector<engine::Ref<SelectLangUIHelper>> langBtnList;  // the language panel's buttons
  engine::Ref<SelectLangUIHelper> lastSelectedLang;          // the button of the language chosen last

  // Raised when the player picks another language; translated texts redraw themselves.
  engine::Event<> onLanguageUpdate;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void ShowStoreUI();
  void CloseStoreUI();
  void OpenStoreFromTop();
  void ResetAllScreensUI();
  void SelectStoreScreen(int index);
  void SelectMainProductScreen(int index);
  void SelectAnimalScreen(int index);
  void SelectLicenseScreen(int index);
  bool IsStoreUIOpen() const;
  int selectedStoreScreen() const { return selectedStore_; }
  void ChangeLanguage();
  void ShowLanguagePanel();
  void HideLanguagePanel();
  // Gives the button of the language chosen before its plain look again.
  void ResetLastLangSelected();

  // The cash machine: a free top-up of 50 cash for watching a rewarded advert.
  void ShowAtmPanel();
  void WatchAtmAd();
  void AtmReward();
  void CloseAtmPanel();

 private:
  IAdvertising* Advertising();
  PlayerInteractionHanlder* InteractionHandler() const;
  void SelectSubScreen(std::vector<engine::Ref<engine::Object>>& pages,
                       std::vector<engine::Ref<engine::ui::Graphic>>& buttons, int index);
  engine::Event<>::Id localizationSub_ = 0;
  engine::Event<>::Id languageUpdateSub_ = 0;
  int selectedStore_ = 0;
};

}  // namespace game
