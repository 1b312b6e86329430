#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIKey.h"

namespace engine::ui {

class Image;
class Text;

// What a field lets in: any text, or a decimal number (digits and one point; a typed comma
// counts as the point, since the game writes amounts with a point whatever the locale).
enum class InputContentType { Standard, DecimalNumber };

// A one-line text field the player types into. A click or tap gives it the focus (see
// UIKeyboard); typed text goes in at the caret, Backspace and Delete remove a character,
// Left, Right, Home and End move the caret. Enter submits and ends the edit; Escape, a
// press elsewhere or hiding the field end it too:
//
//   field->contentType = InputContentType::DecimalNumber;
//   field->characterLimit = 7;
//   field->onEndEdit.Subscribe(this, [this](const std::string& price) { SetPrice(price); });
//
// onValueChanged runs whenever the text really changes (typing or SetText), onSubmit on
// Enter, onEndEdit once whenever an edit ends. The field shows its text in `textComponent`
// (rich-text tags appear as typed), `placeholder` while empty and `caret` while focused.
// Text longer than the text component is wide shows the part that fits: around the caret
// while editing, from its start otherwise.
class InputField : public ComponentT<InputField, Selectable>, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Ref<Image> caret;  // a thin bar placed at the caret, a child of the text
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;       // characters (not bytes); 0 for none
  float caretBlinkPeriod = 1.0f;  // seconds of one on-off blink (real time)
  // While focused, the field's own image takes this border, so the player sees where the
  // typing goes; the border it had comes back when the edit ends.
  Color focusedBorderColor{0.16f, 0.55f, 0.95f, 1};
  float focusedBorderWidth = 3;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Keeps what the field lets in, up to the limit; the caret goes to the end.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // Bytes of text before the caret (always on a character boundary).
  size_t caretPosition() const { return caret_; }

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  // Whether the caret shows this frame (focused, and in the lit half of its blink).
  bool caretVisible() const;

  // From UIKeyboard: typed text at the caret, and an editing key.
  void Insert(std::string_view typed);
  void HandleKey(UIKey key);
  // The focus went elsewhere: the edit ends.
  void FocusLost();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;
  void VisitRefs(RefVisitor& v) override {
    Selectable::VisitRefs(v);
    v(textComponent)(placeholder)(caret);
  }

 private:
  // What of `typed` the field takes beside the text it keeps.
  std::string Accept(std::string_view typed, std::string_view kept) const;
  void Replace(std::string text, size_t caret, bool notify);
  void ShowText();
  // The bytes of text_ that fit the text component, keeping the caret among them.
  std::string_view Visible();
  void PlaceCaret();
  void ShowFocus();
  double Now() const;

  std::string text_;
  size_t caret_ = 0;
  size_t firstShown_ = 0;  // byte of text_ the text component starts with
  bool framed_ = false;    // showing the focused border; the resting one is kept below
  Color restBorderColor_{};
  float restBorderWidth_ = 0;
  double caretShownAt_ = 0;  // real time of the last edit or move: the caret shows solid then
};

}  // namespace engine::ui
