#include "content/hud/StoreHelpBar.h"

#include "content/hud/HudBand.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "app/LocalizedLabel.h"
#include "engine/ui/UIBuilder.h"
#include "store/ControlsHintBar.h"
#include "store/PlacementControls.h"

namespace game {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

void BuildControlsHint(engine::Object* canvas, engine::Object* holder) {
  engine::ui::Image* bar = UIBuilder::Panel(canvas, "ControlsHint", RectSpec::At({0.5f, 0}, {0, 24}, {1500, 64}),
                                            {0, 0, 0, 0.6f}, 32);
  bar->raycastTarget = false;  // a hint: clicks and taps pass through it
  engine::ui::Text* text =
      menu::TermLabel(bar->object(), "Text", RectSpec::Fill(10), ControlsHintBar::kTerm, 28, engine::Color::White());
  text->raycastTarget = false;
  text->enableAutoSizing = true;  // longer key names ("Right Shift") still fit the bar
  text->fontSizeMax = 28;
  auto* hint = holder->AddComponent<ControlsHintBar>();
  hint->hintBar = bar->object();
  hint->hintLabel = text->GetComponent<LocalizedLabel>();
}

// High in the middle under the alert banner, clear of the left column and of the touch
// controls at the bottom.
void BuildPlacementHint(engine::Object* canvas, engine::Object* holder) {
  engine::ui::Image* panel = UIBuilder::Panel(canvas, "PlacementHint", hud::MiddleStrip(250, 104),
                                              {0, 0, 0, 0.55f}, 30);
  panel->raycastTarget = false;
  engine::ui::Text* hint = menu::TermLabel(panel->object(), "Hint", RectSpec::TopBand(8, 44, 15),
                                           PlacementControls::kHintDesktop, 30, engine::Color::White());
  hint->raycastTarget = false;
  hint->enableAutoSizing = true;  // the strip narrows on narrow screens and large interfaces
  hint->fontSizeMax = 30;
  engine::ui::Text* status = menu::TermLabel(panel->object(), "Status", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-30, 42}},
                                             PlacementControls::kFits, 30, engine::Color::White());
  status->raycastTarget = false;
  status->enableAutoSizing = true;
  status->fontSizeMax = 30;
  status->bold = true;
  panel->object()->SetActive(false);
  auto* controls = holder->AddComponent<PlacementControls>();
  controls->hintPanel = panel->object();
  controls->hintLabel = hint->GetComponent<LocalizedLabel>();
  controls->statusLabel = status->GetComponent<LocalizedLabel>();
  controls->statusText = status;
}

}  // namespace game
