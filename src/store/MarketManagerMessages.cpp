// The hub's message channels: the alert banner, the objective panel and the box-content
// panel.
#include "app/AudioManager.h"
#include "app/LocalizedLabel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SignalColours.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"

namespace game {

namespace {
constexpr const char* kDBoxCountTerm = "DBox.Count";  // "Count : {0}"
}  // namespace

// The text may be a localisation term or ready-made words: a known term is translated, anything
// else is shown as given. The end of the sequence and HideAlertMessage both leave the object
// active at scale 0, so the scale, not the active flag, is what hides the banner.
void MarketManager::ShowAlertMessage(const std::string& alertText, const engine::Color& alertColor) {
  if (!alertMessage) return;
  const engine::Localization& loc = engine::Localization::Shared();
  if (alertMessageText) {
    alertMessageText->text = loc.Has(alertText) ? loc.Get(alertText) : alertText;
    alertMessageText->color = alertColor;
    // In the colour-blind-safe mode good and bad show as blue and orange, with a tick or a
    // cross before the text, so the meaning never rests on the colour alone.
    if (object()->world()->System<engine::RenderSettings>().colourBlindSafe) {
      // The symbol is looked up from the caller's alertColor, before the colour is swapped for
      // display; a colour without a symbol leaves the text bare.
      if (const std::string symbol = engine::SignalColours::Symbol(alertColor); !symbol.empty())
        alertMessageText->text = symbol + " " + alertMessageText->text;
      alertMessageText->color = engine::SignalColours::ForDisplay(alertColor, true);
    }
  }
  alertMessage->SetActive(true);
  // Each alert runs its own sequence and none is stopped: a new alert replaces the text at
  // once and the banner stays up until the last one has had its time.
  engine::Transform* banner = alertMessage->transform();
  // With alertMoveTime 0.25 and alertWaitTime 2, the banner has grown at 0.25 s, stands until 2.25
  // s and is gone at 2.5 s.
  engine::Sequence& seq = engine::Tweens::Sequence(this);
  seq.Append(engine::Tweens::Scale(banner, 1.0f, alertMoveTime));
  seq.AppendInterval(alertWaitTime);
  seq.Append(engine::Tweens::Scale(banner, 0.0f, alertMoveTime));
}

void MarketManager::HideAlertMessage() {
  if (!alertMessage) return;
  // The banner goes at once: a sequence still running would otherwise bring it back.
  engine::Tweens::Kill(alertMessage->transform());
  alertMessage->transform()->SetLocalScale({0, 0, 0});
}

namespace {
std::string TermText(const std::string& term) { return engine::Localization::Shared().Get(term); }
}  // namespace

void MarketManager::ShowObjectivePanel(const std::string& headerText, const std::string& objectiveText, bool animate) {
  // Empty terms mark the panel as holding ready-made words, so TranslateObjectivePanel leaves them
  // alone.
  objectiveTerms_ = {};
  SlideObjectivePanel([headerText, objectiveText] { return std::make_pair(headerText, objectiveText); },
                      objectiveText.empty(), animate);
}

void MarketManager::ShowObjectiveTerms(const std::string& headerTerm, const std::string& objectiveTerm, bool animate) {
  // Kept so that TranslateObjectivePanel can look both terms up again later.
  objectiveTerms_ = {headerTerm, objectiveTerm};
  // Translated when the texts are put up, so a language chosen while the panel slides counts.
  SlideObjectivePanel([headerTerm, objectiveTerm] { return std::make_pair(TermText(headerTerm), TermText(objectiveTerm)); },
                      objectiveTerm.empty(), animate);
}

// Rewrites the words in place, without a slide. An empty objective term means either ready-made
// words or nothing to show, and the labels are then left as they are. During a slide this is
// harmless: the slide's callback translates once more when it runs.
void MarketManager::TranslateObjectivePanel() {
  if (objectiveTerms_.second.empty()) return;
  if (objectiveHeader) objectiveHeader->text = TermText(objectiveTerms_.first);
  if (objectiveDescriptionText) objectiveDescriptionText->text = TermText(objectiveTerms_.second);
}

// The words come as a function so that they are read only when they go on the labels. noText is
// passed separately because the choice between hiding and showing must be made before that.
void MarketManager::SlideObjectivePanel(std::function<std::pair<std::string, std::string>()> texts, bool noText,
                                        bool animate) {
  if (objectivePanel) objectivePanel->SetActive(true);
  engine::Transform* panel = objectiveRect ? objectiveRect->transform() : nullptr;
  // With no objective the panel moves to its start position, the same place HideObjectivePanel
  // sends it. The old words stay on the labels and texts is not called.
  if (noText) {
    if (panel) engine::Tweens::LocalMove(panel, objPanelStartLocalPos, 0.1f);
    return;
  }
  // The lambda holds the two labels instead of the hub and tests them when it runs, which may be
  // well after this method has returned.
  engine::Ref<engine::ui::Text> header = objectiveHeader;
  engine::Ref<engine::ui::Text> description = objectiveDescriptionText;
  auto setTexts = [header, description, texts] {
    const auto [headerText, objectiveText] = texts();
    if (header) header->text = headerText;
    if (description) description->text = objectiveText;
  };
  // Without animation the words change wherever the panel now stands; it is not brought to its end
  // position.
  if (!animate || !panel) {
    setTexts();
    return;
  }
  // The words change while the panel is away. objMoveSpeed is a duration in spite of its name: at
  // 0.5 the panel is out at 0.5 s, the words change, it waits until 1.0 s and is back at 1.5 s.
  engine::Sequence& seq = engine::Tweens::Sequence(this);
  seq.Append(engine::Tweens::LocalMove(panel, objPanelStartLocalPos, objMoveSpeed));
  seq.AppendCallback(setTexts);
  seq.AppendInterval(objMoveSpeed);
  seq.Append(engine::Tweens::LocalMove(panel, objPanelEndLocalPos, objMoveSpeed));
  seq.SetEase(engine::Ease::OutSine);
}

// For a panel already at its start position: the words go in at once and a single move brings it
// out, with no slide away first.
void MarketManager::ShowHiddenObjectivePanel(const std::string& headerText, const std::string& objectiveText) {
  if (objectiveHeader) objectiveHeader->text = headerText;
  if (objectiveDescriptionText) objectiveDescriptionText->text = objectiveText;
  if (objectiveRect)
    engine::Tweens::LocalMove(objectiveRect->transform(), objPanelEndLocalPos, objMoveSpeed)
        .SetEase(engine::Ease::InSine);
}

void MarketManager::HideObjectivePanel() {
  if (objectiveRect) engine::Tweens::LocalMove(objectiveRect->transform(), objPanelStartLocalPos, 0.5f);
}

// The description is emptied so that the tick stands in its place. The tick takes 0.4 s to grow
// and the slide starts at 0.69 s, which leaves it about 0.29 s at full size. It shrinks only after
// the slide has had its time, so it leaves together with the panel.
engine::Routine MarketManager::HideTickRotuine() {
  if (objectiveDescriptionText) objectiveDescriptionText->text.clear();
  if (objectivePanelTick) engine::Tweens::Scale(objectivePanelTick->transform(), 1.0f, 0.4f);
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->subTaskCompleteClip);
  co_await engine::Wait(0.69);
  if (objectiveRect)
    engine::Tweens::LocalMove(objectiveRect->transform(), objPanelStartLocalPos, objMoveSpeed)
        .SetEase(engine::Ease::OutSine);
  co_await engine::Wait(objMoveSpeed);
  if (objectivePanelTick) engine::Tweens::Scale(objectivePanelTick->transform(), 0.0f, 0.1f);
}

void MarketManager::SetDBoxContent(const std::string& sprite, const std::string& name, int count) {
  if (dBoxContentImage) dBoxContentImage->sprite = sprite;
  if (dBoxContentName) {
    dBoxContentName->text = name;
    dBoxContentName->color = StoreAlerts::kSuccess;
  }
  if (dBoxContentCount) {
    const std::string shown = HelperStringFloat::GetNormalString(static_cast<int32_t>(count));
    // A LocalizedLabel on the same object is given the term and the number, so that it owns the
    // text; a plain label gets the finished string.
    if (auto* label = dBoxContentCount->GetComponent<LocalizedLabel>()) label->SetTerm(kDBoxCountTerm, {shown});
    else dBoxContentCount->text = engine::Localization::Shared().Format(kDBoxCountTerm, {shown});
    dBoxContentCount->color = engine::Color::White();
  }
}

void MarketManager::DBoXContentStatus(bool status) {
  if (!dBoxContentPanel) return;
  // Hiding needs no animation, and a panel that is already up must not pop again when its content
  // changes, so both cases end here.
  if (!status || dBoxContentPanel->activeSelf()) {
    dBoxContentPanel->SetActive(status);
    return;
  }
  engine::Transform* panel = dBoxContentPanel->transform();
  panel->SetLocalScale({1, 1, 1});
  dBoxContentPanel->SetActive(true);
  engine::Tweens::Scale(panel, 1.0f, 0.345f).From({0, 0, 0});
}

}  // namespace game
