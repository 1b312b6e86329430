#include "app/SaveNotice.h"

#include "data/SaveDataWriter.h"
#include "data/SaveProblems.h"
#include "engine/core/Object.h"
#include "engine/platform/SaveQueue.h"

namespace game {

void SaveNotice::Update() {
  // Writes fail in the background; their files are named here as soon as it is known.
  engine::SaveQueue& queue = engine::SaveQueue::Shared();
  if (const size_t failed = queue.failedCount(); failed != failedWrites_) {
    failedWrites_ = failed;
    SaveDataWriter::ReportFailedWrites(queue);
  }
  if (SaveProblems::Count() <= shown_) return;
  std::string text;
  for (const std::string& problem : SaveProblems::Since(shown_)) text += (text.empty() ? "" : "\n") + problem;
  shown_ = SaveProblems::Count();
  if (noticeText) noticeText->text = text;
  if (noticePanel) noticePanel->SetActive(true);
}

void SaveNotice::Dismiss() {
  if (noticePanel) noticePanel->SetActive(false);
}

}  // namespace game
