/*
 * Runs ImGui on OpenGL. Init creates the context, bakes the fonts into a texture and builds the
 * shader; after that each frame is a BeginFrame, drawing into the list it returns, and an EndFrame
 * that turns the list into GL draws. The size given to BeginFrame is kept for the viewport and the
 * scissor boxes of that frame. The GL context must be current throughout, the destructor included.
 */
#include "render/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cstddef>

#include "render/ShaderSources.h"

namespace render {

ImGuiLayer::~ImGuiLayer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (context_) ImGui::DestroyContext(context_);
}

bool ImGuiLayer::Init() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.BackendRendererName = "whisker-street-gl3";
  // Lets one list outgrow 16-bit indices: ImGui then gives commands a vertex offset, which
  // RenderDrawData applies.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // Must come before the pixels are fetched, as that builds the atlas. The result can be ignored
  // because the built-in font serves as well.
  fonts_.Load(*io.Fonts);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  // Rows are packed one byte per pixel; the default alignment of 4 would skew the picture at
  // widths not divisible by 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // ImGui puts this id on its text commands, and RenderDrawData recognises the atlas by it.
  io.Fonts->SetTexID(TextureId(fontTexture_));
  io.Fonts->ClearTexData();

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  return program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment);
}

ImDrawList* ImGuiLayer::BeginFrame(int width, int height, float dt) {
  ImGui::SetCurrentContext(context_);
  // At least one pixel each way, so the projection never divides by zero.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width_), static_cast<float>(height_));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui needs a positive time step; a zero or negative one is replaced by a 60th of a second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  ImGui::NewFrame();
  return ImGui::GetForegroundDrawList();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  if (const ImDrawData* d = ImGui::GetDrawData()) RenderDrawData(*d);
}

void ImGuiLayer::RenderDrawData(const ImDrawData& data) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.25 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
  // Column by column, maps the display to clip space with y pointing down: at 800 x 600 the top
  // left goes to (-1, 1) and the bottom right to (1, -1).
  const float proj[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uProj"), 1, GL_FALSE, proj);
  glUniform1i(program_.Uniform("uTex"), 0);
  const GLint alphaOnly = program_.Uniform("uAlphaOnly");
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  glActiveTexture(GL_TEXTURE0);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    // Each list replaces the contents of both buffers, so its commands must be drawn before the
    // next upload.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert), list->VtxBuffer.Data,
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Callbacks are not run here, so a list has to make do with plain draw commands.
      if (cmd.UserCallback) continue;
      const float cx0 = cmd.ClipRect.x - l, cy0 = cmd.ClipRect.y - t;
      const float cx1 = cmd.ClipRect.z - l, cy1 = cmd.ClipRect.w - t;
      // Also keeps negative sizes from glScissor, which rejects them.
      if (cx1 <= cx0 || cy1 <= cy0) continue;
      // GL counts from the bottom: at height 600 a clip from y 100 to 150 starts at 450 and is 50
      // high.
      glScissor(static_cast<GLint>(cx0), static_cast<GLint>(static_cast<float>(height_) - cy1),
                static_cast<GLsizei>(cx1 - cx0), static_cast<GLsizei>(cy1 - cy0));
      // The vertex offset, without base-vertex draws (not in OpenGL ES 3.0): point the
      // attributes further into the buffer instead.
      const size_t base = static_cast<size_t>(cmd.VtxOffset) * sizeof(ImDrawVert);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(base + offsetof(ImDrawVert, pos)));
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(base + offsetof(ImDrawVert, uv)));
      glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                            reinterpret_cast<void*>(base + offsetof(ImDrawVert, col)));
      const GLuint tex = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
      // The atlas has a red channel only, so the shader must tell it from colour textures.
      glUniform1i(alphaOnly, tex == fontTexture_ ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, tex);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                     reinterpret_cast<void*>(static_cast<size_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
    }
  }
  glBindVertexArray(0);
  // A scissor left on would also confine later clears. Depth testing and culling stay off, so a
  // later pass must enable what it needs.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace render
