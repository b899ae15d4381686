/*
 * Issues one draw: Submit sets the program, uniforms, blending and, if asked, a scissor, then
 * draws the mesh with or without indices. Uniforms are filled by name from the shader's own list,
 * so a value that the shader lacks is never looked up.
 */
#include "engine/render/gl/draw_call.h"

#include <array>
#include <string_view>

#include "engine/render/gl/gpu.h"
#include "engine/text/glyph_atlas.h"

namespace tessaly::inline engine {
namespace {

const Texture& TextureFor(const DrawCall& call, std::string_view sampler) {
  // The material's own texture wins. The reference stays good after `own` goes, since the material
  // holds the texture too.
  if (const TexturePtr own = call.material.GetTexture(sampler)) return *own;
  if (sampler == "_MainTex" && call.mainTexture) return *call.mainTexture;
  if (sampler == "_GlyphTex") return GlyphAtlas::Get().texture();
  return Gpu::Get().white();
}

Vec4 ValueFor(const DrawCall& call, std::string_view uniform) {
  if (uniform == "_Alpha") return Vec4(call.alpha);
  if (uniform == "_MainMipBias") return Vec4(TextureFor(call, "_MainTex").options().mipBias);
  return call.material.GetVector(uniform);
}

void SetMatrix(GLint location, const Affine& m) {
  const std::array<float, 9> columns{m.x.x, m.x.y, 0, m.y.x, m.y.y, 0, m.origin.x, m.origin.y, 1};
  glUniformMatrix3fv(location, 1, GL_FALSE, columns.data());
}

void SetValue(const Shader::Uniform& uniform, Vec4 value) {
  if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, value.x);
  if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &value.x);
}

void SetUniforms(const DrawCall& call) {
  // The active unit is always a free one: fetching a texture may upload it, through that unit.
  GLint unit = 0;
  glActiveTexture(GL_TEXTURE0);
  for (const auto& [name, uniform] : call.shader.uniforms()) {
    if (uniform.type == GL_SAMPLER_2D) {
      glBindTexture(GL_TEXTURE_2D, TextureFor(call, name).id());
      glUniform1i(uniform.location, unit++);
      glActiveTexture(GL_TEXTURE0 + unit);
    } else if (name == "_ToClip") {
      SetMatrix(uniform.location, call.toClip);
    } else {
      SetValue(uniform, ValueFor(call, name));
    }
  }
}

void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Source colours count as premultiplied, hence GL_ONE. Multiply gives src * dst + dst * (1 -
  // alpha): 0.5 at alpha 1 over 0.8 leaves 0.4, and alpha 0 leaves 0.8.
  glBlendFuncSeparate(mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                      mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void EnableScissor(const Rect& rect) {
  // Edges are rounded, not the width, so rectangles that share an edge meet: 10.4 to 20.6 becomes
  // 10 to 21.
  const Int2 min(RoundToInt(rect.min.x), RoundToInt(rect.min.y));
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, RoundToInt(rect.max.x) - min.x, RoundToInt(rect.max.y) - min.y);
}

}  // namespace

void DrawCall::Submit() const {
  const GlSection section;
  glUseProgram(shader.id());
  SetUniforms(*this);
  SetBlend(blend);
  // A dry run stops after the counting, with textures and uniforms already set up.
  ++Gpu::Get().stats().drawCalls;
  if (Gpu::Get().dryRun()) return;

  if (scissor) EnableScissor(*scissor);
  glBindVertexArray(mesh.id());
  if (mesh.indexCount() > 0) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.vertexCount()));
  }
  // Left on, the scissor would also limit the next clear and the next draw that has none.
  if (scissor) glDisable(GL_SCISSOR_TEST);
}

}  // namespace tessaly::inline engine
