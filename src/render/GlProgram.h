#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace render {

// A linked GLSL program. Sources are written in the shared subset of GLSL 3.30 and
// GLSL ES 3.00; the version line is added here for the context in use.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Logs the compiler's message and returns false when a stage does not build.
  bool Build(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name);
  GLuint id() const { return id_; }

  // Whether the context is OpenGL ES (set once the context exists).
  static void SetEs(bool es) { es_ = es; }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
  static bool es_;
};

}  // namespace render
