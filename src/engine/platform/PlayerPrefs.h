#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store for small settings and flags. Kept as one JSON file,
// prefs.json, in the data folder; each value keeps its type (int, float or text) in the
// file. Every change is handed to the save queue at once, so nothing waits for quitting.
// Loaded on first use from the data folder of that moment. Thread-safe.
class PlayerPrefs {
 public:
  // A key that is missing or holds another type gives `defaultValue`.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  // A value that is not finite cannot be kept in the file: it is logged and ignored.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store now and waits for it; false when the write failed (it is logged).
  static bool Save();
  // Forgets what is in memory and reads the file again, from the data folder of now.
  static void Reload();

  // The file the store reads and writes.
  static std::filesystem::path FilePath();
  static constexpr const char* kFileName = "prefs.json";
};

}  // namespace engine
