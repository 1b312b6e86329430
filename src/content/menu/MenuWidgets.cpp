/*
 * Wraps the engine's UI builder into the widgets the menu screens share, so that they look and
 * sound alike. Texts are given as translation terms: the widget starts with an empty string and a
 * LocalizedLabel on the text object takes the term. Dialog layers start hidden and progress bars
 * start empty, and the caller drives them through the returned pointer.
 */
#include "content/menu/MenuWidgets.h"

#include "app/ButtonEffectScript.h"
#include "app/LocalizedLabel.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::menu {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

engine::ui::Text* TermLabel(engine::Object* parent, const std::string& name, const RectSpec& rect,
                            const std::string& term, float fontSize, const engine::Color& color,
                            engine::ui::TextAlignment alignment) {
  engine::ui::Text* text = UIBuilder::Label(parent, name, rect, "", fontSize, color, alignment);
  // A long translation may shrink to half the size asked for, never grow past it: 44 gives a range
  // of 22 to 44.
  text->enableAutoSizing = true;
  text->fontSizeMin = fontSize * 0.5f;
  text->fontSizeMax = fontSize;
  text->object()->AddComponent<LocalizedLabel>()->SetTerm(term);
  return text;
}

engine::ui::Button* MenuButton(engine::Object* parent, const std::string& name, const RectSpec& rect,
                               const std::string& term, const engine::Color& color, float fontSize,
                               PlaySound sound) {
  engine::ui::Button* button = UIBuilder::TextButton(parent, name, rect, "", color, fontSize);
  // The LocalizedLabel sits on the child named "Text", and BuildMainMenuScene looks it up there.
  if (engine::Object* label = button->object()->Child("Text")) {
    auto* text = label->GetComponent<engine::ui::Text>();
    if (text) text->bold = true;
    label->AddComponent<LocalizedLabel>()->SetTerm(term);
  }
  button->object()->AddComponent<ButtonEffectScript>()->playSound = sound;
  return button;
}

void OnClick(engine::ui::Button* button, std::function<void()> handler) {
  button->onClick.Subscribe(std::move(handler));
}

// The window is a child of the layer, so the caller must switch the layer, window->parent(), to
// show or hide the dialog.
engine::Object* Dialog(engine::Object* parent, const std::string& name, const engine::Vector2& size) {
  engine::ui::Image* layer = UIBuilder::Panel(parent, name, RectSpec::Fill(), Palette::Dim());
  layer->object()->SetActive(false);
  engine::ui::Image* window =
      UIBuilder::Panel(layer->object(), "Window", RectSpec::At({0.5f, 0.5f}, {0, 0}, size), Palette::Cream(), 36);
  window->borderColor = Palette::Teal();
  window->borderWidth = 6;
  return window->object();
}

engine::ui::Image* ProgressBar(engine::Object* parent, const std::string& name, const RectSpec& rect,
                               const engine::Color& track, const engine::Color& fill) {
  // Half the height makes round ends. The fill is inset by 4 on each side, so its radius is 4
  // less: a bar 48 high has radius 24 and its 40 high fill has 20.
  const float radius = rect.size.y * 0.5f;
  engine::ui::Image* bar = UIBuilder::Panel(parent, name, rect, track, radius);
  bar->raycastTarget = false;
  engine::ui::Image* filler = UIBuilder::Panel(bar->object(), "Fill", RectSpec::Fill(4), fill, radius - 4);
  filler->raycastTarget = false;
  filler->type = engine::ui::ImageType::Filled;
  filler->fillMethod = engine::ui::FillMethod::Horizontal;
  filler->fillOrigin = engine::ui::FillOrigin::Left;
  filler->SetFillAmount(0);
  return filler;
}

}  // namespace game::menu
