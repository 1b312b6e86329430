#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {
class World;
}

namespace render {

// Sound through SDL_mixer: one mixer channel per voice, 16-bit stereo output. Gain and pan
// are applied to each channel's samples by a channel effect, so gains above 1 (a mixer
// group raised over 0 dB) really are louder, clipped at full scale. Pitch plays a resampled
// copy of the clip, made once per clip and pitch step of 0.01.
class SdlMixerAudioBackend : public engine::IAudioBackend {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kMaxChannels = 256;

  // Opens the default audio device; null, with the reason in `error`, when there is none.
  // Only one can be open at a time.
  static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  const char* name() const override { return "SDL_mixer"; }
  bool LoadClip(const std::filesystem::path& file, const std::string& clipName, engine::LoadedClip& out,
                std::string& error) override;
  void UnloadClip(int handle) override;
  int Play(const engine::VoiceStart& start) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetGain(int voice, float gain, float pan) override;
  bool IsPlaying(int voice) const override;

  int channelCount() const { return static_cast<int>(gains_.size()); }

  // Scales interleaved 16-bit stereo samples, clipping at full scale.
  static void ApplyGain(int16_t* samples, int frames, float left, float right);
  // Interleaved 16-bit samples played `rate` times as fast (linear interpolation).
  static std::vector<int16_t> Resample(const int16_t* samples, size_t frames, int channels, float rate);
  // Left and right gains of a voice at `gain`, panned from -1 (left) to 1 (right).
  static void PanGains(float gain, float pan, float& left, float& right);

 private:
  struct ChannelGain {
    std::atomic<float> left{1};
    std::atomic<float> right{1};
  };
  struct Pitched {
    std::vector<int16_t> samples;  // owned here: the chunk only points at them
    Mix_Chunk* chunk = nullptr;
  };
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::map<int, Pitched> pitched;  // by pitch in hundredths
  };

  SdlMixerAudioBackend();
  Mix_Chunk* ChunkFor(Clip& clip, float pitch);
  int FreeChannel();
  // The channel of a voice that still plays on it, else -1.
  int ChannelOf(int voice) const;
  void HaltChunk(const Mix_Chunk* chunk);
  static void GainEffect(int channel, void* stream, int length, void* gain);

  std::map<int, Clip> clips_;
  std::vector<std::unique_ptr<ChannelGain>> gains_;
  std::vector<int> channelVoice_;  // the voice each channel last started
  int nextClip_ = 0;
  int serial_ = 0;
};

// Gives the world's audio the default device. When no device can be opened it logs one
// line and the world keeps its silent back end; returns whether a device is in use.
bool InstallSdlMixerAudio(engine::World& world);

}  // namespace render
