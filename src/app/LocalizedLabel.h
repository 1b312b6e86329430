#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/TextArg.h"

namespace game {

// Shows the translation of a term key in the Text of its object, looked up whenever the
// label is shown and again when the player switches language. With arguments the term's
// "{0}", "{1}"... are filled in; a fixed pattern such as "{0} {1}" takes the place of the
// term where the text is made of a translated word and a number:
//
//   label->SetTerm("DBox.Count", {count});                                    // "Count : 12"
//   label->SetPattern("{0} {1}", {engine::TextArg::Term("Screen.DayText"), day});  // "Day 3"
class LocalizedLabel : public engine::ComponentT<LocalizedLabel> {
 public:
  std::string term;
  std::string pattern;  // used instead of the term when not empty
  std::vector<engine::TextArg> args;

  void OnEnable() override;
  void OnDisable() override;

  // Changes the term (and its arguments) and shows its translation at once.
  void SetTerm(std::string newTerm, std::vector<engine::TextArg> newArgs = {});
  // Shows a fixed pattern with its arguments at once (term arguments translated).
  void SetPattern(std::string newPattern, std::vector<engine::TextArg> newArgs);
  void Refresh();
  // Every term the label shows: its own and those among its arguments.
  std::vector<std::string> Terms() const;

 private:
  engine::Event<>::Id languageId_ = 0;
};

}  // namespace game
