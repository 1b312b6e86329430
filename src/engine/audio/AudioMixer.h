#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One bus of the mixer. Its volume is in decibels; a group's gain is its own times that of
// every group above it.
struct AudioMixerGroup {
  std::string name;
  int parent = -1;        // index of the group above, -1 for the master
  float volumeDb = 0;
};

// The mixer that every source plays through: groups ("Master" with "Music" and "SFX" below
// it) and exposed parameters, names bound to a group's volume ("MixerBg" is the music
// volume, "MixerSfx" the effects volume). Volumes run from -80 dB (silence) to +20 dB;
// minus infinity, as 20 * log10(0) gives, is silence too.
class AudioMixer {
 public:
  static constexpr float kMinDb = -80;
  static constexpr float kMaxDb = 20;

  AudioMixer();

  // A new group below `parent`; returns its index, or -1 when the name is taken or the
  // parent unknown.
  int AddGroup(const std::string& name, const std::string& parent = "Master");
  // Index of a group, -1 when there is none of that name.
  int FindGroup(const std::string& name) const;
  const std::vector<AudioMixerGroup>& groups() const { return groups_; }

  // Binds a parameter name to a group's volume; false for an unknown group.
  bool ExposeParameter(const std::string& parameter, const std::string& group);
  // False (and nothing changes) for an unknown parameter or a value that is not a number.
  bool SetFloat(const std::string& parameter, float decibels);
  bool GetFloat(const std::string& parameter, float& decibels) const;
  std::vector<std::string> parameterNames() const;

  // Linear gain of a group with the groups above it (0 for an unknown index).
  float GroupGain(int group) const;
  // Bumped on every change, so that the audio system refreshes the gains of playing voices.
  uint64_t version() const { return version_; }

  static float DecibelsToLinear(float decibels);
  static float LinearToDecibels(float linear);

 private:
  struct Parameter {
    std::string name;
    int group;
  };
  std::vector<AudioMixerGroup> groups_;
  std::vector<Parameter> parameters_;
  uint64_t version_ = 0;
};

}  // namespace engine
