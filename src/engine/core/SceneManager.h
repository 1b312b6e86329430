#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class World;

struct SceneInfo {
  int index = -1;
  std::string name;
  std::function<void(World&)> build;  // creates the scene's objects
};

// A scene load in progress. progress reaches 0.9 while the load waits for
// allowSceneActivation, and 1 once the new scene is in place.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;  // no such scene: done at once, nothing loaded
};

// Scenes are built by functions. Loading happens at the end of the frame that asked for
// it: the objects of the last scene are destroyed (except survivors) and the builder runs.
class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void Register(int index, std::string name, std::function<void(World&)> build);
  bool LoadScene(int index);
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  const SceneInfo* activeScene() const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  const SceneInfo* Scene(int index) const;
  const SceneInfo* Scene(const std::string& name) const;
  int loadsCompleted() const { return loadsCompleted_; }

  Event<const SceneInfo&> sceneLoaded;

  // Called by World at the end of each frame.
  void ProcessPending();

 private:
  void Load(const SceneInfo& scene);
  World& world_;
  std::vector<SceneInfo> scenes_;
  int active_ = -1;
  std::optional<int> pending_;
  std::shared_ptr<AsyncOperation> pendingOp_;
  int loadsCompleted_ = 0;
};

}  // namespace engine
