#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "render/Drawable.h"
#include "render/MeshCache.h"

namespace render {

class TextureCache;
struct FrameStats;

// Shapes that stand still, kept on the GPU in instance buffers grouped by mesh, texture,
// layer, shadow casting and a square of the floor, so that a frame draws a shelf of stock
// without refilling, sorting or sending it again. A group is rebuilt only when a shape joins
// or leaves it; the floor squares keep view culling worth doing.
class StaticBatches {
 public:
  struct Batch;
  // Where a shape sits in the batches; empty while it is drawn on its own.
  struct Slot {
    Batch* batch = nullptr;
    size_t index = 0;
  };
  struct Batch {
    MeshCache::Key key{engine::PrimitiveKind::Box};
    std::string texture;
    int layer = 0;
    bool castsShadow = false;
    // A sphere around every shape of the group.
    engine::Vector3 centre{0, 0, 0};
    float radius = 0;
    std::vector<std::pair<const Drawable*, Slot*>> members;
    GLuint buffer = 0;
    bool dirty = true;
  };

  StaticBatches() = default;
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // `drawable` must stay where it is until it is removed again.
  void Add(const Drawable& drawable, Slot& slot);
  void Remove(Slot& slot);
  // Sends the groups that changed to the GPU.
  void Upload();
  // Draws, with the program in use, each group that `keep` accepts.
  void Draw(MeshCache& meshes, TextureCache& textures, const std::function<bool(const Batch&)>& keep,
            FrameStats& stats);
  size_t size() const { return batches_.size(); }

 private:
  // Mesh, texture, layer, shadow casting and floor square.
  using Key = std::tuple<MeshCache::Key, std::string, int, bool, int, int>;
  static Key KeyOf(const Drawable& d);
  static void Rebuild(Batch& batch, std::vector<InstanceData>& scratch);

  std::map<Key, Batch> batches_;
  std::vector<InstanceData> scratch_;
};

}  // namespace render
