/*
 * Turns the frame's renderers into draw data, redoing the work only for those that changed. Update
 * stamps each entry with the frame number, compares it with the state it was made from, and sends
 * it to the static batches or to the loose list; Forget then drops the entries with an old stamp.
 * The loose list points into entries_, whose elements keep their address when the map grows, so
 * those pointers hold until their entry is erased.
 */
#include "render/DrawableCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/scene/MeshRenderer.h"

namespace render {

namespace {

// A material field that affects drawing has to be compared here too, or a change to it would leave
// the old copy in use.
bool SameLook(const engine::Material& a, const engine::Material& b) {
  return a.color == b.color && a.emission == b.emission && a.smoothness == b.smoothness &&
         a.textureScale == b.textureScale && a.textureOffset == b.textureOffset && a.texture == b.texture;
}

void FillInstance(const engine::Matrix4& model, const engine::Material& mat, InstanceData& out) {
  std::memcpy(out.model, &model[0][0], sizeof(out.model));
  const float c[4] = {mat.color.r, mat.color.g, mat.color.b, mat.color.a};
  std::memcpy(out.color, c, sizeof(c));
  // Smoothness travels in the fourth slot, so the emission's own alpha is not passed on.
  const float e[4] = {mat.emission.r, mat.emission.g, mat.emission.b, mat.smoothness};
  std::memcpy(out.emission, e, sizeof(e));
  const float uv[4] = {mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x, mat.textureOffset.y};
  std::memcpy(out.uv, uv, sizeof(uv));
}

}  // namespace

bool DrawableCache::Changed(const Entry& e, const engine::MeshRenderer& r, const engine::Matrix4& model) {
  // The matrix is compared bit by bit: 0 against -0 counts as a change, which costs no more than a
  // remake.
  return std::memcmp(&e.model[0][0], &model[0][0], sizeof(engine::Matrix4)) != 0 || e.kind != r.kind ||
         e.roundness != r.roundness || e.castShadows != r.castShadows || e.drawable.layer != r.object()->layer() ||
         !SameLook(e.material, r.material);
}

void DrawableCache::Make(Entry& e, const engine::MeshRenderer& r, const engine::Matrix4& m, float minShadowSize) {
  e.model = m;
  e.material = r.material;
  e.kind = r.kind;
  e.roundness = r.roundness;
  e.castShadows = r.castShadows;
  e.stillFrames = 0;
  Drawable& d = e.drawable;
  d.renderer = &r;
  // Set before the early return below, since Changed compares the layer of invisible entries as
  // well.
  d.layer = r.object()->layer();
  // The lengths of the three axis columns give the world scale whatever the rotation.
  const engine::Vector3 size{glm::length(engine::Vector3(m[0])), glm::length(engine::Vector3(m[1])),
                             glm::length(engine::Vector3(m[2]))};
  // One flat axis is enough to hide the shape. The fields below then keep their former values, so
  // visible must be checked before the drawable is used.
  e.visible = size.x >= 1e-6f && size.y >= 1e-6f && size.z >= 1e-6f;
  if (!e.visible) return;
  d.key = MeshCache::KeyFor(r.kind, size, r.roundness);
  d.texture = r.material.texture;
  d.centre = engine::Vector3(m[3]);
  // Half the diagonal of a box with these edges: size (2, 3, 6) has length 7, so the radius is
  // 3.5.
  d.radius = 0.5f * glm::length(size);
  d.transparent = r.material.transparent();
  d.castsShadow = r.castShadows && !d.transparent && std::max({size.x, size.y, size.z}) >= minShadowSize;
  FillInstance(m, r.material, d.instance);
}

void DrawableCache::Update(const std::vector<engine::MeshRenderer*>& renderers, float minShadowSize,
                           StaticBatches& batches, std::vector<const Drawable*>& loose) {
  ++frame_;
  loose.clear();
  // A new size limit changes which shapes cast shadows: every copy is made again.
  const bool remakeAll = minShadowSize != minShadowSize_;
  minShadowSize_ = minShadowSize;
  for (const engine::MeshRenderer* r : renderers) {
    const engine::Matrix4& m = r->object()->transform()->localToWorldMatrix();
    auto [it, fresh] = entries_.try_emplace(r);
    Entry& e = it->second;
    e.seen = frame_;
    if (fresh || remakeAll || Changed(e, *r, m)) {
      // Leaves its batch before the copy is rewritten. A new entry comes here with a default slot,
      // which Remove has to accept.
      batches.Remove(e.slot);
      Make(e, *r, m, minShadowSize);
    } else if (e.stillFrames < kSettleFrames) {
      // A change resets the count to 0, so the shape joins a batch on the 30th unchanged frame
      // after it; the count stops there.
      ++e.stillFrames;
    }
    if (!e.visible) continue;
    // Runs every frame for a settled shape, with the same slot, so Add must cope with one it
    // already holds. Transparent shapes stay loose however long they stand.
    if (e.stillFrames >= kSettleFrames && !e.drawable.transparent) batches.Add(e.drawable, e.slot);
    else loose.push_back(&e.drawable);
  }
  Forget(batches);
}

// Drops the copies of shapes that were not among this frame's renderers.
void DrawableCache::Forget(StaticBatches& batches) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.seen == frame_) {
      ++it;
      continue;
    }
    // The slot lives in the entry, so the batch has to let go before the erase.
    batches.Remove(it->second.slot);
    it = entries_.erase(it);
  }
}

const Drawable* DrawableCache::Find(const engine::MeshRenderer* renderer) const {
  auto it = entries_.find(renderer);
  return it != entries_.end() && it->second.visible && it->second.seen == frame_ ? &it->second.drawable : nullptr;
}

}  // namespace render
