/*
 * Edits one line of UTF-8 text and keeps its text, caret and placeholder objects in step. Typed
 * text passes through Accept, and edits and caret moves alike end in Replace, which stores the
 * state, refreshes the display and reports changes. Focus is held by the world's UIKeyboard, not
 * here. Each LateUpdate fits the visible part to the laid-out width, then places the caret. Caret
 * and window positions are byte offsets and must lie on character boundaries.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIKeyboard.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Characters(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    NextCodePoint(s, i);
    ++n;
  }
  return n;
}

// Steps back over continuation bytes to the start of a character: in a one-byte letter followed by
// a two-byte one, 3 goes to 1.
size_t PreviousBoundary(std::string_view s, size_t at) {
  if (at == 0) return 0;
  do --at;
  while (at > 0 && Continuation(s[at]));
  return at;
}

size_t NextBoundary(std::string_view s, size_t at) {
  if (at >= s.size()) return s.size();
  NextCodePoint(s, at);
  return at;
}

float Width(std::string_view s, const Text& text, const TextMeasurer& measurer) {
  float w = 0;
  for (size_t i = 0; i < s.size();) w += measurer.Advance(NextCodePoint(s, i), text.fontSize, text.bold);
  return w;
}
}  // namespace

bool InputField::isFocused() const {
  const World* world = object() ? object()->world() : nullptr;
  const UIKeyboard* keyboard = world ? UIKeyboard::Find(*world) : nullptr;
  return keyboard && keyboard->focused() == this;
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || isFocused()) return;
  UIKeyboard::Of(*object()->world()).Focus(this);
  caretShownAt_ = Now();
}

void InputField::DeactivateInputField() {
  if (isFocused()) UIKeyboard::Of(*object()->world()).ClearFocus();
}

// onEndEdit is invoked here alone; DeactivateInputField only clears the focus.
void InputField::FocusLost() { onEndEdit.Invoke(text_); }

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

// The new text is filtered as if typed into an empty field, and npos is cut down by Replace to put
// the caret at the end.
void InputField::SetText(std::string_view text) { Replace(Accept(text, {}), std::string::npos, true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Replace(Accept(text, {}), std::string::npos, false); }

// Filters typed text against what the field already holds. A limit of zero or less means no limit,
// and rejected characters use up no room. In a decimal field a comma becomes a point and only one
// is kept, so "1,5.2" gives "1.52".
std::string InputField::Accept(std::string_view typed, std::string_view kept) const {
  std::string out;
  const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX;
  size_t room = limit > Characters(kept) ? limit - Characters(kept) : 0;
  bool hasPoint = kept.find('.') != std::string::npos;
  for (size_t i = 0; i < typed.size() && room > 0;) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(typed, i);
    if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;  // controls, line breaks, broken bytes
    if (contentType == InputContentType::DecimalNumber) {
      const bool point = cp == '.' || cp == ',';
      if (!(cp >= '0' && cp <= '9') && !(point && !hasPoint)) continue;
      hasPoint |= point;
      out += point ? '.' : static_cast<char>(cp);
    } else {
      out.append(typed.substr(start, i - start));
    }
    --room;
  }
  return out;
}

void InputField::Insert(std::string_view typed) {
  const std::string accepted = Accept(typed, text_);
  if (accepted.empty()) return;
  std::string next = text_;
  next.insert(caret_, accepted);
  Replace(std::move(next), caret_ + accepted.size(), true);
}

void InputField::HandleKey(UIKey key) {
  switch (key) {
    case UIKey::Backspace:
      if (caret_ > 0) {
        const size_t from = PreviousBoundary(text_, caret_);
        Replace(text_.substr(0, from) + text_.substr(caret_), from, true);
      }
      break;
    case UIKey::Delete:
      if (caret_ < text_.size()) Replace(text_.substr(0, caret_) + text_.substr(NextBoundary(text_, caret_)), caret_, true);
      break;
    // Caret moves pass the unchanged text through Replace to restart the blink and scroll the
    // visible part.
    case UIKey::Left: Replace(text_, PreviousBoundary(text_, caret_), false); break;
    case UIKey::Right: Replace(text_, NextBoundary(text_, caret_), false); break;
    case UIKey::Home: Replace(text_, 0, false); break;
    case UIKey::End: Replace(text_, text_.size(), false); break;
    case UIKey::Enter:
      // Submitting comes before the focus is given up, so handlers of onSubmit run first.
      onSubmit.Invoke(text_);
      DeactivateInputField();
      break;
    case UIKey::Escape: DeactivateInputField(); break;
    default: break;  // typed characters arrive as text
  }
}

// Handlers run last, when text, caret and display already agree, so they may read or set the field
// again.
void InputField::Replace(std::string text, size_t caret, bool notify) {
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = std::min(caret, text_.size());
  caretShownAt_ = Now();
  ShowText();
  if (changed && notify) onValueChanged.Invoke(text_);
}

double InputField::Now() const {
  const World* world = object() ? object()->world() : nullptr;
  return world ? world->time().unscaledTime : 0;
}

bool InputField::caretVisible() const {
  if (!isFocused() || !isActiveAndEnabled()) return false;
  const double period = caretBlinkPeriod > 0 ? caretBlinkPeriod : 1.0;
  // The caret shows in the first half of each period, counted from the last edit or move, so it is
  // visible straight after a key press.
  return std::fmod(Now() - caretShownAt_, period) < period * 0.5;
}

void InputField::ShowText() {
  if (Text* t = textComponent.get()) {
    t->richText = false;  // what the player typed shows as typed
    const std::string_view shown = Visible();
    if (t->text != shown) t->SetText(std::string(shown));
  }
  if (Text* p = placeholder.get()) p->SetEnabled(text_.empty());
}

// Picks the part of the text that fits and remembers its start in firstShown_. The view points
// into text_ and is valid only until that changes. With ten characters 10 wide, room for 50 and
// the caret at 8, the start moves from 0 to 3 and characters 3 to 7 show.
std::string_view InputField::Visible() {
  const std::string_view all(text_);
  Text* t = textComponent.get();
  const float room = t && t->rectTransform() ? t->rectTransform()->size().x : 0;
  const TextMeasurer* measurer = object() ? &UISystem::Of(*object()->world()).measurer() : nullptr;
  // A missing text component gives a room of 0, so this test ends before *t is read.
  if (!measurer || room <= 0 || Width(all, *t, *measurer) <= room) {  // not laid out yet, or all fits
    firstShown_ = 0;
    return all;
  }
  // Not editing, the start shows; editing, the window moves only as far as the caret needs.
  size_t first = isFocused() ? std::min(firstShown_, caret_) : 0;
  const size_t keep = isFocused() ? caret_ : 0;
  while (first < keep && Width(all.substr(first, keep - first), *t, *measurer) > room) first = NextBoundary(all, first);
  // Room left at the end after deleting: take in characters from the left again.
  while (first > 0 && Width(all.substr(PreviousBoundary(all, first)), *t, *measurer) <= room)
    first = PreviousBoundary(all, first);
  // Starting from the caret keeps it inside the window; only then are characters to its right
  // added while they fit.
  size_t end = std::max(first, keep);
  while (end < all.size() && Width(all.substr(first, NextBoundary(all, end) - first), *t, *measurer) <= room)
    end = NextBoundary(all, end);
  firstShown_ = first;
  return all.substr(first, end - first);
}

void InputField::ShowFocus() {
  Image* frame = object()->GetComponent<Image>();
  // Acts only when the focus has changed. The resting border must be saved once, on gaining focus,
  // or the focused look would be saved over it.
  if (!frame || framed_ == isFocused()) return;
  framed_ = !framed_;
  if (framed_) {
    restBorderColor_ = frame->borderColor;
    restBorderWidth_ = frame->borderWidth;
    frame->borderColor = focusedBorderColor;
    frame->borderWidth = std::max(restBorderWidth_, focusedBorderWidth);
  } else {
    frame->borderColor = restBorderColor_;
    frame->borderWidth = restBorderWidth_;
  }
}

void InputField::PlaceCaret() {
  Image* bar = caret.get();
  Text* t = textComponent.get();
  if (!bar) return;
  const bool show = caretVisible() && t;
  bar->SetEnabled(show);
  RectTransform* rt = bar->rectTransform();
  if (!show || !rt || !t->rectTransform()) return;
  // The caret is a child of the text, anchored at its left edge: it moves across by the
  // width of what comes before it, after the text's own alignment.
  const TextMeasurer& measurer = UISystem::Of(*object()->world()).measurer();
  // Must run before the caret offset is worked out, as it updates firstShown_.
  const std::string_view shown = Visible();
  const float whole = Width(shown, *t, measurer);
  const size_t caretInShown = std::clamp(caret_, firstShown_, firstShown_ + shown.size()) - firstShown_;
  const float before = Width(shown.substr(0, caretInShown), *t, measurer);
  const float room = t->rectTransform()->size().x;
  // With room 100, shown text 40 wide, centred alignment 0.5 and 10 before the caret, x is 60 *
  // 0.5 + 10 = 40.
  rt->SetAnchoredPosition({(room - whole) * t->alignment.x() + before, rt->anchoredPosition().y});
  rt->SetSizeWithCurrentAnchors(1, measurer.LineHeight(t->fontSize) * 0.9f);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  ShowText();  // the part that fits follows the caret and the laid-out width
  PlaceCaret();
  ShowFocus();
}

}  // namespace engine::ui
