/*
 * Draws one frame of a world: Render refreshes the drawables, the static batches and the lighting,
 * draws the shadow map for one chosen camera, then has RenderCamera draw each camera into the
 * window or into a smaller picture that is stretched at the end. Loose shapes go through
 * DrawBatched, which draws with whatever program its caller has put in use. The lighting is worked
 * out once per frame and shared by the cameras. Members such as width_, lit_ and loose_ are set
 * early in Render and read by the later steps, so the order there matters.
 */
#include "render/SceneRenderer.h"

#include "engine/scene/SignalColours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Outline.h"
#include "engine/scene/RenderRegistry.h"
#include "engine/scene/RenderSettings.h"
#include "render/Frustum.h"
#include "render/ParticlePass.h"
#include "render/ShaderSources.h"
#include "render/WorldTextPass.h"

namespace render {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

namespace {

// How far from the camera shadows reach, in scene units. A smaller reach spreads the map's texels
// over less ground.
constexpr float kShadowDistance = 32.0f;

// Approximates the step from display colour to linear light with a power of 2.2, so 0.5 becomes
// about 0.22. Negative channels count as 0, since their power would be NaN; the scale is applied
// after the curve.
Vector3 Linear(const Color& c, float scale = 1.0f) {
  return Vector3(std::pow(std::max(c.r, 0.0f), 2.2f), std::pow(std::max(c.g, 0.0f), 2.2f),
                 std::pow(std::max(c.b, 0.0f), 2.2f)) *
         scale;
}
Vector3 Srgb(const Color& c, float scale = 1.0f) { return Vector3(c.r, c.g, c.b) * scale; }

}  // namespace

// The light values of one frame. The defaults stand when the world has no sun: a black sun colour
// and no shadows, which leaves the ambient light and the sky.
struct SceneRenderer::Lighting {
  Vector3 sunDir{0.3f, -0.8f, 0.5f};
  Vector3 sunColor{0, 0, 0};
  float shadowStrength = 0;
  bool shadows = false;
  Vector3 skyAmbient, groundAmbient;
  Vector3 skyTop, skyHorizon, ground;
  float exposure = 1;
  float fogDensity = 0;
};

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Both passes are borrowed, not owned, and must outlive the calls to Render. Either may be null;
// RenderCamera then leaves it out.
bool SceneRenderer::Init(WorldTextPass* texts, ParticlePass* particles) {
  texts_ = texts;
  particles_ = particles;
  // Radius 1 is built up front because LitProgram falls back to it when another radius fails.
  bool ok = LitProgram(1).id() != 0;
  ok = depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) && ok;
  ok = outline_.Build("outline", shaders::kOutlineVertex, shaders::kFlatFragment) && ok;
  ok = sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) && ok;
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);
  return ok;
}

// Returns the lit program for a radius, compiling it on first use with the radius as a define
// ahead of the source. Only radii other than 1 fall back by recursion, so a failure of radius 1
// itself ends here.
GlProgram& SceneRenderer::LitProgram(int radius) {
  radius = std::clamp(radius, 0, 2);
  GlProgram& p = litByRadius_[radius];
  if (!litTried_[radius]) {
    litTried_[radius] = true;
    const std::string fragment = "#define SHADOW_RADIUS " + std::to_string(radius) + "\n" + shaders::kLitFragment;
    if (!p.Build("lit", shaders::kLitVertex, fragment)) {
      litTried_[radius] = false;
      if (radius != 1) return LitProgram(1);  // the default filter rather than nothing
    }
  }
  return p;
}

// Draws runs of neighbours that share a mesh key and a texture, one instanced call per run.
// Without sorting, the caller's order is kept and only shapes already side by side are merged,
// which blended shapes need. The program must be in use already, with its other uniforms set.
void SceneRenderer::DrawBatched(std::vector<const Drawable*>& items, GlProgram& program, bool sortForBatches) {
  if (items.empty()) return;
  if (sortForBatches)
    std::sort(items.begin(), items.end(), [](const Drawable* a, const Drawable* b) {
      if (!(a->key == b->key)) return a->key < b->key;
      return a->texture < b->texture;
    });
  scratch_.resize(items.size());
  // Instances are copied in item order, so a run in items covers the same range in the buffer.
  for (size_t i = 0; i < items.size(); ++i) scratch_[i] = items[i]->instance;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = scratch_.size() * sizeof(InstanceData);
  // The capacity is in bytes, never shrinks and at least doubles: with 1000 held, a need for 1100
  // makes it 2000.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // A fresh store each pass, so the driver need not wait for the last pass's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratch_.data());
  const GLint texLoc = program.Uniform("uTex");
  // A negative location means that the program has no such uniform.
  if (texLoc >= 0) glUniform1i(texLoc, 0);
  size_t start = 0;
  // Items with keys A, A, B and one texture give two draws, of two instances and of one.
  while (start < items.size()) {
    const Drawable& first = *items[start];
    size_t end = start + 1;
    while (end < items.size() && items[end]->key == first.key && items[end]->texture == first.texture) ++end;
    const GpuMesh& mesh = meshes_.Get(first.key);
    // The attributes start at the run's first instance, so the draw call itself needs no instance
    // offset.
    MeshCache::BindInstances(mesh, instanceBuffer_, start * sizeof(InstanceData));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(first.texture, true));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - start));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(end - start);
    start = end;
  }
  glBindVertexArray(0);
}

void SceneRenderer::RenderShadows(const engine::Camera& camera, float aspect, const Vector3& sunDir) {
  const Matrix4 vp = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  const float range = std::max(camera.farClipPlane - camera.nearClipPlane, 1e-3f);
  // The share of the view's depth that gets shadows: near 1 and far 101 give 31 / 100 = 0.31. A
  // far plane nearer than the shadow distance gives 1, and the lower bound keeps the fitted slice
  // from being empty.
  const float farFraction = std::clamp((kShadowDistance - camera.nearClipPlane) / range, 0.01f, 1.0f);
  shadow_.Fit(glm::inverse(vp), 0.0f, farFraction, sunDir);
  // Casters are culled by the light's view, not the camera's, because a shape off screen can still
  // throw its shadow into the picture.
  const Frustum lightFrustum(shadow_.viewProj());
  std::vector<const Drawable*> casters;
  for (const Drawable* d : loose_)
    if (d->castsShadow && camera.SeesLayer(d->layer) && lightFrustum.SphereVisible(d->centre, d->radius))
      casters.push_back(d);
  const int before = stats_.instances;
  shadow_.Begin();
  depth_.Use();
  glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, &shadow_.viewProj()[0][0]);
  DrawBatched(casters, depth_, true);
  batches_.Draw(meshes_, textures_, [&](const StaticBatches::Batch& b) {
    return b.castsShadow && camera.SeesLayer(b.layer) && lightFrustum.SphereVisible(b.centre, b.radius);
  }, stats_);
  shadow_.End();
  // The instance counter is shared with the camera passes, so the shadow pass's part is taken as a
  // difference.
  stats_.shadowInstances = stats_.instances - before;
}

void SceneRenderer::DrawSky(const Matrix4& viewProj, const Lighting& l) {
  sky_.Use();
  const Matrix4 inv = glm::inverse(viewProj);
  glUniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
  glUniform3fv(sky_.Uniform("uTop"), 1, &l.skyTop[0]);
  glUniform3fv(sky_.Uniform("uHorizon"), 1, &l.skyHorizon[0]);
  glUniform3fv(sky_.Uniform("uGround"), 1, &l.ground[0]);
  glUniform3fv(sky_.Uniform("uSunDir"), 1, &l.sunDir[0]);
  const Vector3 sunSky = l.sunColor * 0.8f;
  glUniform3fv(sky_.Uniform("uSunColor"), 1, &sunSky[0]);
  glUniform1f(sky_.Uniform("uExposure"), l.exposure);
  // The sky neither tests nor writes depth, so every shape drawn afterwards can cover it.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  ++stats_.drawCalls;
}

void SceneRenderer::SetLitUniforms(const Matrix4& viewProj, const Vector3& camPos, const Lighting& l) {
  lit_->Use();
  glUniformMatrix4fv(lit_->Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
  glUniformMatrix4fv(lit_->Uniform("uLightViewProj"), 1, GL_FALSE, &shadow_.viewProj()[0][0]);
  glUniform3fv(lit_->Uniform("uSunDir"), 1, &l.sunDir[0]);
  glUniform3fv(lit_->Uniform("uSunColor"), 1, &l.sunColor[0]);
  glUniform3fv(lit_->Uniform("uSkyAmbient"), 1, &l.skyAmbient[0]);
  glUniform3fv(lit_->Uniform("uGroundAmbient"), 1, &l.groundAmbient[0]);
  glUniform3fv(lit_->Uniform("uCamPos"), 1, &camPos[0]);
  // Fog takes the horizon's colour at the current exposure, limited to what can be shown: 0.8 at
  // exposure 1.5 would be 1.2 and becomes 1.
  const Vector3 fog = glm::clamp(l.skyHorizon * l.exposure, Vector3(0), Vector3(1));
  glUniform3fv(lit_->Uniform("uFogColor"), 1, &fog[0]);
  glUniform1f(lit_->Uniform("uFogDensity"), l.fogDensity);
  glUniform1f(lit_->Uniform("uShadowStrength"), l.shadows ? l.shadowStrength : 0.0f);
  // The width of one shadow texel in texture coordinates, 1/2048 for a map of 2048. The lower
  // bound avoids dividing by zero while no map has been made.
  glUniform1f(lit_->Uniform("uShadowTexel"), 1.0f / static_cast<float>(std::max(1, shadow_.size())));
  glUniform1i(lit_->Uniform("uUseShadow"), l.shadows ? 1 : 0);
  // The bias shrinks as the map covers more depth: a range of 50 gives 0.02.
  glUniform1f(lit_->Uniform("uShadowBias"), 1.0f / std::max(1e-3f, shadow_.depthRange()));
  glUniform1i(lit_->Uniform("uTex"), 0);
  glUniform1i(lit_->Uniform("uShadow"), 1);
  // The map stays on unit 1 while DrawBatched changes the shapes' textures on unit 0.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow_.texture());
  glActiveTexture(GL_TEXTURE0);
}

// Outlines each object in two passes, using the stencil as a mask. It runs after the opaque
// shapes, whose depth decides which parts show, and relies on the depth test set up by
// RenderCamera.
void SceneRenderer::DrawOutlines(engine::World& world, const engine::Camera& camera, const Matrix4& viewProj) {
  const auto& outlines = engine::RenderRegistry::Of(world).outlines.items();
  const bool colourBlindSafe = world.System<engine::RenderSettings>().colourBlindSafe;
  if (outlines.empty()) return;
  // Outline widths are meant for a picture 1080 pixels high: a width of 4 becomes 2 at a height of
  // 540. Using the height of the picture being drawn keeps the proportion at a lower render scale.
  const float pixelScale = static_cast<float>(height_) / 1080.0f;
  glEnable(GL_STENCIL_TEST);
  for (const engine::Outline* outline : outlines) {
    std::vector<const Drawable*> parts;
    for (engine::MeshRenderer* r : outline->object()->GetComponentsInChildren<engine::MeshRenderer>()) {
      const Drawable* d = drawables_.Find(r);
      if (d && camera.SeesLayer(d->layer)) parts.push_back(d);
    }
    if (parts.empty()) continue;
    // Cleared for each outline, or the mark of one object would cut a hole in the next one's
    // outline.
    glClear(GL_STENCIL_BUFFER_BIT);
    // Mark where the object shows...
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Only fragments that pass the depth test write the mark. The LEQUAL test lets a surface pass
    // against the depth it wrote itself.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The marking pass may change nothing but the stencil, as the object is already in the
    // picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    DrawBatched(parts, depth_, true);
    // ...then draw the grown shape only around it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    outline_.Use();
    glUniformMatrix4fv(outline_.Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform2f(outline_.Uniform("uViewport"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1f(outline_.Uniform("uWidth"), std::clamp(outline->outlineWidth, 0.0f, 40.0f) * pixelScale);
    const Color c = engine::SignalColours::ForDisplay(outline->outlineColor, colourBlindSafe);
    glUniform4f(outline_.Uniform("uColor"), c.r, c.g, c.b, c.a);
    glDisable(GL_CULL_FACE);
    DrawBatched(parts, outline_, true);
    glEnable(GL_CULL_FACE);
    // Depth writes must be on again before the next camera, because glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_STENCIL_TEST);
}

// Draws one camera's view over what earlier cameras left: background, opaque shapes, outlines,
// transparent shapes, then texts and particles. The blended parts come late because they mix with
// what is already there.
void SceneRenderer::RenderCamera(engine::World& world, engine::Camera& camera, const Lighting& light) {
  const float aspect = static_cast<float>(width_) / static_cast<float>(std::max(1, height_));
  const Matrix4 view = camera.ViewMatrix();
  const Matrix4 viewProj = camera.ProjectionMatrix(aspect) * view;
  const Vector3 camPos = camera.transform()->position();
  switch (camera.clearFlags) {
    case engine::CameraClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      DrawSky(viewProj, light);
      break;
    case engine::CameraClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    // Keeps the colours of earlier cameras but forgets their depth, so this camera's shapes land
    // on top.
    case engine::CameraClearFlags::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case engine::CameraClearFlags::Nothing: break;
  }
  const Frustum frustum(viewProj);
  std::vector<const Drawable*> opaque, transparent;
  for (const Drawable* d : loose_) {
    if (!camera.SeesLayer(d->layer) || !frustum.SphereVisible(d->centre, d->radius)) continue;
    (d->transparent ? transparent : opaque).push_back(d);
  }
  // Set afresh for each camera, since the previous one ended with culling off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Scene space is left-handed: the view's mirror turns outward faces clockwise.
  glFrontFace(GL_CW);
  SetLitUniforms(viewProj, camPos, light);
  DrawBatched(opaque, *lit_, true);
  batches_.Draw(meshes_, textures_, [&](const StaticBatches::Batch& b) {
    return camera.SeesLayer(b.layer) && frustum.SphereVisible(b.centre, b.radius);
  }, stats_);
  DrawOutlines(world, camera, viewProj);
  if (!transparent.empty()) {
    // Farthest first, by the distance of the centres, so that nearer shapes blend over those
    // behind them.
    std::sort(transparent.begin(), transparent.end(), [&](const Drawable* a, const Drawable* b) {
      return glm::length(a->centre - camPos) > glm::length(b->centre - camPos);
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The outlines may have put another program in use, so the lit one is selected again.
    SetLitUniforms(viewProj, camPos, light);
    DrawBatched(transparent, *lit_, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glDisable(GL_CULL_FACE);
  if (texts_) texts_->Draw(world, camera, viewProj);
  if (particles_) particles_->Draw(world, camera, viewProj);
}

SceneRenderer::Lighting SceneRenderer::LightingOf(engine::World& world, const engine::RenderSettings& rs) {
  Lighting l;
  if (const engine::Light* sun = engine::Light::Sun(world)) {
    l.sunDir = sun->direction();
    // A negative intensity counts as 0; an intensity of 1 scales the linear colour by 1.6.
    l.sunColor = Linear(sun->color, std::max(0.0f, sun->intensity) * 1.6f);
    l.shadows = sun->shadows && rs.shadowQuality != engine::ShadowQuality::Off;
    l.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
  }
  l.skyAmbient = Linear(rs.ambientLight, rs.ambientIntensity);
  // Light from below is sky light tinted by the ground, plus a quarter of the sky light so that a
  // black ground still gives some. Per channel, sky 0.5 and linear ground 0.2 give 0.14 + 0.125 =
  // 0.265.
  l.groundAmbient = l.skyAmbient * Linear(rs.groundColor, 1.0f) * 1.4f + l.skyAmbient * 0.25f;
  l.skyTop = Srgb(rs.skyTopColor);
  l.skyHorizon = Srgb(rs.skyHorizonColor);
  l.ground = Srgb(rs.groundColor);
  // A setting of 1.25 is the neutral exposure of 1.
  l.exposure = std::max(0.0f, rs.exposure) / 1.25f;
  l.fogDensity = std::max(0.0f, rs.fogDensity);
  return l;
}

// The shadow map of `quality`, made again when the quality asks for another size.
bool SceneRenderer::PrepareShadowMap(engine::ShadowQuality quality) {
  const int size = ShadowMap::SizeFor(quality);
  shadowFilterRadius_ = ShadowMap::FilterRadiusFor(quality);
  // Checked before Init, so a size that failed is neither tried nor logged again every frame.
  if (size == failedShadowSize_) return false;
  if (shadow_.size() == size || shadow_.Init(size)) return true;
  engine::Log::Warning("no shadows: the GPU cannot make a " + std::to_string(size) + " texel shadow map");
  failedShadowSize_ = size;
  return false;
}

// Binds the picture the cameras draw into: the window's own, or a smaller one at the render
// scale. Returns whether it is the smaller one.
bool SceneRenderer::BeginScaled(const engine::RenderSettings& rs, int width, int height) {
  const float scale = std::clamp(rs.renderScale, engine::RenderSettings::kMinRenderScale, 1.0f);
  width_ = width;
  height_ = height;
  if (scale < 1.0f) {
    // Rounded to whole pixels and never below one: 1281 at a scale of 0.5 gives 640.5, so 641.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // If the smaller picture cannot be made, the full size set above stands and the window is
    // drawn directly.
    if (scaled_.Begin(w, h)) {
      width_ = w;
      height_ = h;
      return true;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return false;
}

void SceneRenderer::Render(engine::World& world, int width, int height) {
  // A window with no area would otherwise give a division by zero in the aspect.
  width = std::max(1, width);
  height = std::max(1, height);
  stats_ = {};
  const engine::RenderSettings& rs = world.System<engine::RenderSettings>();
  // Fills loose_ and batches_, which the shadow pass and every camera read, so it comes before
  // both.
  drawables_.Update(engine::RenderRegistry::Of(world).renderers.items(), rs.shadowCasterMinSize, batches_, loose_);
  batches_.Upload();
  stats_.staticBatches = static_cast<int>(batches_.size());
  Lighting l = LightingOf(world, rs);

  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras(world);
  stats_.cameras = static_cast<int>(cameras.size());
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The first camera that paints a background is the world's view: its shadows serve all.
  const engine::Camera* worldCam = nullptr;
  for (engine::Camera* c : cameras)
    if (c->clearFlags == engine::CameraClearFlags::Skybox || c->clearFlags == engine::CameraClearFlags::SolidColor) {
      worldCam = c;
      break;
    }
  // If no camera paints a background, the first one stands in.
  if (!worldCam && !cameras.empty()) worldCam = cameras.front();
  if (worldCam && l.shadows && PrepareShadowMap(rs.shadowQuality)) RenderShadows(*worldCam, aspect, l.sunDir);
  else l.shadows = false;

  // Picked after PrepareShadowMap, which sets the filter radius; without shadows the last radius
  // stays.
  lit_ = &LitProgram(shadowFilterRadius_);
  // Bound after the shadow pass, which draws into its own target.
  const bool scaled = BeginScaled(rs, width, height);
  glViewport(0, 0, width_, height_);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1.0f);
  glClearStencil(0);
  // Gives a clean black start even if the first camera clears no colour or there is no camera at
  // all.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (engine::Camera* c : cameras) RenderCamera(world, *c, l);
  if (scaled) scaled_.End(width, height);
  // Leaves the viewport at the window's size for what is drawn over the scene.
  glViewport(0, 0, width, height);
}

}  // namespace render
