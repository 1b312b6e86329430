#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Text;
}

namespace game {

// Types a text out: each time the component is enabled the element's text is revealed
// character by character, at `textAnimSpeed` characters per second.
class TextAnimator : public engine::ComponentT<TextAnimator> {
 public:
  float textAnimSpeed = 20.0f;  // characters per second
  engine::Ref<engine::ui::Text> textToAnimate;
  engine::Ease easeType = engine::Ease::Linear;

  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override { v(textToAnimate); }

  // The first `count` characters of `text` (code points; a rich-text tag is taken whole
  // and counts as none, so a partial text never shows half a tag).
  static std::string Prefix(const std::string& text, int count);
  // Characters a reader sees: code points outside rich-text tags.
  static int VisibleLength(const std::string& text);

 private:
  void ShowCharacters(float count);

  std::string fullText_;
  engine::TweenHandle tween_;
};

}  // namespace game
