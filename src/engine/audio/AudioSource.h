#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSystem;
class IAudioBackend;

// Plays clips from its object: one main clip (Play, Stop, Pause, loop) and any number of
// overlapping one-shots (PlayOneShot) that never stop the main clip. What a source plays
// is tracked by the world's clock, not asked of the device, so isPlaying reads the same
// with or without sound. The gain that reaches the device is volume (0 to 1) times the
// one-shot's scale times the gain of the output mixer group, with distance fall-off and
// pan from the audio listener when spatialBlend is above 0.
class AudioSource : public ComponentT<AudioSource> {
 public:
  AudioClipPtr clip;
  std::string outputAudioMixerGroup;  // a group of the mixer ("Music", "SFX"); empty: "Master"
  float volume = 1;
  float pitch = 1;             // playback rate, kept within 0.05..3; read when a clip starts
  bool loop = false;           // read when the main clip starts
  bool mute = false;           // plays on, silently
  bool playOnAwake = false;    // start the main clip whenever the source is enabled
  bool useGameTime = false;    // follow game time (stands still while the game is paused)
  float spatialBlend = 0;      // 0 flat, 1 fully positional
  float minDistance = 1;       // full volume up to here
  float maxDistance = 500;     // fall-off stops here

  // Starts the main clip from its beginning (restarting it if it plays).
  void Play();
  // Plays `oneShotClip` once on top of whatever plays; the main clip goes on.
  void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1);
  // Stops the main clip and every one-shot.
  void Stop();
  // Holds the main clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();

  bool isPlaying() const { return playback_.playing && !playback_.paused; }
  bool isPaused() const { return playback_.playing && playback_.paused; }
  // Seconds into the main clip.
  float time() const { return static_cast<float>(playback_.main.position); }
  int oneShotCount() const { return static_cast<int>(playback_.oneShots.size()); }

  // Plays a clip once at a point of the scene from a temporary object that removes itself
  // when the clip is over.
  static void PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1,
                              const std::string& group = "SFX");

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct Voice {
    int id = -1;            // back end voice, -1 when the device could not start it
    AudioClipPtr clip;
    double position = 0;    // seconds into the clip
    double clock = 0;       // the clock reading position was last advanced to
    float pitch = 1;
    float volumeScale = 1;
    bool loop = false;
    float sentGain = -1;    // what the back end was last told
    float sentPan = 0;
    bool devicePaused = false;
  };
  // Runtime state; a copy of the component (Instantiate) starts silent.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) : Playback() {}
    Playback& operator=(const Playback&) = delete;
    Voice main;
    std::vector<Voice> oneShots;
    bool playing = false;
    bool paused = false;
    bool warned = false;
  };

  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 3.0f;
  // Overlapping one-shots kept per source; the oldest stops when another starts.
  static constexpr size_t kMaxOneShots = 32;

  AudioSystem* System() const;
  bool CanPlay(const AudioClipPtr& c, AudioSystem* system);
  void Warn(const std::string& why);
  double Clock() const;
  Voice NewVoice(const AudioClipPtr& c, bool loops, float volumeScale) const;
  // Ends every voice on the back end and forgets what played.
  void StopVoices(IAudioBackend& backend);
  // Ends the voices on a back end that is going away; the main clip plays on without sound
  // and the one-shots are over.
  void DetachVoices(IAudioBackend& backend);
  // Holds or releases the voices on the back end to match the paused state.
  void SyncDevicePause(AudioSystem& system, bool gamePaused);
  // Called by the audio system once per frame.
  void Advance(AudioSystem& system, bool gamePaused);
  // Moves a voice on to the clock; false once a clip that does not loop is over.
  bool Step(AudioSystem& system, Voice& voice, bool hold);

  Playback playback_;
};

}  // namespace engine
