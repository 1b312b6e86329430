/*
 * Connects the sources, mixer, clips and back end of a world. BeforeUpdate hands over the clocks;
 * AfterLateUpdate sends changed mixer parameters and then advances each source, which calls back
 * into Refresh for its gains. Sources and listeners are held as plain pointers that they add and
 * remove themselves. Voice ids and clip handles belong to the current back end, so replacing it
 * follows a strict order.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Gains closer than this are the same to the ear; it keeps the back end from being told
// about every rounding wobble.
constexpr float kGainEpsilon = 1e-4f;
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  // Voices stop before the samples they play are unloaded, and both steps need the back end still
  // alive.
  for (AudioSource* s : sources_) s->StopVoices(*backend_);
  clips_.UnloadAll(*backend_);
}

SilentAudioBackend* AudioSystem::silentBackend() const { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  if (!backend) return;
  // Voices are detached first, then clips move while both back ends exist, and only then is the
  // old one destroyed by the assignment.
  for (AudioSource* s : sources_) s->DetachVoices(*backend_);
  clips_.MoveTo(*backend_, *backend);
  backend_ = std::move(backend);
  // Emptied so that the next AfterLateUpdate sends every parameter to the new back end.
  sentDecibels_.clear();
  Log::Info(std::string("audio: using the ") + backend_->name() + " back end");
  for (AudioSource* s : sources_)
    if (s->playback_.playing && s->playback_.main.loop) {
      // VoiceStart has no start offset, so the loop begins again and the tracked position must
      // match. Main clips that do not loop run out silently.
      s->playback_.main.position = 0;
      Start(*s, s->playback_.main);
      // Start leaves the voice running; this holds it again if the source was paused.
      s->SyncDevicePause(*this, false);
    }
}

AudioClipPtr AudioSystem::Clip(const std::string& name) {
  // The flag limits this to one attempt, so a missing or empty folder is not searched on every
  // lookup. An explicit LoadClips sets it too.
  if (!defaultClipsTried_ && clips_.size() == 0) LoadDefaultClips();
  return clips_.Get(name);
}

int AudioSystem::LoadClips(const std::filesystem::path& folder) {
  defaultClipsTried_ = true;
  return clips_.LoadFolder(folder, *backend_);
}

int AudioSystem::LoadDefaultClips() { return LoadClips(AppPaths::AssetsFolder() / "sounds"); }

int AudioSystem::GroupIndex(const std::string& group) const {
  if (group.empty()) return 0;
  const int g = mixer_.FindGroup(group);
  if (g >= 0) return g;
  if (unknownGroups_.insert(group).second)
    Log::Warning("audio: no mixer group '" + group + "'; playing through Master");
  return 0;
}

float AudioSystem::GainOf(const AudioSource& source, float volumeScale) const {
  if (source.mute) return 0;
  const float volume = std::clamp(source.volume, 0.0f, 1.0f);
  // The volume is capped at 1, but the scale and the group may amplify. Volume 0.5, scale 1 and a
  // group at -20 dB give 0.5 * 1 * 0.1 = 0.05.
  return volume * std::max(0.0f, volumeScale) * mixer_.GroupGain(GroupIndex(source.outputAudioMixerGroup));
}

void AudioSystem::Mix(const AudioSource& source, float volumeScale, float& gain, float& pan) const {
  gain = GainOf(source, volumeScale);
  pan = 0;
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  const AudioListener* ear = listener();
  if (blend <= 0 || !ear || !source.transform()) return;
  const Vector3 offset = source.transform()->position() - ear->transform()->position();
  const float distance = glm::length(offset);
  // The small floor keeps the fall-off from becoming zero over zero, and raising the far limit to
  // at least this value keeps the clamp's bounds in order.
  const float nearest = std::max(source.minDistance, 1e-3f);
  const float farthest = std::max(source.maxDistance, nearest);
  // Inverse-distance fall-off, as sound spreads; it stops falling at the far distance.
  const float falloff = nearest / std::clamp(distance, nearest, farthest);
  // Blends between no fall-off and the full one. At distance 4 with a near distance of 1, the
  // fall-off is 0.25; a blend of 0.5 gives 1 - 0.75 * 0.5 = 0.625.
  gain *= 1 + (falloff - 1) * blend;
  // A source at the ear has no direction, so pan stays 0 and the division is avoided. Otherwise
  // the pan is how far the direction points to the listener's right.
  if (distance > 1e-4f) pan = std::clamp(glm::dot(ear->transform()->right(), offset / distance), -1.0f, 1.0f) * blend;
}

void AudioSystem::Start(const AudioSource& source, AudioSource::Voice& voice) {
  // A voice can start at any point of a frame, so the back end gets the current clocks first.
  if (source.object()) SyncClock(*source.object()->world());
  float gain = 0, pan = 0;
  Mix(source, voice.volumeScale, gain, pan);
  voice.id = backend_->Play(VoiceStart{voice.clip->handle(), gain, pan, voice.pitch, voice.loop});
  voice.sentGain = gain;
  voice.sentPan = pan;
  voice.devicePaused = false;
}

void AudioSystem::Refresh(const AudioSource& source, AudioSource::Voice& voice) {
  if (voice.id < 0) return;
  float gain = 0, pan = 0;
  Mix(source, voice.volumeScale, gain, pan);
  // Compared with what was last sent, not last computed, so a slow fade still gets through once
  // its small steps add up.
  if (std::abs(gain - voice.sentGain) <= kGainEpsilon && std::abs(pan - voice.sentPan) <= kGainEpsilon) return;
  backend_->SetGain(voice.id, gain, pan);
  voice.sentGain = gain;
  voice.sentPan = pan;
}

void AudioSystem::SyncClock(const World& world) { backend_->SetClock(world.time().time, world.time().unscaledTime); }

void AudioSystem::BeforeUpdate(World& world) { SyncClock(world); }

void AudioSystem::AfterLateUpdate(World& world) {
  SyncClock(world);
  const auto params = mixer_.parameterNames();
  // New entries are NaN, which equals nothing, so a newly exposed parameter is sent the first time
  // round.
  sentDecibels_.resize(params.size(), std::nanf(""));
  for (size_t i = 0; i < params.size(); ++i) {
    float db = 0;
    mixer_.GetFloat(params[i], db);
    if (db == sentDecibels_[i]) continue;
    sentDecibels_[i] = db;
    backend_->MixerParameterChanged(params[i], db);
  }
  const bool gamePaused = world.time().timeScale <= 0;
  // Advancing never runs game code, so the list cannot change under the loop.
  for (AudioSource* s : sources_) s->Advance(*this, gamePaused);
}

void AudioSystem::Add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::Add(AudioListener* l) {
  // Listeners are appended as they are enabled and the front one is heard; when it is removed, the
  // next takes over.
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void AudioSystem::Remove(AudioListener* l) { std::erase(listeners_, l); }

}  // namespace engine
