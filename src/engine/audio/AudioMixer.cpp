/*
 * Holds the volume groups as a tree stored in a vector, with parents and parameters referring to
 * groups by index. Groups are only ever appended, so those indices stay valid. SetFloat writes a
 * group's decibels through a parameter name, and GroupGain turns them into the linear factor used
 * for voices.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

AudioMixer::AudioMixer() {
  // Pushed directly because AddGroup needs an existing parent. It must come first:
  // AudioSystem::GroupIndex falls back to index 0 as the master.
  groups_.push_back({"Master", -1, 0});
  AddGroup("Music");
  AddGroup("SFX");
  ExposeParameter("MixerBg", "Music");
  ExposeParameter("MixerSfx", "SFX");
}

int AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  const int p = FindGroup(parent);
  if (p < 0 || FindGroup(name) >= 0) return -1;
  groups_.push_back({name, p, 0});
  ++version_;
  return static_cast<int>(groups_.size()) - 1;
}

int AudioMixer::FindGroup(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group) {
  const int g = FindGroup(group);
  if (g < 0) return false;
  for (auto& p : parameters_)
    if (p.name == parameter) {
      p.group = g;
      return true;
    }
  parameters_.push_back({parameter, g});
  return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  // Checked up front because clamp would let NaN through, while infinities simply end at the range
  // limits.
  if (std::isnan(decibels)) {
    Log::Warning("audio mixer: " + parameter + " set to a value that is not a number; ignored");
    return false;
  }
  for (auto& p : parameters_)
    if (p.name == parameter) {
      groups_[static_cast<size_t>(p.group)].volumeDb = std::clamp(decibels, kMinDb, kMaxDb);
      ++version_;
      return true;
    }
  Log::Warning("audio mixer: no exposed parameter '" + parameter + "'");
  return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  for (auto& p : parameters_)
    if (p.name == parameter) {
      decibels = groups_[static_cast<size_t>(p.group)].volumeDb;
      return true;
    }
  return false;
}

std::vector<std::string> AudioMixer::parameterNames() const {
  std::vector<std::string> out;
  for (auto& p : parameters_) out.push_back(p.name);
  return out;
}

float AudioMixer::GroupGain(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size())) return 0;
  float gain = 1;
  // The walk ends because a parent always has a lower index than its child. With a group at -20 dB
  // below a master at -20 dB, the gain is 0.1 * 0.1 = 0.01.
  for (int g = group; g >= 0; g = groups_[static_cast<size_t>(g)].parent)
    gain *= DecibelsToLinear(groups_[static_cast<size_t>(g)].volumeDb);
  return gain;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // Written as a negation so that NaN counts as silence too.
  if (!(decibels > kMinDb)) return 0;  // the bottom of the range, and below, is silence
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
  // Zero, negative values and NaN have no usable logarithm and give the floor; 0.1 gives -20 dB.
  if (!(linear > 0)) return kMinDb;
  return std::clamp(20.0f * std::log10(linear), kMinDb, kMaxDb);
}

}  // namespace engine
