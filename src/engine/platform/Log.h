#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's diagnostics: plain lines on standard error, and the last lines kept in memory
// so that tests can read what was logged.
class Log {
 public:
  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, const std::string& line);

  // Lines kept since the last Clear (at most kKeep).
  static std::vector<std::string> Lines();
  static bool Contains(const std::string& text);
  // Error lines written since the start, including those no longer kept.
  static size_t ErrorCount();
  static void Clear();
  // Whether lines also go to standard error (on by default; tests may turn it off).
  static void SetEcho(bool echo);
  static void SetMinimumEchoLevel(LogLevel level);

  static constexpr size_t kKeep = 4096;

 private:
  static std::mutex& Mutex();
};

}  // namespace engine
