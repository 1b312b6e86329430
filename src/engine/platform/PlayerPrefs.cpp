/*
 * Keeps the preferences as one JSON object in memory and mirrors it to a file. The first access
 * loads and filters the file through Loaded; after that the getters read memory, and each change
 * queues the whole object with SaveQueue. Save and Reload flush that queue before they touch the
 * file. The public methods lock the state's mutex, which is not recursive, so none may call
 * another while holding it; the helpers that take the state expect it held.
 */
#include "engine/platform/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct PrefsState {
  std::mutex mutex;
  bool loaded = false;
  fs::path file;
  Json values = Json::object();
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// The double whose shortest text is the float's shortest text, so that 0.1f is kept as
// 0.1 in the file rather than 0.100000001490116. Both conversions ignore the locale.
double Widen(float value) {
  // 0.1f becomes the text "0.1", which reads back as the double 0.1; casting that to float gives
  // 0.1f again. The text has no terminating zero, hence `end`.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = value;
  std::from_chars(text, end, wide);
  return wide;
}

// Keeps only values of the three types the store knows; anything else is logged and dropped.
Json ValidEntries(const Json& parsed, const fs::path& file) {
  Json kept = Json::object();
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) {
      kept[key] = value;
    } else if (value.is_number_integer()) {
      // JSON integers without a minus sign are parsed as unsigned, so each kind is compared in its
      // own type: 2147483647 and -2147483648 are kept, 2147483648 is dropped.
      const bool fits = value.is_number_unsigned()
                            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                            : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<int64_t>() <= std::numeric_limits<int>::max();
      if (fits)
        kept[key] = value.get<int64_t>();
      else
        Log::Warning(file.string() + ": dropped the preference \"" + key + "\": integer out of range");
    } else if (value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()))) {
      kept[key] = value;
    } else {
      Log::Warning(file.string() + ": dropped the preference \"" + key + "\": not an int, float or text");
    }
  }
  return kept;
}

// Renaming keeps the damaged contents from being overwritten by the next write. An earlier
// .corrupt file is replaced, so only the latest is kept.
void SetAsideCorrupt(const fs::path& file, const std::string& reason) {
  fs::path aside = file;
  aside += ".corrupt";
  std::error_code ec;
  fs::rename(file, aside, ec);
  Log::Error(file.string() + " is corrupt (" + reason + "); " +
             (ec ? "could not set it aside: " + ec.message() : "set aside as " + aside.string()) +
             "; starting with no preferences");
}

void LoadLocked(PrefsState& s) {
  s.file = AppPaths::DataFolder() / PlayerPrefs::kFileName;
  s.values = Json::object();
  // Set even when there is no file to read, or every later access would try to read it again.
  s.loaded = true;
  const auto text = AtomicFile::Read(s.file);
  if (!text) return;
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded())
    SetAsideCorrupt(s.file, "not valid JSON");
  else if (!parsed.is_object())
    SetAsideCorrupt(s.file, "not a JSON object");
  else
    s.values = ValidEntries(parsed, s.file);
}

// Call with the mutex held. It returns the same object as State, so `s` in the callers sees the
// loaded file path and values.
PrefsState& Loaded() {
  PrefsState& s = State();
  if (!s.loaded) LoadLocked(s);
  return s;
}

std::string Serialise(const Json& values) {
  // Text that is not valid UTF-8 is written with replacement characters instead of failing.
  return values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Called with the store's mutex held, after every change.
void QueueWrite(PrefsState& s) { SaveQueue::Shared().Enqueue(s.file, Serialise(s.values)); }

// The pointer leads into s.values, so use it only under the mutex and before the next change.
const Json* Find(PrefsState& s, std::string_view key) {
  const auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : &*it;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  const Json* v = Find(Loaded(), key);
  // The stored type must match: after SetInt, GetFloat on the same key gives its default.
  // ValidEntries has checked the range of integers from the file, so they fit an int.
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  const Json* v = Find(Loaded(), key);
  return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  const Json* v = Find(Loaded(), key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Loaded comes before the change and QueueWrite: the first load sets s.file and would replace
  // values set earlier.
  Loaded().values[std::string(key)] = value;
  QueueWrite(s);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Error("preference \"" + std::string(key) + "\" not set: the value is not a finite number");
    return;
  }
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded().values[std::string(key)] = Widen(value);
  QueueWrite(s);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded().values[std::string(key)] = std::string(value);
  QueueWrite(s);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  return Find(Loaded(), key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Deleting an absent key queues no write.
  if (Loaded().values.erase(std::string(key)) > 0) QueueWrite(s);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded().values = Json::object();
  QueueWrite(s);
}

bool PlayerPrefs::Save() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Save may be the first call, and s.file is empty until the load.
  Loaded();
  // Queued writes hold older or equal contents: let them land first, then write the latest.
  SaveQueue::Shared().Flush();
  return AtomicFile::Write(s.file, Serialise(s.values));
}

void PlayerPrefs::Reload() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // The file must hold every change made so far before it is read back.
  SaveQueue::Shared().Flush();
  // Reads the file even if already loaded, replacing the values in memory.
  LoadLocked(s);
}

fs::path PlayerPrefs::FilePath() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  return Loaded().file;
}

}  // namespace engine
