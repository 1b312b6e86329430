#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioListener;
class SilentAudioBackend;
class World;

// The audio of a world: the back end (silent until the window program installs a device),
// the mixer, the named clips and every enabled source and listener. Once per frame, after
// the late updates, it moves the sources' clips on by the clock and sends changed gains
// (volume, mute, mixer, distance) to the back end.
class AudioSystem : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;
  int order() const override { return 200; }

  IAudioBackend& backend() { return *backend_; }
  // The back end when it is the silent one (the default), else null.
  SilentAudioBackend* silentBackend() const;
  // Replaces the back end: the clips move to the new one and looping main clips start on it
  // again; other voices of the old back end end there.
  void SetBackend(std::unique_ptr<IAudioBackend> backend);

  AudioMixer& mixer() { return mixer_; }
  AudioClips& clips() { return clips_; }
  // The named clip, or null (logged once per name). The first lookup in a world that has
  // loaded no clips yet loads the assets' sound folder.
  AudioClipPtr Clip(const std::string& name);
  int LoadClips(const std::filesystem::path& folder);
  // assets/sounds of the assets folder.
  int LoadDefaultClips();

  // Linear gain a voice of `source` gets, without the listener's fall-off.
  float GainOf(const AudioSource& source, float volumeScale) const;
  // Gain and pan with the listener's fall-off, as sent to the back end.
  void Mix(const AudioSource& source, float volumeScale, float& gain, float& pan) const;
  const AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
  size_t sourceCount() const { return sources_.size(); }

  void BeforeUpdate(World& world) override;
  void AfterLateUpdate(World& world) override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  void Add(AudioListener* l);
  void Remove(AudioListener* l);
  // Starts a voice at the gain the source gives it now; its id is -1 if the device failed.
  void Start(const AudioSource& source, AudioSource::Voice& voice);
  void Refresh(const AudioSource& source, AudioSource::Voice& voice);
  void SyncClock(const World& world);
  int GroupIndex(const std::string& group) const;

  std::unique_ptr<IAudioBackend> backend_;
  AudioMixer mixer_;
  AudioClips clips_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<float> sentDecibels_;  // per exposed parameter, as last told to the back end
  mutable std::set<std::string> unknownGroups_;
  bool defaultClipsTried_ = false;
};

}  // namespace engine
