/*
 * Covers the queue that takes file saves from callers and writes them in the background, merging
 * waiting saves of one file. Most tests enqueue, call Flush and then read the disk, since a queued
 * file may not be there before the flush. Some pass their own writer function to hold up, observe
 * or kill the process in the middle of a write. Others fork, because what survives a kill, an exit
 * or a fork can only be seen from another process.
 */
#include "engine/platform/SaveQueue.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveBatchJournal.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

TEST(SaveQueueTest, WaitingWritesOfOneFileAreMergedIntoTheLatest) {
  TempFolder dir;
  // A writer that holds on to its first file until told to go on, as a slow disk would.
  std::mutex mutex;
  // Signals both ways: the writer reports that it has started a file, and the test reports that it
  // may go on.
  std::condition_variable changed;
  bool release = false;
  std::vector<std::string> written;
  SaveQueue queue([&](const fs::path& file, std::string_view contents) {
    {
      std::unique_lock lock(mutex);
      written.push_back(file.filename().string() + "=" + std::string(contents));
      changed.notify_all();
      // Waiting gives up the mutex, so the test can look at written while the writer is held here.
      changed.wait(lock, [&] { return release; });
    }
    return AtomicFile::Write(file, contents);
  });
  queue.Enqueue(dir / "large.json", "large");
  {
    std::unique_lock lock(mutex);
    // Large.json must already be in the writer's hands before the other saves pile up behind it.
    changed.wait(lock, [&] { return !written.empty(); });
  }
  // While the writer is busy, a hundred saves of another file pile up: only the last one
  // may reach the disk.
  for (int i = 0; i < 100; ++i) queue.Enqueue(dir / "prefs.json", "{\"v\":" + std::to_string(i) + "}");
  // The file being written still counts as pending: large.json plus one merged entry for
  // prefs.json.
  EXPECT_EQ(queue.pendingCount(), 2u);
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  queue.Flush();
  EXPECT_EQ(written, (std::vector<std::string>{"large.json=large", "prefs.json={\"v\":99}"}));
  EXPECT_EQ(AtomicFile::Read(dir / "prefs.json"), "{\"v\":99}");
  EXPECT_EQ(queue.writtenCount(), 2u);
  EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(SaveQueueTest, FlushLeavesEveryFileWithItsLastContents) {
  TempFolder dir;
  SaveQueue queue;
  for (int round = 0; round < 5; ++round)
    for (const char* name : {"a.json", "b.json", "c.json"})
      queue.Enqueue(dir / name, std::string(name) + std::to_string(round));
  queue.Flush();
  for (const char* name : {"a.json", "b.json", "c.json"}) EXPECT_EQ(AtomicFile::Read(dir / name), std::string(name) + "4");
}

TEST(SaveQueueTest, ThreadsSavingAtOnceAllLand) {
  TempFolder dir;
  SaveQueue queue;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      // Each thread has its own file, so the final contents are known to be 49 however the threads
      // interleave.
      for (int i = 0; i < 50; ++i) queue.Enqueue(dir / ("file" + std::to_string(t)), std::to_string(i));
    });
  for (auto& th : threads) th.join();
  queue.Flush();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(AtomicFile::Read(dir / ("file" + std::to_string(t))), "49");
  EXPECT_EQ(queue.failedCount(), 0u);
}

TEST(SaveQueueTest, DestroyingTheQueueWritesWhatIsWaiting) {
  TempFolder dir;
  {
    // No Flush is called: the end of this scope destroys the queue, and that alone must write the
    // file.
    SaveQueue queue;
    queue.Enqueue(dir / "a.json", "first");
    queue.Enqueue(dir / "a.json", "last");
  }
  EXPECT_EQ(AtomicFile::Read(dir / "a.json"), "last");
}

TEST(SaveQueueTest, AFailedWriteIsCountedAndLoggedAndTheOthersGoOn) {
  TempFolder dir;
  SaveQueue queue;
  Log::Clear();
  {
    // Handed over together: the writer cannot try the failed file again (as it does at the
    // next change) before the second is queued.
    SaveQueue::Batch both(queue);
    // Nothing can create a folder under /proc, not even root, so this write fails on any Linux
    // machine.
    queue.Enqueue("/proc/whisker-street-test/x.json", "lost");
    queue.Enqueue(dir / "ok.json", "kept");
  }
  queue.Flush();
  EXPECT_EQ(queue.failedCount(), 1u);
  EXPECT_TRUE(Log::Contains("could not save /proc/whisker-street-test/x.json"));
  EXPECT_EQ(AtomicFile::Read(dir / "ok.json"), "kept");
}

TEST(SaveQueueTest, SynchronousModeWritesBeforeEnqueueReturns) {
  TempFolder dir;
  SaveQueue queue;
  queue.Enqueue(dir / "a.json", "queued");
  queue.SetSynchronous(true);  // lands the queued write first
  EXPECT_EQ(AtomicFile::Read(dir / "a.json"), "queued");

  // A process killed right after saving still has the file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // Fork copies only the calling thread, so the child has no writer thread and the save must
  // happen inside Enqueue itself.
  if (child == 0) {
    queue.Enqueue(dir / "a.json", "written by the child");
    // SIGKILL runs no destructors or exit handlers, so only what is already written can be found
    // afterwards.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(AtomicFile::Read(dir / "a.json"), "written by the child");

  queue.Enqueue(dir / "b.json", "at once");
  EXPECT_EQ(AtomicFile::Read(dir / "b.json"), "at once");
  EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(SaveQueueTest, TheSharedQueueIsFlushedWhenTheProgramExits) {
  // The test plays two parts: with the variable set it is the child that saves and exits,
  // otherwise it is the parent that starts that child and checks the file.
  if (const char* file = std::getenv("WS_TEST_SAVE_AT_EXIT")) {
    // The fresh process started below: it queues saves and exits without flushing.
    for (int i = 0; i < 20; ++i) SaveQueue::Shared().Enqueue(file, "saved " + std::to_string(i));
    // Unlike _exit, std::exit runs exit handlers and the destructors of static objects, which is
    // where the shared queue gets its last chance to write.
    std::exit(0);
  }
  TempFolder dir;
  const std::string file = (dir / "exit.json").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // Set after the fork, so the parent's environment stays as it was.
    setenv("WS_TEST_SAVE_AT_EXIT", file.c_str(), 1);
    // Exec replaces the whole process image, so the shared queue starts afresh instead of being a
    // forked copy. The filter keeps the new process to this one test.
    execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=SaveQueueTest.TheSharedQueueIsFlushedWhenTheProgramExits",
          static_cast<char*>(nullptr));
    // Reached only if execl fails; the parent then sees status 127 and the test fails.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(AtomicFile::Read(file), "saved 19");
}

TEST(SaveQueueTest, AForkedChildWritesItsSavesItself) {
  TempFolder dir;
  // Using the shared queue before the fork gets the parent's writer going, so the child inherits a
  // queue whose thread it does not have.
  SaveQueue::Shared().Enqueue(dir / "parent.json", "the writer runs in the parent");
  SaveQueue::Shared().Flush();
  std::fflush(nullptr);  // the child exits normally: it must not print the parent's output again
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int i = 0; i < 20; ++i) SaveQueue::Shared().Enqueue(dir / "child.json", "saved " + std::to_string(i));
    // The child reads the file back without a Flush, so its saves must have landed by the time
    // Enqueue returned. The exit code carries the result to the parent, which cannot see checks
    // made in the child.
    std::exit(AtomicFile::Read(dir / "child.json") == "saved 19" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(AtomicFile::Read(dir / "child.json"), "saved 19");
  SaveQueue::Shared().Enqueue(dir / "parent.json", "the parent's writer still runs");
  SaveQueue::Shared().Flush();
  EXPECT_EQ(AtomicFile::Read(dir / "parent.json"), "the parent's writer still runs");
}

// Writes handed over in one batch go to the writer together, under the folder's journal;
// a single file needs none, and a flush inside a batch lands what it holds so far.
TEST(SaveQueueTest, ABatchsFilesAreWrittenTogetherUnderTheJournal) {
  TempFolder dir;
  const fs::path journal = dir / SaveBatchJournal::kFileName;
  std::vector<std::string> written;  // each file as it is written, and whether the journal stood
  SaveQueue queue([&](const fs::path& file, std::string_view contents) {
    // Looks for the journal at the moment of each write, as it is gone again by the time the test
    // could check.
    written.push_back(file.filename().string() + (fs::exists(journal) ? " journaled" : " alone"));
    return AtomicFile::Write(file, contents);
  });
  queue.Enqueue(dir / "alone.json", "1");
  queue.Flush();
  {
    SaveQueue::Batch frame(queue);
    queue.Enqueue(dir / "shelf.json", "one fewer");
    queue.Enqueue(dir / "basket.json", "one more");
    // Replaces the contents of shelf.json but keeps its place ahead of basket.json, and the
    // pending count stays at 2.
    queue.Enqueue(dir / "shelf.json", "two fewer");
    EXPECT_FALSE(AtomicFile::Read(dir / "shelf.json")) << "held until the batch ends";
    EXPECT_EQ(queue.pendingCount(), 2u);
  }
  queue.Flush();
  EXPECT_EQ(written, (std::vector<std::string>{"alone.json alone", "shelf.json journaled", "basket.json journaled"}));
  EXPECT_EQ(AtomicFile::Read(dir / "shelf.json"), "two fewer");
  EXPECT_FALSE(fs::exists(journal)) << "gone once the files are in place";

  queue.BeginBatch();
  queue.Enqueue(dir / "alone.json", "2");
  // Flush must not wait for EndBatch, or it would never return on this thread.
  queue.Flush();
  EXPECT_EQ(AtomicFile::Read(dir / "alone.json"), "2");
  queue.EndBatch();
}

// A process killed between the two files of a batch: the next start completes the batch.
TEST(SaveQueueTest, ABatchCutShortByAKillIsCompletedAtTheNextStart) {
  TempFolder dir;
  AtomicFile::Write(dir / "shelf.json", "old shelf");
  AtomicFile::Write(dir / "basket.json", "old basket");
  for (bool synchronous : {false, true}) {
    SCOPED_TRACE(synchronous ? "synchronous" : "in the background");
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Built after the fork, so the queue's background writer belongs to the child.
      SaveQueue queue([](const fs::path& file, std::string_view contents) {
        // By now shelf.json is in place and basket.json is not, which is the half-done state that
        // the journal has to repair.
        if (file.filename() == "basket.json") raise(SIGKILL);
        return AtomicFile::Write(file, contents);
      });
      queue.SetSynchronous(synchronous);
      queue.BeginBatch();
      queue.Enqueue(dir / "shelf.json", "new shelf");
      queue.Enqueue(dir / "basket.json", "new basket");
      queue.EndBatch();
      queue.Flush();
      std::_Exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(AtomicFile::Read(dir / "shelf.json"), "new shelf");
    EXPECT_EQ(AtomicFile::Read(dir / "basket.json"), "old basket") << "half of the change on disk";
    // Both files count, though shelf.json was already new: the journal is replayed whole, and
    // writing the same contents again changes nothing.
    EXPECT_EQ(SaveQueue::FinishInterruptedBatch(dir.path()), 2);
    EXPECT_EQ(AtomicFile::Read(dir / "basket.json"), "new basket");
    EXPECT_FALSE(fs::exists(dir / SaveBatchJournal::kFileName));
    EXPECT_EQ(SaveQueue::FinishInterruptedBatch(dir.path()), 0) << "nothing left to do";
    // Puts the old contents back so that the second mode starts from the same state.
    AtomicFile::Write(dir / "shelf.json", "old shelf");
    AtomicFile::Write(dir / "basket.json", "old basket");
  }
}
