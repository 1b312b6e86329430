#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/TextArg.h"

namespace engine {

// Translations of term keys ("AlertMsg.NeedCash") into the current language. One table per
// language, read from <folder>/<code>.json: a flat JSON object of term key -> text.
// Used from the game thread.
class Localization {
 public:
  // The service the game uses, loaded from <assets>/localization on first use.
  static Localization& Shared();

  // Reads every <code>.json of `folder`, replacing what was loaded before. A file that is
  // not a flat object of texts is logged; its bad entries (or the whole file) are skipped.
  // The current language stays if it is still there, else English, else the first code.
  // False when no language could be loaded.
  bool Load(const std::filesystem::path& folder);

  // Codes of the loaded languages, sorted.
  std::vector<std::string> languages() const;
  const std::string& currentLanguage() const { return current_; }
  // Switches the language and raises onLanguageChanged; an unknown code is logged and
  // changes nothing. Choosing the current language again raises nothing.
  void SetLanguage(std::string_view code);

  // The translation in the current language; a missing term gives the key itself and is
  // logged once per language and term (texts are looked up every frame).
  std::string Get(std::string_view term) const;
  bool Has(std::string_view term) const;
  // The translation of `term` with "{0}", "{1}"... filled in with the arguments in order
  // (term arguments translated too). A number in braces with no argument, or anything else
  // in braces, stays as written; what an argument holds is never filled in again.
  std::string Format(std::string_view term, const std::vector<TextArg>& args) const;
  // The same for a fixed pattern ("{0} {1}") that is not itself a term.
  std::string FormatPattern(std::string_view pattern, const std::vector<TextArg>& args) const;
  // The translation in another language (a language's own name on its button); empty when
  // that language or term is missing. Logs nothing.
  std::string GetIn(std::string_view language, std::string_view term) const;

  Event<> onLanguageChanged;

  static constexpr const char* kDefaultLanguage = "en";

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table* CurrentTable() const;

  std::map<std::string, Table, std::less<>> tables_;
  std::string current_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
