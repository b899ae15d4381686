/*
 * Builds GL programs from asset files and keeps them for reuse. Find looks in the cache and
 * constructs a Shader on a miss; the constructor compiles both stages, links them and then lists
 * the active uniforms with their locations and types. A compile or link error surfaces as an
 * exception carrying the driver's log.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/gl/gpu.h"
#include "engine/text/glyph_atlas.h"

namespace tessaly::inline engine {
namespace {

struct ShaderCache {
  std::map<std::string, std::shared_ptr<const Shader>> shaders;
};

using Message = std::array<char, 2048>;

// The binary search needs Assets::List to return sorted paths that include the folder.
std::string VertexFileOf(std::string_view name) {
  const std::string own = fmt::format("shaders/{}.vert", name);
  return std::ranges::binary_search(Assets::List("shaders"), own) ? own : "shaders/ui.vert";
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  const std::string source = fmt::format(
      "#version 300 es\n#define {}\n#define GLYPH_ATLAS_SIDE {}.0\n#define GLYPH_MARGIN {}.0\n"
      "{}\n{}\n#line 1\n{}",
      stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", GlyphAtlas::kSide, GlyphAtlas::kMargin,
      defines, Assets::ReadText("shaders/prelude.glsl"), Assets::ReadText(file));
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It goes when the program does.

  GLint compiled = GL_FALSE;
  // While attached, the shader is only marked for deletion, so its status and log can still be
  // read.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("Shader {} does not compile: {}", file, message.data()));
}

void Link(GLuint program, std::string_view name) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("Shader {} does not link: {}", name, message.data()));
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name, std::string_view defines) {
  // The newline keeps name and defines apart in the key: "ab" without defines differs from "a"
  // with "b".
  auto& shader = PerRun<ShaderCache>().shaders[fmt::format("{}\n{}", name, defines)];
  // If construction throws, the entry stays null and the next Find compiles again.
  if (!shader) shader = std::make_shared<Shader>(name, defines);
  return shader;
}

Shader::Shader(std::string_view name, std::string_view defines) {
  const GlSection section;
  _id = glCreateProgram();
  AttachStage(_id, GL_VERTEX_SHADER, VertexFileOf(name), defines);
  AttachStage(_id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
  Link(_id, name);

  GLint count = 0;
  glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    Message uniform{};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(_id, i, uniform.size(), nullptr, &elements, &type, uniform.data());
    // GL lists an array of basic type once, with `[0]` at the end of its name. A uniform inside a
    // block has location -1.
    _uniforms[uniform.data()] = {glGetUniformLocation(_id, uniform.data()), type};
  }
}

}  // namespace tessaly::inline engine
