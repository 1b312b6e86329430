#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioClips;

// A loaded sound: its name (the file stem), its length and the audio back end's handle to
// the sample data. Clips are owned by the AudioClips library of a world's audio system and
// shared with the sources that play them.
class AudioClip {
 public:
  AudioClip(std::string name, float length, int frequency, int channels)
      : name_(std::move(name)), length_(length), frequency_(frequency), channels_(channels) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds at pitch 1
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // The back end's sample data; -1 when the back end could not take the clip.
  int handle() const { return handle_; }
  // The library the clip belongs to (a clip only plays through its own audio system).
  const AudioClips* library() const { return library_; }

 private:
  friend class AudioClips;
  std::string name_;
  float length_;
  int frequency_;
  int channels_;
  int handle_ = -1;
  const AudioClips* library_ = nullptr;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
