/*
 * Write counts, stores and echoes lines under one mutex, which the readers and setters take too,
 * so any thread may log or read.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <deque>

namespace engine {

namespace {
// Function-local, so logging during the static initialisation of another source file finds it
// constructed; callers hold the mutex.
std::deque<std::string>& Store() {
  static std::deque<std::string> lines;
  return lines;
}
bool g_echo = true;
size_t g_errors = 0;
LogLevel g_minEcho = LogLevel::Info;
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

std::mutex& Log::Mutex() {
  static std::mutex m;
  return m;
}

void Log::Write(LogLevel level, const std::string& line) {
  std::lock_guard lock(Mutex());
  auto& s = Store();
  if (level == LogLevel::Error) ++g_errors;
  s.push_back(std::string(Prefix(level)) + line);
  // One line goes in per call, so dropping one is enough: the 4097th pushes out the first.
  if (s.size() > kKeep) s.pop_front();
  if (g_echo && level >= g_minEcho) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

std::vector<std::string> Log::Lines() {
  std::lock_guard lock(Mutex());
  return {Store().begin(), Store().end()};
}

bool Log::Contains(const std::string& text) {
  std::lock_guard lock(Mutex());
  for (auto& l : Store())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

size_t Log::ErrorCount() {
  std::lock_guard lock(Mutex());
  return g_errors;
}

void Log::Clear() {
  std::lock_guard lock(Mutex());
  // g_errors stays, so ErrorCount keeps counting across a Clear.
  Store().clear();
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(Mutex());
  g_echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
  std::lock_guard lock(Mutex());
  g_minEcho = level;
}

}  // namespace engine
