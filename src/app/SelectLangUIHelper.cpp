/*
 * Ties a language button to the localisation service and the saved preference. A click sets the
 * language and stores it, while CheckLastLang brings the look in line on enabling and on each
 * change heard. The click subscription lasts from Awake to OnDestroy, the language one only from
 * OnEnable to OnDisable.
 */
#include "app/SelectLangUIHelper.h"

#include "data/PrefKeys.h"
#include "engine/core/Object.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Localization.h"
#include "store/UIManager.h"

namespace game {

void SelectLangUIHelper::Awake() {
  button = GetComponent<engine::ui::Button>();
  buttonImage = GetComponent<engine::ui::Image>();
  if (button)
    clickSub_ = button->onClick.Subscribe([self = engine::Ref<SelectLangUIHelper>(this)] {
      if (self) self->OnClick();
    });
}

void SelectLangUIHelper::OnEnable() {
  languageSub_ = engine::Localization::Shared().onLanguageChanged.Subscribe([self = engine::Ref<SelectLangUIHelper>(this)] {
    if (self) self->CheckLastLang();
  });
  // The language may have changed while the button was disabled and not subscribed.
  CheckLastLang();
}

void SelectLangUIHelper::OnDisable() {
  engine::Localization::Shared().onLanguageChanged.Unsubscribe(languageSub_);
  languageSub_ = 0;
}

void SelectLangUIHelper::OnDestroy() {
  if (button) button->onClick.Unsubscribe(clickSub_);
}

void SelectLangUIHelper::OnClick() {
  // The service raises the change notification itself (and nothing when the language is
  // already current), so the texts are translated once per switch.
  engine::Localization::Shared().SetLanguage(language);
  // If the service did not take the language, neither the preference nor the look changes.
  if (engine::Localization::Shared().currentLanguage() != language) return;
  engine::PlayerPrefs::SetString(PrefKeys::Language, language);
  SetSelectedSprite();
}

void SelectLangUIHelper::SetSelectedSprite() {
  selected_ = true;
  if (UIManager* ui = UIManager::instance) ui->lastSelectedLang = this;
  if (buttonImage) {
    buttonImage->color = onSelectedColor;
    buttonImage->borderColor = onSelectedBorder;
    buttonImage->borderWidth = 6;
  }
  if (flagIcon) flagIcon->sprite = flagSprite;
}

// Leaves flagIcon and lastSelectedLang alone, so a button being deselected cannot undo what the
// chosen one set, whichever is notified first.
void SelectLangUIHelper::SetNotSelected() {
  selected_ = false;
  if (buttonImage) {
    buttonImage->color = notSelectedColor;
    buttonImage->borderWidth = 0;
  }
}

void SelectLangUIHelper::CheckLastLang() {
  if (engine::Localization::Shared().currentLanguage() == language) SetSelectedSprite();
  else SetNotSelected();
}

}  // namespace game
