#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// One thing the silent back end was asked to do.
struct AudioRecord {
  enum class Kind { Play, Stop, Pause, Resume, Gain, Mixer };
  Kind kind = Kind::Play;
  int voice = -1;
  std::string clip;       // clip name (voices) or parameter name (Mixer)
  float gain = 0;
  float pan = 0;
  float pitch = 1;
  bool loop = false;
  float decibels = 0;     // Mixer records
  double time = 0;        // game time of the call
  double realTime = 0;
};

// A back end without a device: it plays nothing and records every call, for tests and for
// machines without sound. Voices run on the real-time clock so IsPlaying behaves as a real
// device would. Only the latest kKeep records are kept, so a long run stays small.
class SilentAudioBackend : public IAudioBackend {
 public:
  const char* name() const override { return "silent"; }
  bool LoadClip(const std::filesystem::path& file, const std::string& clipName, LoadedClip& out,
                std::string& error) override;
  void UnloadClip(int handle) override;
  int Play(const VoiceStart& start) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetGain(int voice, float gain, float pan) override;
  bool IsPlaying(int voice) const override;
  void MixerParameterChanged(const std::string& parameter, float decibels) override;
  void SetClock(double gameTime, double realTime) override;

  const std::deque<AudioRecord>& records() const { return records_; }
  std::vector<AudioRecord> Records(AudioRecord::Kind kind) const;
  // Names of the clips started, in order.
  std::vector<std::string> PlayedClips() const;
  // The last decibels recorded for a mixer parameter, or NaN when never set.
  float MixerDecibels(const std::string& parameter) const;
  // The gain a voice plays at now (0 for a voice that is not playing).
  float VoiceGain(int voice) const;
  int playCount() const { return playCount_; }
  void ClearRecords() { records_.clear(); }

  static constexpr size_t kKeep = 8192;

 private:
  struct Clip {
    std::string name;
    float length = 0;
  };
  struct Voice {
    int clip = -1;
    float gain = 0;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    double position = 0;  // seconds into the clip
  };
  void Add(AudioRecord r);
  const Voice* Live(int voice) const;
  void ForgetEnded();

  std::map<int, Clip> clips_;
  std::map<int, Voice> voices_;
  std::map<std::string, float> mixer_;
  std::deque<AudioRecord> records_;
  int nextClip_ = 0;
  int nextVoice_ = 0;
  int playCount_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
};

}  // namespace engine
