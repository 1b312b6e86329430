#pragma once
#include <filesystem>
#include <string>

namespace engine {

// What a back end reports about a sound file it has taken.
struct LoadedClip {
  int handle = -1;
  float length = 0;  // seconds at pitch 1
  int frequency = 0;
  int channels = 0;
};

// How a voice starts. Gain is linear (1 = as recorded; above 1 louder), pan runs from
// -1 (left) to 1 (right), pitch is the playback rate.
struct VoiceStart {
  int clip = -1;
  float gain = 1;
  float pan = 0;
  float pitch = 1;
  bool loop = false;
};

// The device side of audio. The audio system decides what plays, when and how loud; a back
// end only turns that into sound (or records it). Voices are numbered by the back end; a
// voice that ended or was stopped is never reused, so a late call on it does nothing.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual const char* name() const = 0;

  // Takes a sound file; false, with the reason in `error`, when it cannot.
  virtual bool LoadClip(const std::filesystem::path& file, const std::string& clipName, LoadedClip& out,
                        std::string& error) = 0;
  virtual void UnloadClip(int handle) = 0;

  // Starts a voice; returns its number, or -1 when nothing could start.
  virtual int Play(const VoiceStart& start) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetGain(int voice, float gain, float pan) = 0;
  virtual bool IsPlaying(int voice) const = 0;

  // An exposed mixer parameter changed (the gains sent with voices already include it).
  virtual void MixerParameterChanged(const std::string& /*parameter*/, float /*decibels*/) {}
  // The world's clocks, handed over before calls of a frame.
  virtual void SetClock(double /*gameTime*/, double /*realTime*/) {}
};

}  // namespace engine
