#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class AudioManager;

// Which sound file of assets/sounds (by file stem) each clip of the sound service plays.
struct AudioClipBinding {
  engine::AudioClipPtr AudioManager::*field;
  const char* fieldName;
  const char* clip;
};
const std::vector<AudioClipBinding>& AudioClipBindings();

// The services that live for the whole run: the sound service with its two sources and
// clips, the analytics glue and the component that starts analytics, and the advert glue
// with its screens (content/ads/AdvertScreens.h), the save notice and the no-internet notice. A scene may hold them
// too; copies made after the first remove themselves.
void InstallLastingServices(engine::World& world);
engine::Object* MakeAudioManager(engine::World& world);
engine::Object* MakeAnalyticsServices(engine::World& world);

}  // namespace game
