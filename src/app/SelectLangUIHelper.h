#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// One button of the language panel. A click switches the localisation service to the
// button's language and keeps the choice for the next start; every translated text on screen (labels, the day header, panels that
// are open) redraws itself from the service's change notification, which the store's
// screen manager passes on as its onLanguageUpdate.
//
// While shown, the button looks selected exactly when its language is the current one, so
// the previously chosen button goes back to its plain look by itself. In the store the
// selected button is also the screen manager's lastSelectedLang, which it resets when the
// language changes.
class SelectLangUIHelper : public engine::ComponentT<SelectLangUIHelper> {
 public:
  std::string language;    // the code the button switches to ("en", "de", "fr")
  std::string flagSprite;  // the language's flag
  engine::Color notSelectedColor{1, 1, 1, 1};
  engine::Color onSelectedColor{1, 1, 1, 1};
  engine::Color onSelectedBorder{0.96f, 0.56f, 0.22f, 1};
  engine::Ref<engine::ui::Button> button;       // its own, taken at creation
  engine::Ref<engine::ui::Image> buttonImage;   // its own, taken at creation
  engine::Ref<engine::ui::Image> flagIcon;      // shows the current language's flag elsewhere

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override { v(button)(buttonImage)(flagIcon); }

  // The click: the language, then the look.
  void OnClick();
  // This button as the chosen one: its selected look and the flag icon.
  void SetSelectedSprite();
  // Selected when the service's language is this button's, plain otherwise.
  void CheckLastLang();
  bool selected() const { return selected_; }
  // The plain look.
  void SetNotSelected();

 private:
  engine::Event<>::Id clickSub_ = 0;
  engine::Event<>::Id languageSub_ = 0;
  bool selected_ = false;
};

}  // namespace game
