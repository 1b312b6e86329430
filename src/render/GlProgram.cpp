/*
 * Compiles and links shader pairs and remembers where their uniforms are. SetEs has to come before
 * Build, because the prelude put in front of each source depends on it. A GL context must be
 * current for building, for uniform lookups and when a built program is destroyed.
 */
#include "render/GlProgram.h"

#include <vector>

#include "engine/platform/Log.h"

namespace render {

bool GlProgram::es_ = false;

namespace {

// The version line must come first in a shader, so the sources carry none. GLSL ES has no default
// fragment precision for floats or shadow samplers, hence the extra lines.
std::string Prelude(bool es) {
  if (es) return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name, bool es) {
  const std::string full = Prelude(es) + source;
  const char* text = full.c_str();
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so the text is terminated even when the driver gives no log.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    engine::Log::Error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                       " does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& name, const std::string& vs, const std::string& fs) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, name, es_);
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, name, es_);
  // Checked after both compiles, so one run logs the errors of both stages.
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glLinkProgram(id_);
  // Still attached, the shaders are only marked here; GL frees them along with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(id_, len, nullptr, log.data());
    engine::Log::Error("shader " + name + " does not link: " + log.data());
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, name);
  // A name the program lacks is cached as -1, which the glUniform calls ignore.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace render
