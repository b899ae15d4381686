#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "content/pictures/url.h"
#include "engine/render/texture.h"
#include "frame/services/game_service_base.h"
#include "images/cache/image_disk_cache.h"
#include "images/cache/image_key.h"

namespace tessaly::content {
class AsyncRequestManager;
}

namespace tessaly::images {

/// Loads images by their address and shares each among all who hold a handle on it. It starts at
/// most one load and frees at most one texture a frame, so that a screenful of requests causes no
/// hitch. Downloads are kept on the device, and read from there ever after. Main thread only.
class TextureManager : public GameServiceBase {
  struct Registry;

 public:
  /// One reference on an image, dropped by `Dispose` or with the handle.
  class ManagedTextureHandler {
   public:
    ManagedTextureHandler(TextureManager& service, Registry& entry);
    ManagedTextureHandler(const ManagedTextureHandler&) = delete;
    ManagedTextureHandler& operator=(const ManagedTextureHandler&) = delete;
    ~ManagedTextureHandler() { Dispose(); }  // NOLINT(bugprone-exception-escape)

    /// Completes when the load is over, well or badly, or nobody wants the image any more.
    Task<> loadTask() const;
    /// Null until it is loaded, if that failed, and after `Dispose`.
    TexturePtr texture() const;
    bool valid() const { return static_cast<bool>(_service); }

    /// Only the first call counts.
    void Dispose();

   private:
    Weak<TextureManager> _service;
    Registry* _entry;
  };
  using HandlerPtr = std::shared_ptr<ManagedTextureHandler>;

  TextureManager();
  ~TextureManager() override;

  /// Needs the scheduler, the file service and the request queue.
  void Init();

  /// With `autoDisposeLoadRequest`, the texture is freed without waiting for its turn if no handle
  /// is left once the waiters of the load have run. The latest call decides that for everyone.
  HandlerPtr LoadTexture(const content::Url& url, bool autoDisposeLoadRequest = false);

  /// The two steps of `LoadTexture`. The second throws std::out_of_range without the first.
  void CreateNewRegistry(const content::Url& url, bool autoDisposeLoadRequest);
  HandlerPtr CreateHandlerForRegistry(const content::Url& url);

 private:
  enum class TextureState { Ready, Pending, Loading, Disposed };

  void Ref(Registry& entry);
  void Unref(Registry& entry);

  void ServiceLoop();
  void ReleaseOne();
  void StartOneLoad();
  static void Release(Registry& entry);

  Task<> Load(Registry& entry);
  Task<TexturePtr> LoadRemote(Registry& entry);
  static Task<TexturePtr> Fetch(Registry& entry, content::Url source);

  content::AsyncRequestManager* _asyncRequestManager = nullptr;
  std::optional<ImageDiskCache> _diskCache;
  /// Entries are never removed.
  std::map<ImageKey, std::unique_ptr<Registry>> _registeredTextures;
  std::deque<Registry*> _loadingQueue;
  std::deque<Registry*> _disposingQueue;
};

using TextureHandlerPtr = TextureManager::HandlerPtr;

}  // namespace tessaly::images
