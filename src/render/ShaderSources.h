#pragma once

namespace render::shaders {

// GLSL sources without their version line (GlProgram adds it): the shared subset of
// GLSL 3.30 and GLSL ES 3.00.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// With kSkyVertex: the scene drawn at a smaller render scale, stretched over the window.
extern const char* const kPresentFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
