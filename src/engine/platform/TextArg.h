#pragma once
#include <string>

namespace engine {

// One argument of a localised text with "{0}", "{1}"... in it: a plain text or number, or a
// term key that is translated into the current language whenever the text is made, so that
// "{0} {1}" with a translated word follows a change of language too.
//
//   loc.Format("DBox.Count", {count});                                   // "Count : 12"
//   loc.FormatPattern("{0} {1}", {TextArg::Term("Screen.DayText"), day});  // "Tag 3" in German
struct TextArg {
  TextArg(std::string value) : text(std::move(value)) {}  // NOLINT: arguments read as plain values
  TextArg(const char* value) : text(value ? value : "") {}  // NOLINT
  TextArg(int value) : text(std::to_string(value)) {}  // NOLINT: a plain whole number
  static TextArg Term(std::string key) {
    TextArg a(std::move(key));
    a.isTerm = true;
    return a;
  }
  bool operator==(const TextArg&) const = default;

  std::string text;     // the text itself, or the term key
  bool isTerm = false;
};

}  // namespace engine
