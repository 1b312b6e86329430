#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Material.h"
#include "engine/scene/Primitive.h"
#include "render/Drawable.h"
#include "render/StaticBatches.h"

namespace engine {
class MeshRenderer;
}

namespace render {

// The renderer's copy of every shape in the scene, remade only when the shape's transform,
// material, kind, layer or shadow flag changes. A shape that has stood unchanged for a while
// joins the static batches; the others (moving, new or see-through) are listed each frame to
// be drawn one by one.
class DrawableCache {
 public:
  // Frames a shape must stand unchanged before it joins the static batches: things carried,
  // thrown or tweened keep being drawn on their own until they have come to rest.
  static constexpr int kSettleFrames = 30;

  // Brings the copies up to date with `renderers` (this frame's enabled shapes). Shapes
  // smaller than `minShadowSize` cast no shadow. `loose` is refilled with the shapes to draw
  // one by one this frame.
  void Update(const std::vector<engine::MeshRenderer*>& renderers, float minShadowSize, StaticBatches& batches,
              std::vector<const Drawable*>& loose);
  // The copy of an enabled shape, or null (not enabled, or too small to draw).
  const Drawable* Find(const engine::MeshRenderer* renderer) const;

 private:
  struct Entry {
    Drawable drawable;
    // What the copy was made from.
    engine::Matrix4 model{1.0f};
    engine::Material material;
    engine::PrimitiveKind kind = engine::PrimitiveKind::Box;
    float roundness = 0;
    bool castShadows = false;
    bool visible = false;  // false for a shape scaled to nothing
    int stillFrames = 0;
    unsigned seen = 0;
    StaticBatches::Slot slot;
  };
  static bool Changed(const Entry& e, const engine::MeshRenderer& r, const engine::Matrix4& model);
  static void Make(Entry& e, const engine::MeshRenderer& r, const engine::Matrix4& model, float minShadowSize);
  void Forget(StaticBatches& batches);

  std::unordered_map<const engine::MeshRenderer*, Entry> entries_;
  unsigned frame_ = 0;
  float minShadowSize_ = -1;
};

}  // namespace render
