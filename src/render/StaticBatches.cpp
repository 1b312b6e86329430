/*
 * Groups still shapes into instance buffers and draws each group with one call. Add and Remove
 * change just the member lists and mark the group dirty; Upload then refills dirty buffers and
 * drops empty groups. Upload must run after such changes and before Draw, which takes its instance
 * count from the member list, not from the buffer.
 */
#include "render/StaticBatches.h"

#include <algorithm>
#include <cmath>

#include "render/FrameStats.h"
#include "render/TextureCache.h"

namespace render {

namespace {
// Side of the floor squares, in scene units: about one rack and the aisle in front of it.
constexpr float kCell = 4.0f;
// Rounding down keeps squares equal across zero: -1 falls in square -1 and 3.9 in 0, where a plain
// cast would put both in 0.
int Cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
}  // namespace

StaticBatches::~StaticBatches() {
  for (auto& [key, b] : batches_)
    if (b.buffer) glDeleteBuffers(1, &b.buffer);
}

StaticBatches::Key StaticBatches::KeyOf(const Drawable& d) {
  return {d.key, d.texture, d.layer, d.castsShadow, Cell(d.centre.x), Cell(d.centre.z)};
}

void StaticBatches::Add(const Drawable& drawable, Slot& slot) {
  if (slot.batch) return;
  auto [it, fresh] = batches_.try_emplace(KeyOf(drawable));
  Batch& b = it->second;
  if (fresh) {
    b.key = drawable.key;
    b.texture = drawable.texture;
    b.layer = drawable.layer;
    b.castsShadow = drawable.castsShadow;
  }
  // The pointer stays valid as other groups come and go, because map nodes do not move.
  slot.batch = &b;
  slot.index = b.members.size();
  b.members.emplace_back(&drawable, &slot);
  b.dirty = true;
}

void StaticBatches::Remove(Slot& slot) {
  Batch* b = slot.batch;
  if (!b) return;
  // The last member takes the place of the one that leaves.
  b->members[slot.index] = b->members.back();
  // The moved member's slot must learn its new index: taking B from A, B, C, D puts D at 1. If the
  // last member itself leaves, this writes to the slot being cleared below, so the reset comes
  // last.
  b->members[slot.index].second->index = slot.index;
  b->members.pop_back();
  b->dirty = true;
  slot = {};
}

void StaticBatches::Rebuild(Batch& b, std::vector<InstanceData>& scratch) {
  scratch.clear();
  engine::Vector3 lo(1e30f), hi(-1e30f);
  for (const auto& [d, slot] : b.members) {
    scratch.push_back(d->instance);
    lo = glm::min(lo, d->centre - engine::Vector3(d->radius));
    hi = glm::max(hi, d->centre + engine::Vector3(d->radius));
  }
  // The sphere encloses the box around the members' own spheres. Two of radius 1, 4 apart along x,
  // give a 6 x 2 x 2 box and a radius of about 3.32.
  b.centre = (lo + hi) * 0.5f;
  b.radius = glm::length(hi - lo) * 0.5f;
  if (!b.buffer) glGenBuffers(1, &b.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, b.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(InstanceData)), scratch.data(),
               GL_STATIC_DRAW);
  b.dirty = false;
}

void StaticBatches::Upload() {
  for (auto it = batches_.begin(); it != batches_.end();) {
    Batch& b = it->second;
    if (!b.members.empty()) {
      if (b.dirty) Rebuild(b, scratch_);
      ++it;
      continue;
    }
    // Emptied since the last frame: no shape points at it any more.
    if (b.buffer) glDeleteBuffers(1, &b.buffer);
    it = batches_.erase(it);
  }
}

void StaticBatches::Draw(MeshCache& meshes, TextureCache& textures, const std::function<bool(const Batch&)>& keep,
                         FrameStats& stats) {
  for (auto& [key, b] : batches_) {
    if (b.members.empty() || !keep(b)) continue;
    const GpuMesh& mesh = meshes.Get(b.key);
    MeshCache::BindInstances(mesh, b.buffer, 0);
    // Get may upload and so bind a texture itself; choosing unit 0 first keeps the other units'
    // bindings intact.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(b.texture, true));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(b.members.size()));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(b.members.size());
  }
  glBindVertexArray(0);
}

}  // namespace render
