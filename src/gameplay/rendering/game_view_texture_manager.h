#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/pictures/picture_data.h"
#include "engine/async/task.h"
#include "engine/render/texture.h"
#include "gameplay/model/stencil.h"

namespace tessaly::gameplay {

class GameViewTextureManagerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The textures of one picture for one view. Its files are decoded side by side on the pool, each
/// once. Of all the managers only one loads at a time, and only the newest load completes: an
/// `Init` or a `Dispose` anywhere makes an unfinished one fail. Destroying it just ends its load.
class GameViewTextureManager : public Owner {
 public:
  static constexpr std::string_view kStencil = "stencil";
  static constexpr std::string_view kFilled = "filled";
  static constexpr std::string_view kOutline = "outline";
  static constexpr std::string_view kGrid = "grid";

  /// An image without an address is skipped.
  struct Sources {
    /// The stencil, and the coloured image if the picture has one.
    static Sources ForRegionsOf(const content::PictureData& picture);

    std::optional<std::string> outlineFileAddress;
    std::optional<std::string> stencilFileAddress;
    std::optional<std::string> filledFileAddress;
    TexturePtr gridTexture;
    bool loadStencilData = true;
    bool isV2Zip = true;
  };

  /// Does nothing once it has succeeded. Fails with GameViewTextureManagerException, after which,
  /// as after `Dispose`, the manager is of no more use.
  Task<> Init(content::RenderSpecification imageRenderSpecific, Sources sources);

  /// Null for what was not loaded, or has been disposed of. Only the stencil has data.
  TexturePtr GetTexture(std::string_view key) const;
  StencilPtr GetData(std::string_view key) const;

  /// Lets go of all but the grid, which was never its own.
  void Dispose();
  void DisposeTexture(std::string_view key);

 private:
  enum class State { NotLoaded, Loaded, Corrupted };

  struct TextureInfo {
    TexturePtr result;
    StencilPtr data;
    bool available = true;
  };

  Task<> LoadInTurn(int taskKey, Int2 stencilSize, Sources sources);
  Task<> LoadStencil(std::string address, Int2 size, bool keepData, bool isV2Zip);
  Task<> StoreWhenLoaded(std::string_view key, Task<TexturePtr> load);
  void Store(std::string_view key, TextureInfo loaded);
  void Release();

  State _state = State::NotLoaded;
  std::map<std::string, TextureInfo, std::less<>> _textures;
};

}  // namespace tessaly::gameplay
