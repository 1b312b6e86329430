#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// What stands between the game and its saves, for the player to be told: a save folder
// that cannot be made or read, a file that exists but cannot be read, a write that failed.
// Files that could not be read are also kept from being written over, so that the game
// plays on without destroying what it could not load. Thread-safe.
class SaveProblems {
 public:
  // A new problem (the same text twice counts once).
  static void Report(const std::string& text);
  // Every problem so far, oldest first.
  static std::vector<std::string> All();
  // Problems from number `from` on (for a notice that shows each once).
  static std::vector<std::string> Since(size_t from);
  static size_t Count();

  // The save folder cannot be used at all: no progress can be saved this run.
  static void SetFolderUnusable(const std::string& reason);
  static std::string FolderProblem();

  // A file the game could not read: it is not written over this run.
  static void Protect(const std::filesystem::path& file);
  static bool IsProtected(const std::filesystem::path& file);

  // Back to none (a new game clears what it deleted; tests start clean).
  static void Clear();

 private:
  static std::mutex& Mutex();
};

}  // namespace game
