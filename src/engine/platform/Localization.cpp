/*
 * Loads one table of texts per language and looks terms up in the table of the current one. Load
 * fills tables_ from the JSON files through ReadTable and settles current_, which Get, Has and
 * Format then use by way of CurrentTable. Format fetches a pattern with Get and hands it to
 * FormatPattern, which finds the fields with ArgumentField. A failed lookup still gives a text:
 * Get falls back to the term, GetIn to an empty string.
 */
#include "engine/platform/Localization.h"

#include <cctype>

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A "{N}" (N of up to three digits) starting at `at`: the argument number and the index just
// past the closing brace.
std::optional<std::pair<size_t, size_t>> ArgumentField(std::string_view pattern, size_t at) {
  // Takes "{12}" at index 0 to the pair (12, 4). Both "{}" and "{1234}" are refused: the first has
  // no digit, and in the second the loop stops after three digits, where a fourth stands instead
  // of the brace. `at` must lie inside the pattern.
  if (pattern[at] != '{') return std::nullopt;
  size_t end = at + 1, number = 0;
  while (end < pattern.size() && end - at <= 3 && std::isdigit(static_cast<unsigned char>(pattern[end])))
    number = number * 10 + static_cast<size_t>(pattern[end++] - '0');
  if (end == at + 1 || end >= pattern.size() || pattern[end] != '}') return std::nullopt;
  return std::make_pair(number, end + 1);
}
}  // namespace

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The table of one language file; nullopt (logged) when the file is unusable.
std::optional<std::map<std::string, std::string, std::less<>>> ReadTable(const fs::path& file) {
  const auto text = AtomicFile::Read(file);
  if (!text) {
    Log::Error("could not read the translations " + file.string());
    return std::nullopt;
  }
  const Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("translations " + file.string() + " skipped: not a JSON object");
    return std::nullopt;
  }
  // An empty object gives an empty table, which still counts as a loaded language.
  std::map<std::string, std::string, std::less<>> table;
  for (const auto& [term, value] : parsed.items()) {
    if (value.is_string())
      table[term] = value.get<std::string>();
    else
      Log::Warning("translations " + file.string() + ": term \"" + term + "\" skipped: not a text");
  }
  return table;
}

}  // namespace

// The result of Load is not checked: without tables the service still exists and Get answers with
// the terms.
Localization& Localization::Shared() {
  static Localization service = [] {
    Localization l;
    l.Load(AppPaths::AssetsFolder() / "localization");
    return l;
  }();
  return service;
}

bool Localization::Load(const fs::path& folder) {
  // Filled aside and moved in whole, even when empty, so no table of an earlier folder survives.
  std::map<std::string, Table, std::less<>> tables;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (file.extension() != ".json" || !it->is_regular_file(ec)) continue;
    if (auto table = ReadTable(file)) tables[file.stem().string()] = std::move(*table);
  }
  if (ec) Log::Error("could not list the translations in " + folder.string() + ": " + ec.message());
  if (tables.empty()) Log::Error("no translations found in " + folder.string());

  tables_ = std::move(tables);
  reportedMissing_.clear();
  // With "de" current and only "fr" and "it" loaded, current_ becomes "fr"; with nothing loaded it
  // becomes empty.
  if (!tables_.count(current_)) {
    if (tables_.count(kDefaultLanguage))
      current_ = kDefaultLanguage;
    else
      current_ = tables_.empty() ? std::string() : tables_.begin()->first;
  }
  return !tables_.empty();
}

std::vector<std::string> Localization::languages() const {
  std::vector<std::string> codes;
  for (const auto& [code, table] : tables_) codes.push_back(code);
  return codes;
}

void Localization::SetLanguage(std::string_view code) {
  if (!tables_.count(code)) {
    Log::Warning("unknown language \"" + std::string(code) + "\" ignored");
    return;
  }
  if (code == current_) return;
  // Set before the event, so that listeners looking up texts get the new language.
  current_ = std::string(code);
  onLanguageChanged.Invoke();
}

const Localization::Table* Localization::CurrentTable() const {
  const auto it = tables_.find(current_);
  return it == tables_.end() ? nullptr : &it->second;
}

std::string Localization::Get(std::string_view term) const {
  if (const Table* table = CurrentTable()) {
    const auto it = table->find(term);
    if (it != table->end()) return it->second;
  }
  // The line break keeps language and term apart in the key; insert reports true only for a pair
  // not seen since the last Load, which limits the warning to one.
  std::string key = current_;
  key += '\n';
  key += term;
  if (reportedMissing_.insert(std::move(key)).second)
    Log::Warning("missing translation of \"" + std::string(term) + "\" in language \"" + current_ + "\"");
  return std::string(term);
}

bool Localization::Has(std::string_view term) const {
  const Table* table = CurrentTable();
  return table && table->find(term) != table->end();
}

std::string Localization::Format(std::string_view term, const std::vector<TextArg>& args) const {
  return FormatPattern(Get(term), args);
}

std::string Localization::FormatPattern(std::string_view pattern, const std::vector<TextArg>& args) const {
  std::string out;
  out.reserve(pattern.size() + 16);
  // One pass over the pattern, so that braces inside an argument are never filled in.
  for (size_t i = 0; i < pattern.size();) {
    const auto field = ArgumentField(pattern, i);
    if (field && field->first < args.size()) {
      const TextArg& arg = args[field->first];
      out += arg.isTerm ? Get(arg.text) : arg.text;
      i = field->second;
    } else {
      // Only one character is copied before looking again, so "{{0}" with the argument "x" gives
      // "{x".
      out += pattern[i++];
    }
  }
  return out;
}

std::string Localization::GetIn(std::string_view language, std::string_view term) const {
  const auto table = tables_.find(language);
  if (table == tables_.end()) return {};
  const auto it = table->second.find(term);
  return it == table->second.end() ? std::string() : it->second;
}

}  // namespace engine
