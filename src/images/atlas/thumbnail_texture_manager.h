#pragma once

#include <map>
#include <memory>
#include <vector>

#include "images/atlas/dynamic_atlas.h"
#include "images/cache/texture_manager.h"

namespace tessaly::content {
class PictureData;
}

namespace tessaly::images {

/// Puts thumbnails into the cells of the atlas, for as long as somebody holds a handle on them.
/// Cells are reused in a ring, so a thumbnail that was let go of stays for a while, and shows at
/// once if it is asked for again. Main thread only.
class ThumbnailTextureManager : public GameServiceBase {
  struct Registry;

 public:
  struct InitParam {
    TextureManager& imageService;
    DynamicAtlas& dynamicAtlas;
  };

  /// One reference on a thumbnail, dropped by `Dispose` or with the handle.
  class ManagedThumbnailHandler {
   public:
    ManagedThumbnailHandler(ThumbnailTextureManager& service, Registry& entry);
    ManagedThumbnailHandler(const ManagedThumbnailHandler&) = delete;
    ManagedThumbnailHandler& operator=(const ManagedThumbnailHandler&) = delete;
    ~ManagedThumbnailHandler() { Dispose(); }  // NOLINT(bugprone-exception-escape)

    /// Completes when the thumbnail has been placed or given up.
    Task<> loadTask() const;
    /// Whether it sits in a cell.
    bool ready() const;
    /// Its rectangle in the atlas; all zero unless it is ready.
    Rect uv() const;
    /// The atlas; null after `Dispose`.
    TexturePtr texture() const;
    bool valid() const { return static_cast<bool>(_service); }

    /// Only the first call counts.
    void Dispose();

   private:
    Weak<ThumbnailTextureManager> _service;
    Registry* _entry;
  };
  using HandlerPtr = std::shared_ptr<ManagedThumbnailHandler>;

  ThumbnailTextureManager();
  ~ThumbnailTextureManager() override;

  void Init(const InitParam& param);

  /// Lays out the cells, once, after the atlas was first created.
  void InitAtlas();
  /// Keeps the cells under the sprite sheet from being handed out. Due after every `ClearAtlas`:
  /// until then, thumbnails that arrive are given up.
  void ReservePositionsInAtlas();
  /// Empties every cell. A thumbnail loads again once all its handles were disposed of and a new
  /// one is taken.
  void ClearAtlas();

  /// Null while the atlas is released.
  TexturePtr GetTexture() const;

  /// `uvMin` and `uvMax` mark the part of the image to show, and count only the first time. If
  /// every cell is held when the image arrives, a `ThumbnailAtlasOverflowException` is reported as
  /// unhandled, and the handle never becomes ready.
  HandlerPtr LoadThumbnail(const content::Url& url, Vec2 uvMin, Vec2 uvMax, bool untouched);

 private:
  enum class TextureState { Disposed, Ready, Loading };

  struct Cell {
    Registry* entry = nullptr;
    bool reserved = false;
  };

  static void Unref(Registry& entry);
  Task<> Load(Registry& entry, bool neverPlayed);
  void Place(Registry& entry, const TexturePtr& image, bool neverPlayed);
  static void Settle(Registry& entry, TextureState state);
  int TakeCell();
  Int2 PositionOf(int cell) const;

  TextureManager* _imageService = nullptr;
  Weak<DynamicAtlas> _dynamicAtlas;
  int _thumbnailSize = 0;
  int _cacheColumnNumber = 0;
  /// Row by row, from the bottom left.
  std::vector<Cell> _cachedImages;
  /// The cell that was last handed out.
  int _stackTop = -1;
  /// Entries are never removed.
  std::map<ImageKey, std::unique_ptr<Registry>> _registeredThumbnails;
};

using ThumbnailHandlerPtr = ThumbnailTextureManager::HandlerPtr;

/// A handle on what the picture's card shows: the player's saved work, or the server's thumbnail.
ThumbnailHandlerPtr GetThumbnailHandler(content::PictureData& picture);

}  // namespace tessaly::images
