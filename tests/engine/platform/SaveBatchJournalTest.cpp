/*
 * Checks the journal that lets a group of file writes be completed later. Write records names and
 * contents without touching the files themselves; Finish puts the recorded contents in place,
 * removes the journal and returns how many files it wrote.
 */
#include "engine/platform/SaveBatchJournal.h"

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

TEST(SaveBatchJournalTest, FinishPutsTheRecordedFilesInPlaceOnce) {
  TempFolder dir;
  AtomicFile::Write(dir / "a.json", "old a");
  // The second text holds quotes and backslash sequences, which must come back character for
  // character, not decoded.
  ASSERT_TRUE(SaveBatchJournal::Write(dir.path(), {{"a.json", "new a"}, {"b.json", "{\"b\": \"\\u00e9\\n\"}"}}));
  EXPECT_EQ(AtomicFile::Read(dir / "a.json"), "old a") << "the journal alone changes nothing";
  EXPECT_EQ(SaveBatchJournal::Finish(dir.path()), 2);
  EXPECT_EQ(AtomicFile::Read(dir / "a.json"), "new a");
  EXPECT_EQ(AtomicFile::Read(dir / "b.json"), "{\"b\": \"\\u00e9\\n\"}");
  EXPECT_FALSE(fs::exists(dir / SaveBatchJournal::kFileName));
  EXPECT_EQ(SaveBatchJournal::Finish(dir.path()), 0);
}

// A journal that is not ours, or would write outside the folder, is dropped unused.
TEST(SaveBatchJournalTest, AJournalThatCannotBeTrustedWritesNothing) {
  // In the fourth text the first entry is valid, yet a.json must not appear: one bad name rejects
  // the whole journal.
  const char* journals[] = {
      "not json",
      "{\"files\": 3}",
      "{\"files\": [{\"name\": \"a.json\"}]}",
      "{\"files\": [{\"name\": \"a.json\", \"contents\": \"x\"}, {\"name\": \"../escape.json\", \"contents\": \"x\"}]}",
      "{\"files\": [{\"name\": \"..\", \"contents\": \"x\"}]}",
      "{\"files\": [{\"name\": \"\", \"contents\": \"x\"}]}",
  };
  for (const char* text : journals) {
    SCOPED_TRACE(text);
    TempFolder dir;
    // The journal sits one level down so that "../escape.json" would land in dir, where the test
    // can look for it.
    fs::create_directories(dir / "sub");
    AtomicFile::Write(dir / "sub" / SaveBatchJournal::kFileName, text);
    Log::Clear();
    EXPECT_EQ(SaveBatchJournal::Finish(dir / "sub"), 0);
    EXPECT_FALSE(fs::exists(dir / "sub" / "a.json"));
    EXPECT_FALSE(fs::exists(dir / "escape.json"));
    EXPECT_FALSE(fs::exists(dir / "sub" / SaveBatchJournal::kFileName));
    EXPECT_TRUE(Log::Contains("cannot be read"));
  }
}
