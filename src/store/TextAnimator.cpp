#include "store/TextAnimator.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace game {

namespace {

// The end of a rich-text tag starting at `i`, or npos when `<` opens no tag.
size_t TagEnd(const std::string& text, size_t i) {
  if (text[i] != '<') return std::string::npos;
  const size_t close = text.find('>', i + 1);
  if (close == std::string::npos || close == i + 1) return std::string::npos;
  return close + 1;
}

}  // namespace

std::string TextAnimator::Prefix(const std::string& text, int count) {
  size_t i = 0;
  int shown = 0;
  while (i < text.size()) {
    if (const size_t end = TagEnd(text, i); end != std::string::npos) {
      i = end;
      continue;
    }
    if (shown >= count) break;
    engine::ui::NextCodePoint(text, i);
    ++shown;
  }
  return text.substr(0, i);
}

int TextAnimator::VisibleLength(const std::string& text) {
  size_t i = 0;
  int count = 0;
  while (i < text.size()) {
    if (const size_t end = TagEnd(text, i); end != std::string::npos) {
      i = end;
      continue;
    }
    engine::ui::NextCodePoint(text, i);
    ++count;
  }
  return count;
}

void TextAnimator::OnEnable() {
  if (!textToAnimate) return;
  fullText_ = textToAnimate->text;
  const int length = VisibleLength(fullText_);
  // A speed of 0 or less would never finish: the text is shown whole at once.
  if (textAnimSpeed <= 0 || length == 0) return;
  const float duration = static_cast<float>(length) / textAnimSpeed;
  ShowCharacters(0);
  tween_ = engine::Tweens::Value<float>(
               this, [] { return 0.0f; }, [this](const float& v) { ShowCharacters(v); },
               static_cast<float>(length), duration)
               .SetEase(easeType);
}

void TextAnimator::OnDisable() {
  // Leave the element holding its whole text, so that the next enable types all of it.
  tween_.Kill();
  if (textToAnimate && !fullText_.empty()) textToAnimate->text = fullText_;
}

void TextAnimator::ShowCharacters(float count) {
  if (!textToAnimate) return;
  textToAnimate->text = Prefix(fullText_, static_cast<int>(std::floor(count + 1e-4f)));
}

}  // namespace game
