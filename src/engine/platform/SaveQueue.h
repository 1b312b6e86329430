#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// Saving without stalling a frame: the game thread serialises a record and hands the text
// here; one background thread writes it through AtomicFile. Writes of a file that are still
// waiting are merged, so only the latest contents of each file go to disk. Thread-safe.
//
// Writes handed over inside a batch (BeginBatch .. EndBatch, or a Batch in scope; the world
// makes each frame one) go to the writer together when the batch ends, and the writer takes
// everything waiting at once: files of one folder taken together are replaced under a
// SaveBatchJournal, so a crash leaves the folder as it was after some whole frame, never
// with one record of a change written and the other not.
class SaveQueue {
 public:
  // Puts one file on disk and tells whether it worked; must not throw.
  using Writer = std::function<bool(const std::filesystem::path& file, std::string_view contents)>;

  // Writes through AtomicFile::Write.
  SaveQueue();
  // Writes through `writer` (tests watch or hold the writer with it).
  explicit SaveQueue(Writer writer);
  // Writes everything still queued, then stops the writer.
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  // The queue the whole game saves through; flushed when the program exits.
  static SaveQueue& Shared();

  // Queues `contents` for `file`, replacing contents of that file that are still waiting.
  // In synchronous mode the file is written before this returns (inside a batch: before
  // the batch's end returns). A write that fails is
  // kept and tried again, with the latest contents of its file, at the next Enqueue of any
  // file. False when this write failed (synchronous) or the file's last write had failed
  // (in the background: its fate is known only later).
  bool Enqueue(const std::filesystem::path& file, std::string contents);
  // Blocks until everything queued so far is on disk (or has failed and been logged),
  // the writes of a batch still open included.
  void Flush();

  // Batches nest: the writes reach the writer when the outermost one ends.
  void BeginBatch();
  void EndBatch();
  class Batch {
   public:
    explicit Batch(SaveQueue& queue) : queue_(queue) { queue_.BeginBatch(); }
    ~Batch() { queue_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SaveQueue& queue_;
  };
  // Completes a batch that a crash cut short in `folder` (call it at start, before the
  // folder is read); the number of files written.
  static int FinishInterruptedBatch(const std::filesystem::path& folder);

  // On: Enqueue writes at once on the calling thread, so that a process killed right after
  // a save has the file on disk. Turning it on first flushes what is queued.
  // A forked child process always writes this way: the writer thread stayed in the parent
  // (fork while no save is being handed over, as with any lock held across fork).
  void SetSynchronous(bool synchronous);
  bool synchronous() const;

  // Files waiting or being written.
  size_t pendingCount() const;
  // Writes that failed since the queue was made (each one was logged by AtomicFile).
  size_t failedCount() const;
  // Files whose last write failed and that wait for the next change to be tried again.
  std::vector<std::filesystem::path> failedFiles() const;
  // Files actually written (a merged write counts once).
  size_t writtenCount() const;

 private:
  void EnsureWriter();
  void Run();
  bool WriteNow(const std::filesystem::path& file, const std::string& contents, bool inChild);
  void WaitIdle(std::unique_lock<std::mutex>& lock);
  bool InForkedChild() const;
  void WriteWaitingHere(std::unique_lock<std::mutex>& lock);
  using Unit = std::vector<std::pair<std::filesystem::path, std::string>>;
  // Takes every waiting file off the queue, in order (mutex_ held).
  Unit TakeWaiting();
  // Writes the files taken together: those sharing a folder under its journal. True when
  // every file was written.
  bool WriteUnit(const Unit& unit, bool inChild);
  // On the calling thread, once what is queued has landed: writes `unit`, then tries again
  // the files whose last write failed (mutex_ held on entry and on return).
  bool WriteHere(std::unique_lock<std::mutex>& lock, const Unit& unit);
  // Hands the open batch's files to the queue as one (mutex_ held).
  void PublishBatch(std::unique_lock<std::mutex>& lock);
  // Queues the files whose last write failed again, behind what waits (mutex_ held).
  void RequeueFailed();

  struct Signals {
    std::condition_variable wake;  // the writer waits here for work or for stop
    std::condition_variable idle;  // Flush waits here for the queue to empty
  };

  Writer write_;
  mutable std::mutex mutex_;
  // On the heap: a forked child must not destroy them, as the parent's writer waits on them.
  std::unique_ptr<Signals> signals_ = std::make_unique<Signals>();
  std::deque<std::filesystem::path> order_;                 // files in the order first queued
  std::map<std::filesystem::path, std::string> waiting_;    // latest contents per file
  std::map<std::filesystem::path, std::string> failedWrites_;  // failed, to try again
  std::mutex writeMutex_;  // one write at a time, from the writer or a synchronous Enqueue
  bool busy_ = false;      // the writer holds files taken off the queue
  size_t inHand_ = 0;      // how many
  int batchDepth_ = 0;     // open batches
  std::deque<std::filesystem::path> batchOrder_;             // the open batch's files
  std::map<std::filesystem::path, std::string> batchFiles_;  // and their latest contents
  bool stop_ = false;
  bool synchronous_ = false;
  size_t failed_ = 0;
  size_t written_ = 0;
  std::unique_ptr<std::thread> writer_;
  int writerPid_ = 0;  // the process that started the writer
};

}  // namespace engine
