/*
 * Assembles ready-made UI controls from objects and components. Most builders go through Element,
 * which creates the child and places it, and then Panel or Label, which add a graphic to it; the
 * larger controls nest these and connect the parts to the component that drives them. Proportions
 * such as insets and corner radii often come from the requested size, so they are fixed when the
 * control is built and do not follow a later resize.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void UIBuilder::Apply(RectTransform& rt, const RectSpec& r) {
  rt.anchorMin = r.anchorMin;
  rt.anchorMax = r.anchorMax;
  rt.pivot = r.pivot;
  rt.sizeDelta = r.size;
  rt.SetAnchoredPosition(r.position);
}

Object* UIBuilder::Canvas(World& world, const std::string& name, int sortingOrder, const Vector2& reference) {
  Object* o = world.CreateObject(name);
  o->AddComponent<RectTransform>();
  // The ui:: prefix is needed because inside this class plain Canvas names the method, not the
  // component.
  auto* c = o->AddComponent<ui::Canvas>();
  c->sortingOrder = sortingOrder;
  c->referenceResolution = reference;
  return o;
}

RectTransform* UIBuilder::Element(Object* parent, const std::string& name, const RectSpec& rect) {
  Object* o = parent->world()->CreateObject(name, parent);
  // A new object starts on its parent's layer, so a whole panel built this way shares one.
  o->SetLayer(parent->layer());
  auto* rt = o->AddComponent<RectTransform>();
  Apply(*rt, rect);
  return rt;
}

Image* UIBuilder::Panel(Object* parent, const std::string& name, const RectSpec& rect, const Color& color,
                        float cornerRadius, const std::string& sprite) {
  auto* img = Element(parent, name, rect)->object()->AddComponent<Image>();
  img->color = color;
  img->cornerRadius = cornerRadius;
  img->sprite = sprite;
  return img;
}

Text* UIBuilder::Label(Object* parent, const std::string& name, const RectSpec& rect, const std::string& text,
                       float fontSize, const Color& color, TextAlignment alignment) {
  auto* t = Element(parent, name, rect)->object()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  // Caps auto-sizing at the requested size, should the caller turn it on, instead of at the
  // field's default of 72.
  t->fontSizeMax = fontSize;
  t->color = color;
  t->alignment = alignment;
  return t;
}

Button* UIBuilder::TextButton(Object* parent, const std::string& name, const RectSpec& rect, const std::string& label,
                              const Color& color, float fontSize, const Color& labelColor) {
  Image* bg = Panel(parent, name, rect, color, 18);
  auto* b = bg->object()->AddComponent<Button>();
  b->targetGraphic = bg;
  Text* t = Label(bg->object(), "Text", RectSpec::Fill(10), label, fontSize, labelColor);
  // A long label shrinks to as little as half the requested size: at 34 it may go down to 17
  // before it overflows. The label's rectangle is 10 units in from each edge of the button.
  t->enableAutoSizing = true;
  t->fontSizeMin = fontSize * 0.5f;
  t->fontSizeMax = fontSize;
  return b;
}

Button* UIBuilder::IconButton(Object* parent, const std::string& name, const RectSpec& rect, const std::string& sprite,
                              const Color& color, const Color& background) {
  Image* bg = Panel(parent, name, rect, background, 0, background.a > 0 ? "touch_button" : "");
  // A background with no alpha gets neither sprite nor colour, but its image stays: the icon is no
  // raycast target, so clicks need the background to land on.
  if (background.a <= 0) bg->color = Color::Clear();
  auto* b = bg->object()->AddComponent<Button>();
  // The inset is a fifth of the width on all four sides: a button 100 wide and high has an icon of
  // 60.
  Image* icon = Panel(bg->object(), "Icon", RectSpec::Fill(rect.size.x * 0.2f), color, 0, sprite);
  icon->raycastTarget = false;
  // The icon is the target graphic because the background may be invisible.
  b->targetGraphic = icon;
  return b;
}

Slider* UIBuilder::MakeSlider(Object* parent, const std::string& name, const RectSpec& rect, float minValue,
                              float maxValue, float value, const Color& fillColor) {
  RectTransform* root = Element(parent, name, rect);
  const float h = rect.size.y;
  // The track's radius is half its height, so its ends are round: a slider 50 high has a track 18
  // high with a radius of 9.
  Image* track = Panel(root->object(), "Background", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, h * 0.36f}},
                       {0.82f, 0.84f, 0.88f, 1}, h * 0.18f);
  RectTransform* fillArea = Element(root->object(), "Fill Area", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, h * 0.36f}});
  Image* fill = Panel(fillArea->object(), "Fill", RectSpec::Fill(0), fillColor, h * 0.18f);
  fill->raycastTarget = false;
  RectTransform* slideArea = Element(root->object(), "Handle Slide Area", RectSpec::Fill(0));
  // Stretched to the full height and h wide, the handle is square, so its circle sprite stays
  // round.
  Image* handle = Panel(slideArea->object(), "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {h, 0}}, Color::White(), 0,
                        "circle");
  auto* s = root->object()->AddComponent<Slider>();
  s->fillRect = fill->rectTransform();
  s->handleRect = handle->rectTransform();
  s->targetGraphic = handle;
  (void)track;
  // The range goes in before the value, so the value is never applied against the default range.
  // Setting it without notice keeps building from looking like a user's change.
  s->SetMinValue(minValue);
  s->SetMaxValue(maxValue);
  s->SetValueWithoutNotify(value);
  return s;
}

Toggle* UIBuilder::MakeToggle(Object* parent, const std::string& name, const RectSpec& rect, bool isOn,
                              const Color& color) {
  Image* box = Panel(parent, name, rect, Color::White(), rect.size.y * 0.2f);
  // The mark's inset comes from the height: a box 50 high leaves 6 units on each side.
  Image* mark = Panel(box->object(), "Checkmark", RectSpec::Fill(rect.size.y * 0.12f), color, 0, "check");
  mark->raycastTarget = false;
  auto* t = box->object()->AddComponent<Toggle>();
  t->targetGraphic = box;
  t->checkmark = mark;
  // Must come after the check mark is assigned, or there is nothing to show or hide. SetIsOn would
  // not do here: the toggle starts off, so passing false would return early and leave the mark
  // visible.
  t->SetIsOnWithoutNotify(isOn);
  return t;
}

InputField* UIBuilder::MakeInputField(Object* parent, const std::string& name, const RectSpec& rect,
                                      const std::string& placeholderText, float fontSize, const Color& textColor) {
  Image* bg = Panel(parent, name, rect, Color::White(), 14);
  bg->borderColor = {0.55f, 0.6f, 0.65f, 1};
  bg->borderWidth = 2;
  auto* field = bg->object()->AddComponent<InputField>();
  // The inset is 18% of the height but at least 8: a field 60 high gets 10.8, one 40 high gets 8
  // instead of 7.2.
  const float inset = std::max(8.0f, rect.size.y * 0.18f);
  Text* shown = Label(bg->object(), "Text", RectSpec::Fill(inset), "", fontSize, textColor, TextAlignment::Left());
  // With wrapping off, the layout gets a wrap width of 0 and long input stays on one line. The
  // placeholder is set the same way, with the same inset, so it appears where typing will start.
  shown->wordWrap = false;
  // The placeholder uses the text colour at 45% of its alpha.
  Text* hint = Label(bg->object(), "Placeholder", RectSpec::Fill(inset), placeholderText, fontSize,
                     {textColor.r, textColor.g, textColor.b, textColor.a * 0.45f}, TextAlignment::Left());
  hint->wordWrap = false;
  // The caret is a child of the typed text, so its position is relative to that text's rectangle.
  // It is 3 units wide, as tall as the font size, and starts disabled.
  Image* bar = Panel(shown->object(), "Caret", RectSpec::At({0, 0.5f}, {0, 0}, {3, fontSize}), textColor);
  bar->rectTransform()->pivot = {0, 0.5f};
  bar->raycastTarget = false;
  bar->SetEnabled(false);
  field->textComponent = shown;
  field->placeholder = hint;
  field->caret = bar;
  return field;
}

ScrollRect* UIBuilder::ScrollView(Object* parent, const std::string& name, const RectSpec& rect,
                                  const Color& background, float spacing) {
  Image* bg = Panel(parent, name, rect, background, 12);
  RectTransform* view = Element(bg->object(), "Viewport", RectSpec::Fill(8));
  view->object()->AddComponent<Mask>();
  // The viewport catches drags between the rows too.
  view->object()->AddComponent<Image>()->color = Color::Clear();
  // The content starts with no height and hangs from the viewport's top edge, its pivot also at
  // the top, so it extends downward as the layout group fits it to its rows.
  RectTransform* content = Element(view->object(), "Content", RectSpec::TopBand(0, 0));
  auto* group = content->object()->AddComponent<VerticalLayoutGroup>();
  group->spacing = spacing;
  // Rows take their width from the group, so only their heights matter to the caller.
  group->controlChildWidth = true;
  group->fitToContent = true;
  auto* sr = bg->object()->AddComponent<ScrollRect>();
  sr->content = content;
  sr->viewport = view;
  return sr;
}

}  // namespace engine::ui
