/*
 * Parses a text into styled runs and lays them out in its rectangle, keeping both results until
 * something they were made from changes. The fields are public and assigned directly, so staleness
 * is found by comparing them with stored copies on each call. Layout goes through Runs first,
 * because a new parse there also marks the laid-out block as stale. PreferredSize shares the
 * parsed runs but computes its block afresh.
 */
#include "engine/ui/Text.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

// The reference points into the cache: a later call that finds a changed field replaces the
// contents.
const std::vector<TextRun>& Text::Runs() const {
  Cache& c = cache_;
  if (!c.runsValid || c.text != text || !(c.color == color) || c.richText != richText || c.bold != bold) {
    c.text = text;
    c.color = color;
    c.richText = richText;
    c.bold = bold;
    c.runs = RichText::Parse(text, color, richText);
    if (bold)
      for (TextRun& r : c.runs) r.bold = true;
    c.runsValid = true;
    c.blockValid = false;
  }
  return c.runs;
}

const TextBlock& Text::Layout(const TextMeasurer& measurer) const {
  const std::vector<TextRun>& runs = Runs();
  const RectTransform* rt = rectTransform();
  // Without a rectangle the box is a million units each way, so in practice nothing wraps.
  const Vector2 box = rt ? rt->size() : Vector2(1e6f, 1e6f);
  Cache& c = cache_;
  const float k = SizeScale();
  if (c.blockValid && c.measurer == &measurer && c.box == box && c.fontSize == fontSize &&
      c.minSize == fontSizeMin && c.maxSize == fontSizeMax && c.autoSize == enableAutoSizing && c.wrap == wordWrap &&
      c.scale == k)
    return c.block;
  // The scale multiplies the upper limit only: with limits 12 and 72 and a scale of 1.5, the
  // search runs from 12 to 108.
  const float size = enableAutoSizing
                         ? TextLayout::FitFontSize(runs, box, fontSizeMin, fontSizeMax * k, wordWrap, measurer)
                         : fontSize * k;
  c.block = TextLayout::Layout(runs, size, wordWrap ? box.x : 0.0f, measurer);
  c.measurer = &measurer;
  c.box = box;
  c.fontSize = fontSize;
  c.minSize = fontSizeMin;
  c.maxSize = fontSizeMax;
  c.autoSize = enableAutoSizing;
  c.wrap = wordWrap;
  c.scale = k;
  c.blockValid = true;
  return c.block;
}

Vector2 Text::PreferredSize(const TextMeasurer& measurer) const {
  return TextLayout::Layout(Runs(), fontSize * SizeScale(), 0.0f, measurer).size;
}

float Text::SizeScale() const {
  // A text outside a world, or in a world without a UI system, keeps its size unscaled.
  const Object* o = object();
  const UISystem* ui = o && o->world() ? UISystem::Find(*o->world()) : nullptr;
  return ui ? ui->textScale() : 1.0f;
}

}  // namespace engine::ui
