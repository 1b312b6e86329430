/*
 * Stands in for a sound device by bookkeeping: clips and voices sit in maps under their handles,
 * and playback is a position in seconds that SetClock moves forward. Calls that change a voice or
 * a mixer parameter build an AudioRecord and hand it to Add, which stamps it with the last clock
 * values. Whether a voice still plays is decided in Live, shared by IsPlaying, VoiceGain and
 * ForgetEnded. A clip must be loaded before Play accepts its handle, and time passes for voices
 * only when SetClock is called.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

#include "engine/audio/WavInfo.h"

namespace engine {

bool SilentAudioBackend::LoadClip(const std::filesystem::path& file, const std::string& clipName, LoadedClip& out,
                                  std::string& error) {
  WavInfo info;
  if (!WavInfo::Read(file, info, error)) return false;
  // Counting starts from 0, so the first handle is 1, and a handle is not given out again after
  // its clip is unloaded.
  const int handle = ++nextClip_;
  clips_[handle] = Clip{clipName, static_cast<float>(info.length)};
  out = LoadedClip{handle, static_cast<float>(info.length), info.sampleRate, info.channels};
  return true;
}

void SilentAudioBackend::UnloadClip(int handle) {
  clips_.erase(handle);
  // Voices go with their clip, without a Stop record. Stop, Pause, Resume and SetGain rely on
  // this: they look the name up with clips_[...], which would insert an empty clip if it were
  // gone.
  std::erase_if(voices_, [handle](const auto& v) { return v.second.clip == handle; });
}

int SilentAudioBackend::Play(const VoiceStart& start) {
  auto clip = clips_.find(start.clip);
  // An unknown clip gives -1 and leaves no voice, no record and no count.
  if (clip == clips_.end()) return -1;
  const int voice = ++nextVoice_;
  voices_[voice] = Voice{start.clip, start.gain, start.pitch, start.loop, false, 0};
  ++playCount_;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Play;
  r.voice = voice;
  r.clip = clip->second.name;
  r.gain = start.gain;
  r.pan = start.pan;
  r.pitch = start.pitch;
  r.loop = start.loop;
  Add(std::move(r));
  return voice;
}

void SilentAudioBackend::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Stop;
  r.voice = voice;
  // The name has to be copied before the erase, which invalidates `it`.
  r.clip = clips_[it->second.clip].name;
  voices_.erase(it);
  Add(std::move(r));
}

void SilentAudioBackend::Pause(int voice) {
  auto it = voices_.find(voice);
  // Pausing twice adds no second record; Resume likewise ignores a voice that is not paused.
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Pause;
  r.voice = voice;
  r.clip = clips_[it->second.clip].name;
  Add(std::move(r));
}

void SilentAudioBackend::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Resume;
  r.voice = voice;
  r.clip = clips_[it->second.clip].name;
  Add(std::move(r));
}

void SilentAudioBackend::SetGain(int voice, float gain, float pan) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.gain = gain;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Gain;
  r.voice = voice;
  r.clip = clips_[it->second.clip].name;
  r.gain = gain;
  // Pan goes into the record only; a voice keeps just its gain.
  r.pan = pan;
  Add(std::move(r));
}

bool SilentAudioBackend::IsPlaying(int voice) const { return Live(voice) != nullptr; }

void SilentAudioBackend::MixerParameterChanged(const std::string& parameter, float decibels) {
  mixer_[parameter] = decibels;
  AudioRecord r;
  r.kind = AudioRecord::Kind::Mixer;
  r.clip = parameter;
  r.decibels = decibels;
  Add(std::move(r));
}

void SilentAudioBackend::SetClock(double gameTime, double realTime) {
  // Voices advance by real time, so game time standing still does not hold them. With 0.5 s passed
  // and pitch 2, a voice moves 1 s into its clip.
  const double dt = realTime - realTime_;
  gameTime_ = gameTime;
  realTime_ = realTime;
  if (dt <= 0) return;
  for (auto& [id, v] : voices_)
    if (!v.paused) v.position += dt * v.pitch;
  ForgetEnded();
}

std::vector<AudioRecord> SilentAudioBackend::Records(AudioRecord::Kind kind) const {
  std::vector<AudioRecord> out;
  for (const auto& r : records_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

std::vector<std::string> SilentAudioBackend::PlayedClips() const {
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.kind == AudioRecord::Kind::Play) out.push_back(r.clip);
  return out;
}

float SilentAudioBackend::MixerDecibels(const std::string& parameter) const {
  auto it = mixer_.find(parameter);
  // NaN tells "never set" from a real 0 dB; test it with std::isnan, since NaN equals nothing,
  // itself included.
  return it == mixer_.end() ? std::nanf("") : it->second;
}

float SilentAudioBackend::VoiceGain(int voice) const {
  const Voice* v = Live(voice);
  return v ? v->gain : 0.0f;
}

void SilentAudioBackend::Add(AudioRecord r) {
  r.time = gameTime_;
  r.realTime = realTime_;
  records_.push_back(std::move(r));
  // Each call adds one record, so dropping one from the front is enough to hold the limit.
  // playCount_ still counts plays whose records have gone.
  if (records_.size() > kKeep) records_.pop_front();
}

const SilentAudioBackend::Voice* SilentAudioBackend::Live(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return nullptr;
  const Voice& v = it->second;
  auto clip = clips_.find(v.clip);
  if (clip == clips_.end()) return nullptr;
  // A 2 s clip has ended at position 2.0. A looping voice is exempt, and its position grows past
  // the length without wrapping.
  if (!v.loop && v.position >= clip->second.length) return nullptr;
  return &v;
}

void SilentAudioBackend::ForgetEnded() {
  std::erase_if(voices_, [this](const auto& v) { return Live(v.first) == nullptr; });
}

}  // namespace engine
