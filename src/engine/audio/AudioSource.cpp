/*
 * Plays clips as voices whose positions are tracked by the world's clock. Play and PlayOneShot
 * build a Voice and let the audio system start it; after that, Advance steps each voice once per
 * frame until its clip is over. A voice with id -1 is stepped in the same way, so the source's
 * state does not depend on a working device. Pausing is worked out from the source and the game
 * together and sent to the back end only when it changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

// Null for a template object or a component without an object, which keeps both from playing or
// registering.
AudioSystem* AudioSource::System() const {
  return object() && !object()->isTemplate() ? &object()->world()->System<AudioSystem>() : nullptr;
}

void AudioSource::Warn(const std::string& why) {
  // Once per source: a missing clip on a footstep source would otherwise flood the log.
  if (playback_.warned) return;
  playback_.warned = true;
  Log::Warning("audio source '" + name() + "': " + why);
}

bool AudioSource::CanPlay(const AudioClipPtr& c, AudioSystem* system) {
  // Returns without a warning, so a template does not use up its single log line.
  if (!system) return false;
  if (!c) {
    Warn("no clip to play; ignored");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Warn("cannot play while disabled; ignored");
    return false;
  }
  // A clip's handle means something only to the back end of the library that loaded it, so the
  // library's address is compared.
  if (c->library() != &system->clips()) {
    Warn("clip '" + c->name() + "' belongs to another world; ignored");
    return false;
  }
  return true;
}

double AudioSource::Clock() const {
  const Time& t = object()->world()->time();
  return useGameTime ? t.time : t.unscaledTime;
}

AudioSource::Voice AudioSource::NewVoice(const AudioClipPtr& c, bool loops, float volumeScale) const {
  Voice v;
  v.clip = c;
  v.clock = Clock();
  // NaN is replaced first because clamp would keep it, and a NaN position would never reach the
  // clip's end. A pitch of 5 becomes 3.
  v.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  v.loop = loops;
  v.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  return v;
}

void AudioSource::Play() {
  AudioSystem* system = System();
  if (!CanPlay(clip, system)) return;
  // Stopped before the voice is overwritten; once its id is lost, nothing here could stop it.
  if (playback_.main.id >= 0) system->backend().Stop(playback_.main.id);
  playback_.main = NewVoice(clip, loop, 1);
  playback_.playing = true;
  playback_.paused = false;
  system->Start(*this, playback_.main);
  // Start leaves the voice running, so a source on game time must be held at once when the game is
  // paused.
  SyncDevicePause(*system, object()->world()->time().timeScale <= 0);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
  AudioSystem* system = System();
  if (!CanPlay(oneShotClip, system)) return;
  auto& shots = playback_.oneShots;
  // New shots go to the back, so the front is the oldest; the 33rd shot ends the first.
  if (shots.size() >= kMaxOneShots) {
    if (shots.front().id >= 0) system->backend().Stop(shots.front().id);
    shots.erase(shots.begin());
  }
  shots.push_back(NewVoice(oneShotClip, false, volumeScale));
  // Started in place, so that the id lands in the stored voice and not in a copy.
  system->Start(*this, shots.back());
  SyncDevicePause(*system, object()->world()->time().timeScale <= 0);
}

void AudioSource::Stop() {
  if (auto* system = object() ? object()->world()->GetSystem<AudioSystem>() : nullptr) StopVoices(system->backend());
}

void AudioSource::Pause() {
  AudioSystem* system = System();
  if (!system || playback_.paused) return;
  // Count the time played so far in this frame before holding.
  const bool gamePaused = object()->world()->time().timeScale <= 0;
  // Must run before the paused flag is set, or Step would treat this stretch as held and drop it.
  Advance(*system, gamePaused);
  playback_.paused = true;
  SyncDevicePause(*system, gamePaused);
}

void AudioSource::UnPause() {
  AudioSystem* system = System();
  if (!system || !playback_.paused) return;
  playback_.paused = false;
  // Without fresh clocks, the part of the hold since the last frame step would count as played.
  const double now = Clock();
  playback_.main.clock = now;
  for (Voice& v : playback_.oneShots) v.clock = now;
  SyncDevicePause(*system, object()->world()->time().timeScale <= 0);
}

void AudioSource::StopVoices(IAudioBackend& backend) {
  if (playback_.main.id >= 0) backend.Stop(playback_.main.id);
  for (Voice& v : playback_.oneShots)
    if (v.id >= 0) backend.Stop(v.id);
  playback_.main = Voice{};
  playback_.oneShots.clear();
  playback_.playing = false;
  playback_.paused = false;
}

void AudioSource::DetachVoices(IAudioBackend& backend) {
  if (playback_.main.id >= 0) backend.Stop(playback_.main.id);
  // Only the id goes; position and the playing flag stay, so the main clip keeps advancing
  // silently.
  playback_.main.id = -1;
  for (Voice& v : playback_.oneShots)
    if (v.id >= 0) backend.Stop(v.id);
  playback_.oneShots.clear();
}

void AudioSource::SyncDevicePause(AudioSystem& system, bool gamePaused) {
  // A source on unscaled time plays on through a paused game and is held only by its own Pause.
  const bool hold = playback_.paused || (useGameTime && gamePaused);
  auto sync = [&](Voice& v) {
    if (v.id < 0 || v.devicePaused == hold) return;
    if (hold) system.backend().Pause(v.id);
    else system.backend().Resume(v.id);
    v.devicePaused = hold;
  };
  if (playback_.playing) sync(playback_.main);
  for (Voice& v : playback_.oneShots) sync(v);
}

bool AudioSource::Step(AudioSystem& system, Voice& voice, bool hold) {
  const double now = Clock();
  // Position is in clip seconds: 0.5 s on the clock at pitch 2 moves it by 1 s. The clock below is
  // updated even while held, so held time is not added later.
  if (!hold) voice.position += (now - voice.clock) * voice.pitch;
  voice.clock = now;
  const double length = voice.clip->length();
  if (voice.loop) {
    // Wraps and keeps the overshoot: 2.5 in a clip of 2 s becomes 0.5. A zero length is skipped
    // because fmod by zero gives NaN.
    if (length > 0) voice.position = std::fmod(voice.position, length);
  } else if (voice.position >= length) {
    // The device has usually ended it already; a slower device is told to stop.
    if (voice.id >= 0 && system.backend().IsPlaying(voice.id)) system.backend().Stop(voice.id);
    return false;
  }
  system.Refresh(*this, voice);
  return true;
}

void AudioSource::Advance(AudioSystem& system, bool gamePaused) {
  const bool hold = playback_.paused || (useGameTime && gamePaused);
  if (playback_.playing && !Step(system, playback_.main, hold)) {
    // Resetting the voice lets go of the clip and makes time() read 0 again.
    playback_.main = Voice{};
    playback_.playing = false;
    playback_.paused = false;
  }
  // Each shot is stepped as it is tested. The remaining ones keep their order, which PlayOneShot
  // needs to find the oldest.
  std::erase_if(playback_.oneShots, [&](Voice& v) { return !Step(system, v, hold); });
  SyncDevicePause(system, gamePaused);
}

void AudioSource::OnEnable() {
  if (AudioSystem* system = System()) system->Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (auto* system = object()->world()->GetSystem<AudioSystem>()) {
    // Voices end before the source leaves the list, since the system's shutdown and back end
    // change only reach listed sources.
    StopVoices(system->backend());
    system->Remove(this);
  }
}

void AudioSource::OnDestroy() {
  if (auto* system = object()->world()->GetSystem<AudioSystem>()) system->Remove(this);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume,
                                  const std::string& group) {
  World* world = World::Current();
  if (!world) return;
  if (!clip) {
    Log::Warning("audio: PlayClipAtPoint without a clip; ignored");
    return;
  }
  Object* o = world->CreateObject("One shot audio");
  o->transform()->SetPosition(position);
  auto* source = o->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->spatialBlend = 1;
  source->outputAudioMixerGroup = group;
  // On game time, like the delayed destroy below, so the object outlives its sound.
  source->useGameTime = true;
  // Played after the fields and position are set, because Start works out gain and pan
  // immediately.
  source->Play();
  world->Destroy(o, clip->length());
}

}  // namespace engine
