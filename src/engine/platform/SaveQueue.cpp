#include "engine/platform/SaveQueue.h"

#include <unistd.h>

#include <map>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveBatchJournal.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// What a forked child inherits of its parent's writer: a thread object naming a thread of
// the parent, and condition variables that thread waits on. The child can neither join nor
// destroy them, so it keeps them for the life of the process.
template <class T>
void Abandon(std::unique_ptr<T> inherited) {
  static auto* kept = new std::vector<void*>();
  kept->push_back(inherited.release());
}

// Keeps the latest contents of each file, the files in the order first handed over.
void Merge(std::map<fs::path, std::string>& files, std::deque<fs::path>& order, const fs::path& file,
           std::string contents) {
  auto [it, added] = files.try_emplace(file, std::move(contents));
  if (added)
    order.push_back(file);
  else
    it->second = std::move(contents);
}

}  // namespace

SaveQueue::SaveQueue() : SaveQueue(&AtomicFile::Write) {}

SaveQueue::SaveQueue(Writer writer) : write_(std::move(writer)) {
  // The writer logs failures, also while the shared queue flushes at exit: touching the log
  // here makes its storage outlive this queue.
  Log::Lines();
}

SaveQueue::~SaveQueue() {
  std::unique_lock lock(mutex_);
  batchDepth_ = 0;
  PublishBatch(lock);
  if (!writer_) return;
  if (InForkedChild()) {
    WriteWaitingHere(lock);
    Abandon(std::move(writer_));
    Abandon(std::move(signals_));
    return;
  }
  WaitIdle(lock);
  stop_ = true;
  lock.unlock();
  signals_->wake.notify_all();
  writer_->join();
}

SaveQueue& SaveQueue::Shared() {
  static SaveQueue queue;
  return queue;
}

bool SaveQueue::Enqueue(const fs::path& file, std::string contents) {
  std::unique_lock lock(mutex_);
  const bool lastFailed = failedWrites_.erase(file) > 0;  // these contents are newer
  if (batchDepth_ > 0) {
    Merge(batchFiles_, batchOrder_, file, std::move(contents));
    return !lastFailed;
  }
  // Anything still queued for this file is older: it must not land after this write.
  if (synchronous_ || InForkedChild()) return WriteHere(lock, {{file, std::move(contents)}});
  RequeueFailed();
  Merge(waiting_, order_, file, std::move(contents));
  EnsureWriter();
  lock.unlock();
  signals_->wake.notify_one();
  return !lastFailed;
}

std::vector<fs::path> SaveQueue::failedFiles() const {
  std::lock_guard lock(mutex_);
  std::vector<fs::path> files;
  for (const auto& [file, contents] : failedWrites_) files.push_back(file);
  return files;
}

// A change is the moment to try again the files whose last write failed.
void SaveQueue::RequeueFailed() {
  for (auto& [other, latest] : failedWrites_) {
    if (waiting_.try_emplace(other, std::move(latest)).second) order_.push_back(other);
  }
  failedWrites_.clear();
}

void SaveQueue::Flush() {
  std::unique_lock lock(mutex_);
  // What the open batch holds so far goes too: whoever flushes is about to read the files.
  PublishBatch(lock);
  WaitIdle(lock);
}

void SaveQueue::SetSynchronous(bool synchronous) {
  std::unique_lock lock(mutex_);
  if (synchronous) {
    PublishBatch(lock);
    WaitIdle(lock);
  }
  synchronous_ = synchronous;
}

void SaveQueue::BeginBatch() {
  std::lock_guard lock(mutex_);
  ++batchDepth_;
}

void SaveQueue::EndBatch() {
  std::unique_lock lock(mutex_);
  if (batchDepth_ > 0 && --batchDepth_ == 0) PublishBatch(lock);
}

int SaveQueue::FinishInterruptedBatch(const fs::path& folder) { return SaveBatchJournal::Finish(folder); }

void SaveQueue::PublishBatch(std::unique_lock<std::mutex>& lock) {
  if (batchOrder_.empty()) return;
  Unit unit;
  for (const fs::path& file : batchOrder_) {
    auto node = batchFiles_.extract(file);
    unit.emplace_back(std::move(node.key()), std::move(node.mapped()));
  }
  batchOrder_.clear();
  if (synchronous_ || InForkedChild()) {
    // Anything still queued is older: it must not land after these.
    WriteHere(lock, unit);
    return;
  }
  RequeueFailed();
  for (auto& [file, contents] : unit) Merge(waiting_, order_, file, std::move(contents));
  EnsureWriter();
  signals_->wake.notify_one();
}

SaveQueue::Unit SaveQueue::TakeWaiting() {
  Unit unit;
  while (!order_.empty()) {
    auto node = waiting_.extract(order_.front());
    order_.pop_front();
    unit.emplace_back(std::move(node.key()), std::move(node.mapped()));
  }
  return unit;
}

bool SaveQueue::WriteHere(std::unique_lock<std::mutex>& lock, const Unit& unit) {
  WaitIdle(lock);
  const bool inChild = InForkedChild();
  Unit retry(failedWrites_.begin(), failedWrites_.end());
  failedWrites_.clear();
  lock.unlock();
  const bool ok = WriteUnit(unit, inChild);
  for (const auto& [other, latest] : retry) WriteNow(other, latest, inChild);
  lock.lock();
  return ok;
}

bool SaveQueue::WriteUnit(const Unit& unit, bool inChild) {
  // By folder, in the order the folders first come: a journal covers the files of one.
  std::vector<fs::path> folders;
  std::map<fs::path, SaveBatchJournal::Files> byFolder;
  for (const auto& [file, contents] : unit) {
    const fs::path folder = file.parent_path();
    auto [it, added] = byFolder.try_emplace(folder);
    if (added) folders.push_back(folder);
    it->second.emplace_back(file.filename().string(), contents);
  }
  bool ok = true;
  for (const fs::path& folder : folders) {
    const SaveBatchJournal::Files& files = byFolder[folder];
    // Without a journal (it could not be written) the files still go, one by one.
    const bool journaled = files.size() > 1 && SaveBatchJournal::Write(folder, files);
    for (const auto& [name, contents] : files) ok = WriteNow(folder / name, contents, inChild) && ok;
    if (journaled) SaveBatchJournal::Remove(folder);
  }
  return ok;
}

bool SaveQueue::synchronous() const {
  std::lock_guard lock(mutex_);
  return synchronous_;
}

size_t SaveQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return waiting_.size() + inHand_ + batchFiles_.size();
}

size_t SaveQueue::failedCount() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

size_t SaveQueue::writtenCount() const {
  std::lock_guard lock(mutex_);
  return written_;
}

// Called with mutex_ held, never in a forked child.
void SaveQueue::EnsureWriter() {
  if (writer_) return;
  writerPid_ = getpid();
  writer_ = std::make_unique<std::thread>([this] { Run(); });
}

// Called with mutex_ held.
void SaveQueue::WaitIdle(std::unique_lock<std::mutex>& lock) {
  if (InForkedChild()) return WriteWaitingHere(lock);
  if (waiting_.empty() && !busy_) return;
  signals_->wake.notify_one();
  signals_->idle.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

// A child forked from a process whose writer had started: the thread and the state of the
// condition variables belong to the parent, so this process must not wait on them.
bool SaveQueue::InForkedChild() const { return writer_ && writerPid_ != getpid(); }

// In a forked child: writes what the parent had queued on the calling thread. A write the
// parent's writer had in hand is the parent's to finish.
void SaveQueue::WriteWaitingHere(std::unique_lock<std::mutex>& lock) {
  busy_ = false;
  inHand_ = 0;
  while (!order_.empty()) {
    const Unit unit = TakeWaiting();
    lock.unlock();
    WriteUnit(unit, /*inChild=*/true);
    lock.lock();
  }
}

bool SaveQueue::WriteNow(const fs::path& file, const std::string& contents, bool inChild) {
  bool ok;
  if (inChild) {
    // The parent's writer may have held writeMutex_ when the process forked.
    ok = write_(file, contents);
  } else {
    std::lock_guard write(writeMutex_);
    ok = write_(file, contents);
  }
  std::lock_guard lock(mutex_);
  ++(ok ? written_ : failed_);
  // Kept for the next change, unless newer contents are already waiting.
  if (!ok && !waiting_.count(file)) failedWrites_[file] = contents;
  return ok;
}

void SaveQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    signals_->wake.wait(lock, [this] { return stop_ || !order_.empty(); });
    if (order_.empty()) return;  // stopping, and nothing left to write
    // Everything waiting at once: what was handed over together lands together.
    const Unit unit = TakeWaiting();
    busy_ = true;
    inHand_ = unit.size();
    lock.unlock();
    WriteUnit(unit, /*inChild=*/false);
    lock.lock();
    busy_ = false;
    inHand_ = 0;
    if (waiting_.empty()) signals_->idle.notify_all();
  }
}

}  // namespace engine
