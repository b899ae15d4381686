#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tessaly::inline engine {

/// A compiled program: `assets/shaders/<name>.frag`, with `<name>.vert` if there is one and
/// `ui.vert` if not. Every source is compiled after `prelude.glsl`, which says what the engine
/// provides, so it has no version line of its own. Colours that a shader reads from a picture, and
/// the colour that it writes, are premultiplied by alpha.
class Shader {
 public:
  /// Compiles on first use in a run. `defines` is source text put in front of both stages. Throws
  /// std::runtime_error, with the compiler's message, for a faulty shader.
  static std::shared_ptr<const Shader> Find(std::string_view name, std::string_view defines = {});

  Shader(std::string_view name, std::string_view defines);

  unsigned id() const { return _id; }

  /// Every uniform that the program uses.
  struct Uniform {
    int location = -1;
    unsigned type = 0;
  };
  const std::map<std::string, Uniform, std::less<>>& uniforms() const { return _uniforms; }

 private:
  unsigned _id = 0;  // Lives as long as the window's context.
  std::map<std::string, Uniform, std::less<>> _uniforms;
};

}  // namespace tessaly::inline engine
