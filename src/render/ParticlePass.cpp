/*
 * Gathers the particles of all enabled effects on layers the camera sees into one batch of quads
 * and draws them with a single texture. Init has to come before Draw, since it supplies the
 * texture cache and sets up the batch.
 */
#include "render/ParticlePass.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/ParticleEffectSystem.h"
#include "engine/scene/Camera.h"
#include "render/TextureCache.h"

namespace render {

bool ParticlePass::Init(TextureCache& textures) {
  textures_ = &textures;
  return batch_.Init();
}

void ParticlePass::Draw(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj) {
  // Effects only exist while the particle system has some; skip the search otherwise.
  const auto* system = world.GetSystem<engine::ParticleEffectSystem>();
  if (!system || system->count() == 0) return;
  batch_.Clear();
  // Spanning each quad with the camera's own axes is what turns it to face the view, so the batch
  // must be refilled for each camera.
  const engine::Vector3 right = camera.transform()->right(), up = camera.transform()->up();
  for (const engine::ParticleEffect* fx : world.FindObjectsOfType<engine::ParticleEffect>()) {
    if (!fx->enabled() || !camera.SeesLayer(fx->object()->layer())) continue;
    for (const engine::Particle& p : fx->particles()) {
      // `size` is the full width: 0.2 reaches 0.1 to each side of the position.
      const float h = p.size * 0.5f;
      if (h <= 0 || p.color.a <= 0) continue;
      const engine::Vector3 quad[4] = {p.position - right * h - up * h, p.position + right * h - up * h,
                                       p.position + right * h + up * h, p.position - right * h + up * h};
      batch_.Add(quad, {0, 0}, {1, 1}, p.color);
    }
  }
  batch_.Draw(viewProj, textures_->Get("circle"), false);
}

}  // namespace render
