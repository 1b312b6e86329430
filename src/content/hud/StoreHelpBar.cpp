#include "content/hud/StoreHelpBar.h"

#include "content/menu/MenuWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "store/ControlsHintBar.h"

namespace game {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

void BuildControlsHint(engine::Object* canvas, engine::Object* holder) {
  engine::ui::Image* bar = UIBuilder::Panel(canvas, "ControlsHint", RectSpec::At({0.5f, 0}, {0, 24}, {1500, 64}),
                                            {0, 0, 0, 0.6f}, 32);
  bar->raycastTarget = false;  // a hint: clicks and taps pass through it
  menu::TermLabel(bar->object(), "Text", RectSpec::Fill(10), "Hint.Controls", 28, engine::Color::White())
      ->raycastTarget = false;
  holder->AddComponent<ControlsHintBar>()->hintBar = bar->object();
}

}  // namespace game
