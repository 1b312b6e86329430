/*
 * Keeps one process-wide record of save trouble: distinct messages, the reason the folder is
 * unusable, and the files not to write over. Each access to it goes through the same mutex, and
 * results leave by value, so a caller never holds a reference into the shared state.
 */
#include "data/SaveProblems.h"

#include <algorithm>
#include <set>

namespace game {

namespace {
struct State {
  std::vector<std::string> problems;
  std::string folderProblem;
  std::set<std::filesystem::path> protectedFiles;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

std::mutex& SaveProblems::Mutex() {
  static std::mutex m;
  return m;
}

void SaveProblems::Report(const std::string& text) {
  std::lock_guard lock(Mutex());
  auto& list = S().problems;
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

std::vector<std::string> SaveProblems::All() { return Since(0); }

std::vector<std::string> SaveProblems::Since(size_t from) {
  std::lock_guard lock(Mutex());
  const auto& list = S().problems;
  // A `from` equal to the size means nothing new; a larger one, as after Clear, also gives an
  // empty list instead of an iterator past the end.
  if (from >= list.size()) return {};
  return {list.begin() + static_cast<std::ptrdiff_t>(from), list.end()};
}

size_t SaveProblems::Count() {
  std::lock_guard lock(Mutex());
  return S().problems.size();
}

void SaveProblems::SetFolderUnusable(const std::string& reason) {
  {
    // The inner scope releases the lock before Report takes it again; std::mutex is not recursive,
    // so holding it across that call would deadlock.
    std::lock_guard lock(Mutex());
    S().folderProblem = reason;
  }
  Report("Progress cannot be saved: " + reason);
}

std::string SaveProblems::FolderProblem() {
  std::lock_guard lock(Mutex());
  return S().folderProblem;
}

void SaveProblems::Protect(const std::filesystem::path& file) {
  std::lock_guard lock(Mutex());
  // Normalising makes "saves/./a.json" and "saves/a.json" one entry, but a relative and an
  // absolute path stay different.
  S().protectedFiles.insert(file.lexically_normal());
}

bool SaveProblems::IsProtected(const std::filesystem::path& file) {
  std::lock_guard lock(Mutex());
  return S().protectedFiles.count(file.lexically_normal()) != 0;
}

void SaveProblems::Clear() {
  std::lock_guard lock(Mutex());
  S() = State{};
}

}  // namespace game
