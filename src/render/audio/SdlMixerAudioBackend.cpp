/*
 * Plays clips on SDL_mixer channels and hands out voice numbers to control them. LoadClip stores a
 * chunk under a handle; Play picks the chunk for the wanted pitch, finds an idle channel, sets its
 * gains and starts it. Later calls go through ChannelOf, which turns a voice back into a channel
 * only while that voice still plays there. The game side and the audio thread share just the
 * atomic gains of each channel, which GainEffect reads while mixing.
 */
#include "render/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace render {

namespace {
constexpr int kStartChannels = 32;
// Divides byte lengths into frames, so it has to change together with the format passed to
// Mix_OpenAudioDevice.
constexpr int kBytesPerFrame = 4;  // 16-bit stereo, the format the device is opened with
// Voice numbers carry their channel in the low byte and a serial above it.
constexpr int kChannelBits = 8;
// Keeps voice numbers positive in a 32-bit int: 8,000,000 shifted left by 8 is 2,048,000,000,
// below the limit of 2,147,483,647.
constexpr int kMaxSerial = 8'000'000;
// Set once the device is open and cleared by the destructor, so a new back end can be opened only
// after the old one is destroyed.
bool g_open = false;
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
  if (g_open) {
    error = "an SDL_mixer device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts for the hardware, and the gain effect always
  // sees 16-bit stereo.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_open = true;
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::SdlMixerAudioBackend() {
  Mix_AllocateChannels(kStartChannels);
  // Each gain pair lives in its own allocation because the mixer keeps a raw pointer to it;
  // growing the vector must not move it.
  for (int c = 0; c < kStartChannels; ++c) gains_.push_back(std::make_unique<ChannelGain>());
  channelVoice_.assign(kStartChannels, 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Playback stops before any chunk is freed, as the audio thread could still be reading one.
  Mix_HaltChannel(-1);
  for (auto& [handle, clip] : clips_) {
    for (auto& [key, p] : clip.pitched) Mix_FreeChunk(p.chunk);
    Mix_FreeChunk(clip.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool SdlMixerAudioBackend::LoadClip(const std::filesystem::path& file, const std::string& /*clipName*/,
                                    engine::LoadedClip& out, std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  const int handle = ++nextClip_;
  clips_[handle].chunk = chunk;
  out.handle = handle;
  out.frequency = kFrequency;
  out.channels = 2;
  // An alen of 176,400 bytes is 44,100 frames, which gives a length of 1 second.
  out.length = static_cast<float>(double(chunk->alen / kBytesPerFrame) / kFrequency);
  return true;
}

void SdlMixerAudioBackend::UnloadClip(int handle) {
  auto it = clips_.find(handle);
  if (it == clips_.end()) return;
  // A chunk must not be freed while a channel still reads it.
  for (auto& [key, p] : it->second.pitched) {
    HaltChunk(p.chunk);
    Mix_FreeChunk(p.chunk);
  }
  HaltChunk(it->second.chunk);
  Mix_FreeChunk(it->second.chunk);
  clips_.erase(it);
}

// Compares chunk pointers, so a clip's original and each pitched copy have to be halted
// separately.
void SdlMixerAudioBackend::HaltChunk(const Mix_Chunk* chunk) {
  for (int c = 0; c < channelCount(); ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(Clip& clip, float pitch) {
  // Pitches 1.254 and 1.246 both round to key 125 and share one copy, resampled at 1.25 rather
  // than at the exact pitch.
  const int key = static_cast<int>(std::lround(pitch * 100));
  if (key == 100) return clip.chunk;
  auto it = clip.pitched.find(key);
  if (it != clip.pitched.end()) return it->second.chunk;
  Pitched p;
  p.samples = Resample(reinterpret_cast<const int16_t*>(clip.chunk->abuf), clip.chunk->alen / kBytesPerFrame, 2,
                       static_cast<float>(key) / 100.0f);
  // A pitch that rounds to zero or below yields no samples; the clip then plays at its original
  // pitch.
  if (p.samples.empty()) return clip.chunk;
  p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                              static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
  if (!p.chunk) return clip.chunk;
  Mix_Chunk* chunk = p.chunk;
  clip.pitched.emplace(key, std::move(p));  // moving the vector keeps its buffer where it is
  return chunk;
}

// Reuses the first idle channel, otherwise doubles the pool (32, 64, 128, 256) and returns the
// first new one. A paused channel still counts as playing, so its voice isn't overwritten.
int SdlMixerAudioBackend::FreeChannel() {
  for (int c = 0; c < channelCount(); ++c)
    if (!Mix_Playing(c)) return c;
  if (channelCount() >= kMaxChannels) return -1;
  const int grown = std::min(kMaxChannels, channelCount() * 2);
  const int first = channelCount();
  Mix_AllocateChannels(grown);
  while (channelCount() < grown) gains_.push_back(std::make_unique<ChannelGain>());
  channelVoice_.resize(static_cast<size_t>(grown), 0);
  return first;
}

int SdlMixerAudioBackend::Play(const engine::VoiceStart& start) {
  auto clip = clips_.find(start.clip);
  if (clip == clips_.end()) return -1;
  Mix_Chunk* chunk = ChunkFor(clip->second, start.pitch);
  const int channel = FreeChannel();
  if (channel < 0) return -1;  // every channel busy: this sound is dropped
  float left = 1, right = 1;
  PanGains(start.gain, start.pan, left, right);
  ChannelGain& g = *gains_[static_cast<size_t>(channel)];
  g.left = left;
  g.right = right;
  // The effect goes on before the chunk starts, so no sample slips out at the wrong gain.
  Mix_UnregisterEffect(channel, GainEffect);
  Mix_RegisterEffect(channel, GainEffect, nullptr, &g);
  // The mixer's own volume stays at full, leaving loudness entirely to the gain effect.
  Mix_Volume(channel, MIX_MAX_VOLUME);
  if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
    Mix_UnregisterEffect(channel, GainEffect);
    return -1;
  }
  // Serials run from 1 to kMaxSerial and then start again at 1, so a voice is never 0. Serial 3 on
  // channel 5 gives 3 * 256 + 5 = 773.
  serial_ = serial_ % kMaxSerial + 1;
  const int voice = (serial_ << kChannelBits) | channel;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

// Rejects stale voices: once a channel has started another sound, channelVoice_ holds a different
// number, so an old voice can't stop or change the new sound.
int SdlMixerAudioBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  const int channel = voice & ((1 << kChannelBits) - 1);
  if (channel >= channelCount() || channelVoice_[static_cast<size_t>(channel)] != voice) return -1;
  return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerAudioBackend::Stop(int voice) {
  const int c = ChannelOf(voice);
  if (c >= 0) Mix_HaltChannel(c);
}

void SdlMixerAudioBackend::Pause(int voice) {
  const int c = ChannelOf(voice);
  if (c >= 0) Mix_Pause(c);
}

void SdlMixerAudioBackend::Resume(int voice) {
  const int c = ChannelOf(voice);
  if (c >= 0) Mix_Resume(c);
}

void SdlMixerAudioBackend::SetGain(int voice, float gain, float pan) {
  const int c = ChannelOf(voice);
  if (c < 0) return;
  float left = 1, right = 1;
  PanGains(gain, pan, left, right);
  // Takes effect without restarting the sound, since the effect loads the gains anew for each
  // buffer.
  gains_[static_cast<size_t>(c)]->left = left;
  gains_[static_cast<size_t>(c)]->right = right;
}

bool SdlMixerAudioBackend::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

// Panning only lowers the far side: gain 2 at pan 0.5 gives left 1 and right 2, and the centre
// keeps both at full gain.
void SdlMixerAudioBackend::PanGains(float gain, float pan, float& left, float& right) {
  gain = std::max(0.0f, gain);
  pan = std::clamp(pan, -1.0f, 1.0f);
  left = gain * std::min(1.0f, 1.0f - pan);
  right = gain * std::min(1.0f, 1.0f + pan);
}

void SdlMixerAudioBackend::ApplyGain(int16_t* samples, int frames, float left, float right) {
  if (left == 1.0f && right == 1.0f) return;
  for (int i = 0; i < frames; ++i) {
    const float l = samples[2 * i] * left;
    const float r = samples[2 * i + 1] * right;
    // Clamped before the cast, since an out-of-range float has no defined 16-bit value: 30000 at
    // gain 1.5 becomes 32767, not 45000.
    samples[2 * i] = static_cast<int16_t>(std::clamp(l, -32768.0f, 32767.0f));
    samples[2 * i + 1] = static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
  }
}

std::vector<int16_t> SdlMixerAudioBackend::Resample(const int16_t* samples, size_t frames, int channels,
                                                    float rate) {
  std::vector<int16_t> out;
  // Written as !(rate > 0) so that NaN is refused too.
  if (frames == 0 || channels <= 0 || !(rate > 0)) return out;
  const size_t outFrames = static_cast<size_t>(std::floor(double(frames) / rate));
  out.resize(outFrames * static_cast<size_t>(channels));
  for (size_t i = 0; i < outFrames; ++i) {
    const double from = double(i) * rate;
    const size_t i0 = std::min(static_cast<size_t>(from), frames - 1);
    // The last frame has no successor and is blended with itself. Four frames at rate 0.5 give
    // eight, and the eighth, read from 3.5, repeats frame 3.
    const size_t i1 = std::min(i0 + 1, frames - 1);
    const double f = from - double(i0);
    for (int c = 0; c < channels; ++c) {
      const double a = samples[i0 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      const double b = samples[i1 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      const size_t at = i * static_cast<size_t>(channels) + static_cast<size_t>(c);
      out[at] = static_cast<int16_t>(std::lround(a + (b - a) * f));
    }
  }
  return out;
}

void SdlMixerAudioBackend::GainEffect(int /*channel*/, void* stream, int length, void* gain) {
  // Runs on the audio thread: only the atomics are read.
  auto* g = static_cast<ChannelGain*>(gain);
  ApplyGain(static_cast<int16_t*>(stream), length / kBytesPerFrame, g->left.load(), g->right.load());
}

bool InstallSdlMixerAudio(engine::World& world) {
  std::string error;
  auto backend = SdlMixerAudioBackend::Open(error);
  if (!backend) {
    engine::Log::Warning("audio: no sound device (" + error + "); playing silently");
    return false;
  }
  // The audio system takes ownership, so the device stays open as long as it keeps the back end.
  world.System<engine::AudioSystem>().SetBackend(std::move(backend));
  return true;
}

}  // namespace render
