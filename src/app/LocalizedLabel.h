#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Shows the translation of a term key in the Text of its object, looked up whenever the
// label is shown and again when the player switches language.
class LocalizedLabel : public engine::ComponentT<LocalizedLabel> {
 public:
  std::string term;
  // Put in place of "{0}" in the translation (a level, a count), when not empty.
  std::string argument;

  void OnEnable() override;
  void OnDisable() override;

  // Changes the term and shows its translation at once.
  void SetTerm(std::string newTerm);
  void Refresh();

 private:
  engine::Event<>::Id languageId_ = 0;
};

}  // namespace game
