/*
 * Fills the Text on the same object from the shared localisation service. The term, pattern and
 * arguments are kept, and setting them, enabling the label or switching language all end in
 * Refresh, which builds the string anew. SetTerm and SetPattern each clear the other's key, so the
 * last call decides what is shown.
 */
#include "app/LocalizedLabel.h"

#include "engine/core/Object.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedLabel::OnEnable() {
  // The handler goes with the label even if it is destroyed without being disabled first.
  languageId_ = engine::Localization::Shared().onLanguageChanged.Subscribe(this, [this] { Refresh(); });
  Refresh();
}

void LocalizedLabel::OnDisable() {
  engine::Localization::Shared().onLanguageChanged.Unsubscribe(languageId_);
  languageId_ = 0;
}

void LocalizedLabel::SetTerm(std::string newTerm, std::vector<engine::TextArg> newArgs) {
  term = std::move(newTerm);
  pattern.clear();
  args = std::move(newArgs);
  Refresh();
}

void LocalizedLabel::SetPattern(std::string newPattern, std::vector<engine::TextArg> newArgs) {
  pattern = std::move(newPattern);
  term.clear();
  args = std::move(newArgs);
  Refresh();
}

void LocalizedLabel::Refresh() {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text) return;
  const engine::Localization& loc = engine::Localization::Shared();
  // With neither key set, the Text keeps what it already shows.
  if (!pattern.empty()) text->SetText(loc.FormatPattern(pattern, args));
  else if (!term.empty()) text->SetText(args.empty() ? loc.Get(term) : loc.Format(term, args));
}

std::vector<std::string> LocalizedLabel::Terms() const {
  std::vector<std::string> out;
  // A term overridden by a pattern is left out, as Refresh would not show it.
  if (!term.empty() && pattern.empty()) out.push_back(term);
  for (const auto& a : args)
    if (a.isTerm) out.push_back(a.text);
  return out;
}

}  // namespace game
