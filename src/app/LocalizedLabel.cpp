#include "app/LocalizedLabel.h"

#include "engine/core/Object.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedLabel::OnEnable() {
  engine::Ref<LocalizedLabel> self(this);
  languageId_ = engine::Localization::Shared().onLanguageChanged.Subscribe([self] {
    if (self) self->Refresh();
  });
  Refresh();
}

void LocalizedLabel::OnDisable() {
  engine::Localization::Shared().onLanguageChanged.Unsubscribe(languageId_);
  languageId_ = 0;
}

void LocalizedLabel::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Refresh();
}

void LocalizedLabel::Refresh() {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text || term.empty()) return;
  std::string shown = engine::Localization::Shared().Get(term);
  if (const size_t at = shown.find("{0}"); !argument.empty() && at != std::string::npos) shown.replace(at, 3, argument);
  text->SetText(std::move(shown));
}

}  // namespace game
