/*
 * Keeps a map from clip name to a shared clip and the file it came from. Loading passes the file
 * to the back end and stores the handle that comes back; the path is kept so that MoveTo can load
 * the same sound again elsewhere. Since clips are shared, a new handle shows at once through the
 * pointers already given out.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>

#include "engine/audio/IAudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
bool IsWav(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  // Lower-cased so that "Jump.WAV" passes too; the unsigned char parameter matters because
  // std::tolower is undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}
}  // namespace

int AudioClips::LoadFolder(const std::filesystem::path& folder, IAudioBackend& backend) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Warning("sound clips: no folder " + folder.string());
    return 0;
  }
  // Sorted, so that which of two same-named files wins does not depend on the file system.
  std::vector<std::filesystem::path> files;
  // The error_code overloads make an unreadable folder end the walk instead of throwing; files
  // found before that still load.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && IsWav(it->path())) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& f : files)
    if (Load(f.stem().string(), f, backend)) ++loaded;
  return loaded;
}

AudioClipPtr AudioClips::Load(const std::string& name, const std::filesystem::path& file, IAudioBackend& backend) {
  if (clips_.count(name)) {
    Log::Warning("sound clips: '" + name + "' already loaded; skipped " + file.string());
    return nullptr;
  }
  LoadedClip loaded;
  std::string error;
  if (!backend.LoadClip(file, name, loaded, error)) {
    Log::Warning("sound clips: cannot load " + file.string() + ": " + error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(name, loaded.length, loaded.frequency, loaded.channels);
  clip->handle_ = loaded.handle;
  clip->library_ = this;
  clips_[name] = Entry{clip, file};
  reportedMissing_.erase(name);
  return clip;
}

AudioClipPtr AudioClips::Get(const std::string& name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.clip;
  // insert reports true only the first time a name goes in, which limits the log to one line per
  // name.
  if (reportedMissing_.insert(name).second) Log::Warning("sound clips: no clip named '" + name + "'");
  return nullptr;
}

std::vector<std::string> AudioClips::names() const {
  std::vector<std::string> out;
  for (auto& [name, e] : clips_) out.push_back(name);
  return out;
}

void AudioClips::MoveTo(IAudioBackend& from, IAudioBackend& to) {
  for (auto& [name, e] : clips_) {
    if (e.clip->handle_ >= 0) from.UnloadClip(e.clip->handle_);
    // Cleared before the new load, so a failure leaves the clip in the map without a stale handle
    // from the old back end.
    e.clip->handle_ = -1;
    LoadedClip loaded;
    std::string error;
    if (to.LoadClip(e.file, name, loaded, error)) e.clip->handle_ = loaded.handle;
    else Log::Warning(std::string("sound clips: ") + to.name() + " cannot load " + e.file.string() + ": " + error);
  }
}

void AudioClips::UnloadAll(IAudioBackend& backend) {
  for (auto& [name, e] : clips_) {
    if (e.clip->handle_ >= 0) backend.UnloadClip(e.clip->handle_);
    e.clip->handle_ = -1;
    // Sources may still hold the clip; without a library it no longer passes AudioSource::CanPlay.
    e.clip->library_ = nullptr;
  }
  clips_.clear();
}

}  // namespace engine
