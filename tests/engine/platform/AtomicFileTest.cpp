/*
 * Checks that AtomicFile::Write either replaces a file completely or fails with a log line and
 * leaves the old contents alone, and that Read tells a missing file from an unreadable one. The
 * failures form a parameterised suite: each FailureCase prepares an obstacle in a fresh temporary
 * folder, and one test body applies the same checks to all of them. A full disk is imitated by
 * lowering the process's file size limit during the write.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// Lists one level of the folder without descending. Errors end the loop instead of throwing, so a
// folder that cannot be opened gives an empty set.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

// The temporary stream closes at the end of the statement, so the text is in the file when the
// function returns.
void WriteRaw(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Files beyond `bytes` cannot grow while the guard lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead, so this must come before the limit is lowered.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit changes; with the hard limit untouched, the destructor may raise it
    // again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so the signal stays ignored for as long as the limit is in force.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(AtomicFileTest, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempFolder dir;
  const fs::path file = dir / "StoreGlobalData.json";
  ASSERT_TRUE(AtomicFile::Write(file, "{\"playerCash\":10.0}"));
  ASSERT_TRUE(AtomicFile::Write(file, "{\"playerCash\":25.5}"));
  EXPECT_EQ(AtomicFile::Read(file), "{\"playerCash\":25.5}");
  // Comparing the complete listing would show a leftover under whatever name.
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"StoreGlobalData.json"});
}

TEST(AtomicFileTest, WriteCreatesMissingFoldersAndKeepsBinaryContents) {
  TempFolder dir;
  const fs::path file = dir / "MobileStore" / "nested" / "data.json";
  // The explicit length of 5 keeps the zero byte and what follows; without it the string would end
  // after "a".
  const std::string contents("a\0b\nc", 5);
  ASSERT_TRUE(AtomicFile::Write(file, contents));
  EXPECT_EQ(AtomicFile::Read(file), contents);
  ASSERT_TRUE(AtomicFile::Write(file, ""));
  EXPECT_EQ(AtomicFile::Read(file), "");
}

struct FailureCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Returns the file to write; may prepare an old version of it.
  std::function<fs::path(const TempFolder&)> prepare;
  const char* oldContents;  // what the old file must still hold, or nullptr when there is none
  bool fullDisk;
};
// Found by GoogleTest to print the parameter by name instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class AtomicFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AtomicFileFailureTest, FailsCleanlyLogsAndKeepsTheOldFile) {
  const FailureCase& c = GetParam();
  TempFolder dir;
  const fs::path file = c.prepare(dir);
  // Earlier tests may have logged failures too; clearing makes sure the message found below
  // belongs to this write.
  Log::Clear();
  bool ok;
  {
    // The limit applies to the whole process, so it is set only for the full-disk case and lifted
    // before the checks run.
    std::optional<FileSizeLimit> limit;
    if (c.fullDisk) limit.emplace(64);
    // 4096 bytes exceed the limit of 64, so the write cannot finish.
    ok = AtomicFile::Write(file, std::string(4096, 'x'));
  }
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Log::Contains("could not save " + file.string())) << "log: " << ::testing::PrintToString(Log::Lines());
  if (c.oldContents) {
    EXPECT_EQ(AtomicFile::Read(file), c.oldContents);
  }
  // No temporary file is left anywhere in the test folder.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AtomicFileFailureTest,
    ::testing::Values(
        FailureCase{"FileInPlaceOfTheFolder",
                    [](const TempFolder& d) {
                      WriteRaw(d / "MobileStore", "a file, not a folder");
                      return d / "MobileStore" / "data.json";
                    },
                    nullptr, false},
        FailureCase{"FolderThatCannotBeMade",
                    [](const TempFolder&) { return fs::path("/proc/whisker-street-test/data.json"); }, nullptr,
                    false},
        FailureCase{"DirectoryInPlaceOfTheFile",
                    [](const TempFolder& d) {
                      // A file cannot be renamed over a directory, and the inner folder keeps this
                      // one from being empty.
                      fs::create_directories(d / "data.json" / "inside");
                      return d / "data.json";
                    },
                    nullptr, false},
        FailureCase{"FullDisk",
                    [](const TempFolder& d) {
                      WriteRaw(d / "data.json", "old contents");
                      return d / "data.json";
                    },
                    "old contents", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, ReadOfAMissingFileIsQuietAndOfAFolderIsLogged) {
  TempFolder dir;
  Log::Clear();
  EXPECT_EQ(AtomicFile::Read(dir / "missing.json"), std::nullopt);
  // Has to be checked before the next read, which does log.
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_EQ(AtomicFile::Read(dir.path()), std::nullopt);
  EXPECT_TRUE(Log::Contains("could not read " + dir.path().string()));
}
