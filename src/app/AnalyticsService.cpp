#include "app/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {

using engine::Log;

namespace {

// ISO 8601 in UTC with milliseconds, independent of the machine's locale and time zone.
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> t{now - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(t.hours().count()),
                static_cast<int>(t.minutes().count()), static_cast<int>(t.seconds().count()),
                static_cast<int>(t.subseconds().count()));
  return text;
}

// Whether the file exists, is not empty and does not end in a line break: a line cut short
// by a crash, after which the next line must start on a line of its own.
bool EndsMidLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = static_cast<std::streamoff>(in.tellg());
  if (size <= 0) return false;
  in.seekg(size - 1);
  char last = '\n';
  in.get(last);
  return last != '\n';
}

}  // namespace

AnalyticsService& AnalyticsService::Of(engine::World& world) {
  AnalyticsService& s = world.System<AnalyticsService>();
  s.world_ = &world;
  if (s.runId_.empty()) s.runId_ = engine::Guid::NewText();
  return s;
}

bool AnalyticsService::RecordingEnabled() { return engine::PlayerPrefs::GetInt(kEnabledPref, 1) != 0; }

std::string AnalyticsService::CheckDependencies() {
  const std::filesystem::path folder = engine::AppPaths::DataFolder();
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return "data folder unavailable";
  file_ = folder / kFileName;
  RotateIfLarge();
  std::ofstream probe(file_, std::ios::binary | std::ios::app);
  if (!probe) return "cannot open " + file_.string() + " for writing";
  return {};
}

void AnalyticsService::RotateIfLarge() {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file_, ec);
  if (ec || size <= kRotateBytes) return;
  std::filesystem::rename(file_, file_.parent_path() / kOldFileName, ec);
  if (ec) Log::Warning("analytics: could not move aside " + file_.string() + ": " + ec.message());
}

bool AnalyticsService::Initialize() {
  if (initialized_) return available_;
  initialized_ = true;
  if (runId_.empty()) runId_ = engine::Guid::NewText();
  const std::string status = CheckDependencies();
  if (!status.empty()) {
    Log::Warning("Could not resolve all analytics dependencies: " + status);
    early_.clear();
    events_.clear();  // nothing of them reached the file
    return false;
  }
  available_ = true;
  needsNewline_ = EndsMidLine(file_);
  Log::Info("Enabling data collection.");
  for (const AnalyticsEvent& e : early_) Write(e);
  early_.clear();
  return true;
}

void AnalyticsService::RecordDesign(const std::string& name) { Record("design", "", name); }

void AnalyticsService::RecordProgression(const std::string& status, const std::string& name) {
  Record("progression", status, name);
}

void AnalyticsService::Record(std::string kind, std::string status, const std::string& name) {
  if (!RecordingEnabled() || (initialized_ && !available_)) return;
  AnalyticsEvent e;
  e.seq = ++seq_;
  e.kind = std::move(kind);
  e.status = std::move(status);
  e.name = name;
  e.utc = UtcNow();
  e.gameTime = world_ ? world_->time().time : 0.0;
  if (events_.size() >= kKeepInMemory) events_.erase(events_.begin());
  events_.push_back(e);
  if (available_) {
    Write(e);
  } else if (early_.size() < kMaxEarly) {
    early_.push_back(std::move(e));
  }
}

std::string AnalyticsService::ToJsonLine(const std::string& runId, const AnalyticsEvent& e) {
  nlohmann::ordered_json j;
  j["run"] = runId;
  j["seq"] = e.seq;
  j["utc"] = e.utc;
  j["gameTime"] = e.gameTime;
  j["kind"] = e.kind;
  if (!e.status.empty()) j["status"] = e.status;
  j["name"] = e.name;
  // Replacement characters instead of an exception for a name that is not UTF-8.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsService::Write(const AnalyticsEvent& e) {
  // Appended piece by piece: "\n" + a temporary string trips GCC 12's -Wrestrict.
  std::string line = needsNewline_ ? "\n" : "";
  line += ToJsonLine(runId_, e);
  line += "\n";
  // Append only, the whole line in one write: what is already in the file is never touched.
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.flush();
  if (out) {
    needsNewline_ = false;
    writeFailed_ = false;
    return;
  }
  if (!writeFailed_) Log::Warning("analytics: could not append to " + file_.string());
  writeFailed_ = true;
  needsNewline_ = EndsMidLine(file_);
}

}  // namespace game
