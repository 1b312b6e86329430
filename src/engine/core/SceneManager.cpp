/*
 * Keeps the table of scenes and carries out scene changes in two steps. LoadScene and
 * LoadSceneAsync only record a request, and ProcessPending later performs it through Load. At most
 * one request is held, and a newer valid one replaces it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void SceneManager::Register(int index, std::string name, std::function<void(World&)> build) {
  // Registering an index again replaces that scene in place, so indices stay unique; names are not
  // checked.
  for (auto& s : scenes_)
    if (s.index == index) {
      s.name = std::move(name);
      s.build = std::move(build);
      return;
    }
  scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneInfo* SceneManager::Scene(int index) const {
  // The result points into scenes_, so it must not be kept across a Register call that adds a
  // scene.
  for (auto& s : scenes_)
    if (s.index == index) return &s;
  return nullptr;
}

const SceneInfo* SceneManager::Scene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

const SceneInfo* SceneManager::activeScene() const { return Scene(active_); }

bool SceneManager::LoadScene(int index) {
  if (!Scene(index)) {
    Log::Error("LoadScene: no scene with index " + std::to_string(index));
    return false;
  }
  pending_ = index;
  // A newer request replaces a load still waiting for activation; whoever waits on the old
  // one hears that it is over rather than waiting for ever.
  if (pendingOp_) {
    pendingOp_->isDone = true;
    pendingOp_.reset();
  }
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  const SceneInfo* s = Scene(name);
  if (!s) {
    Log::Error("LoadScene: no scene named '" + name + "'");
    return false;
  }
  return LoadScene(s->index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  // Must come before pendingOp_ is set, since LoadScene closes whatever operation it finds there.
  // An unknown index leaves an earlier request in place.
  if (!LoadScene(index)) {
    op->isDone = true;
    op->failed = true;
    return op;
  }
  op->progress = 0.9f;
  pendingOp_ = op;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const SceneInfo* s = Scene(name);
  return LoadSceneAsync(s ? s->index : -1);
}

void SceneManager::ProcessPending() {
  if (!pending_) return;
  if (pendingOp_ && !pendingOp_->allowSceneActivation) return;
  const SceneInfo* s = Scene(*pending_);
  // The request is cleared before loading, so a builder or listener can ask for another scene,
  // which waits for the next call.
  pending_.reset();
  auto op = std::move(pendingOp_);
  if (s) Load(*s);
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
  }
}

void SceneManager::Load(const SceneInfo& scene) {
  world_.UnloadSceneObjects();
  // Set before the builder runs, so activeScene() already names the new scene there.
  active_ = scene.index;
  if (scene.build) scene.build(world_);
  ++loadsCompleted_;
  sceneLoaded.Invoke(scene);
}

}  // namespace engine
