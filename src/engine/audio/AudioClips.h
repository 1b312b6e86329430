#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class IAudioBackend;

// The named clips of a world: every WAV file of a folder (assets/sounds), named by its file
// stem ("dayEnd.wav" is "dayEnd"). The samples live in the audio back end; when the back end
// changes the clips are handed to the new one.
class AudioClips {
 public:
  AudioClips() = default;
  AudioClips(const AudioClips&) = delete;
  AudioClips& operator=(const AudioClips&) = delete;

  // Loads every .wav file below `folder` through `backend`; returns how many loaded. Files
  // that cannot be read are logged and skipped; a second file with a name already taken is
  // logged and skipped. A missing folder is logged and loads nothing.
  int LoadFolder(const std::filesystem::path& folder, IAudioBackend& backend);
  // One file under the given name; null (logged) when it cannot be read or the name is taken.
  AudioClipPtr Load(const std::string& name, const std::filesystem::path& file, IAudioBackend& backend);

  // The clip of that name, or null; a missing name is logged once.
  AudioClipPtr Get(const std::string& name) const;
  bool Contains(const std::string& name) const { return clips_.count(name) != 0; }
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }

  // Hands every clip to another back end (the old one is about to go).
  void MoveTo(IAudioBackend& from, IAudioBackend& to);
  void UnloadAll(IAudioBackend& backend);

 private:
  struct Entry {
    std::shared_ptr<AudioClip> clip;
    std::filesystem::path file;
  };
  std::map<std::string, Entry> clips_;
  mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
