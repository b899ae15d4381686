/*
 * Loads images and shares each among all handles on the same key. The first handle queues the
 * entry and the last one to go queues it for release; ServiceLoop then does at most one release
 * and starts at most one load per run. Load reads a local file directly, and a remote image from
 * the disk cache or else from its server. Queued pointers are not taken out when an entry changes,
 * so its count and state are checked again when its turn comes.
 */
#include "images/cache/texture_manager.h"

#include <utility>

#include "content/requests/http_request.h"
#include "engine/core/log.h"
#include "frame/exceptions.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"
#include "frame/services/global_scheduler.h"

namespace tessaly::images {
namespace {

constexpr int kPriority = 5;
constexpr int kRetryTimes = 3;
constexpr int kTimeOutSeconds = 5;

template <class T>
T PopFront(std::deque<T>& queue) {
  T front = queue.front();
  queue.pop_front();
  return front;
}

}  // namespace

/// One image. It owns its load, so releasing it ends that load.
struct TextureManager::Registry : Owner {
  explicit Registry(content::Url url) : url(std::move(url)) { loadTask.Complete(); }

  content::Url url;
  TextureState state = TextureState::Disposed;
  TaskSource<> loadTask;
  int refCount = 0;
  bool autoDispose = false;
  std::shared_ptr<content::HttpRequestTexture> request;
  TexturePtr texture;
};

using Handler = TextureManager::ManagedTextureHandler;

Handler::ManagedTextureHandler(TextureManager& service, Registry& entry)
    : _service(&service), _entry(&entry) {
  service.Ref(entry);
}

Task<> Handler::loadTask() const { return valid() ? _entry->loadTask.task() : Task<>(); }
TexturePtr Handler::texture() const { return valid() ? _entry->texture : nullptr; }

void Handler::Dispose() {
  if (const auto service = std::exchange(_service, {})) service->Unref(*_entry);
}

TextureManager::TextureManager() = default;
TextureManager::~TextureManager() { EndWork(); }

void TextureManager::Init() {
  Framework::Service<GlobalScheduler>().Schedule(*this, [this] { ServiceLoop(); });
  _asyncRequestManager = &Framework::Service<content::AsyncRequestManager>();
  _diskCache.emplace(Framework::Service<FileService>().cacheRoot() + "/downloaded");
  _initState.Confirm();
}

TextureHandlerPtr TextureManager::LoadTexture(const content::Url& url,
                                              bool autoDisposeLoadRequest) {
  CreateNewRegistry(url, autoDisposeLoadRequest);
  return CreateHandlerForRegistry(url);
}

void TextureManager::CreateNewRegistry(const content::Url& url, bool autoDisposeLoadRequest) {
  auto& entry = _registeredTextures[ImageKey(url)];
  if (!entry) {
    entry = std::make_unique<Registry>(url);
    entry->request = _asyncRequestManager->BuildRequest<content::HttpRequestTexture>(kPriority);
    entry->request->retryTimes = kRetryTimes;
    entry->request->timeOutSeconds = kTimeOutSeconds;
  }
  // The latest call decides, also for handles that were given out earlier.
  entry->autoDispose = autoDisposeLoadRequest;
}

TextureHandlerPtr TextureManager::CreateHandlerForRegistry(const content::Url& url) {
  // CreateNewRegistry must have run for this address, as at() throws on a missing key.
  return std::make_shared<Handler>(*this, *_registeredTextures.at(ImageKey(url)));
}

void TextureManager::Ref(Registry& entry) {
  if (entry.refCount++ > 0 || entry.state == TextureState::Ready) return;

  // Unref completed the old task when the last handle went, so a new handle needs a new one. An
  // entry that is still pending or loading gets only that, since its load is already on the way.
  entry.loadTask = {};
  if (entry.state == TextureState::Disposed) {
    entry.state = TextureState::Pending;
    _loadingQueue.push_back(&entry);
  }
}

void TextureManager::Unref(Registry& entry) {
  if (entry.refCount <= 0) throw ReferenceOperationException();
  if (--entry.refCount > 0) return;

  _disposingQueue.push_back(&entry);
  // Whoever still waits is let go now, because the load may be ended before it could complete the
  // task.
  entry.loadTask.Complete();
}

void TextureManager::ServiceLoop() {
  ReleaseOne();
  StartOneLoad();
}

void TextureManager::ReleaseOne() {
  while (!_disposingQueue.empty()) {
    Registry& entry = *PopFront(_disposingQueue);
    // An entry let go of, taken again and let go of once more is queued twice. The first turn
    // releases it and the second finds it disposed. One that is held again is left alone.
    if (entry.refCount == 0 && entry.state != TextureState::Disposed) return Release(entry);
  }
}

void TextureManager::StartOneLoad() {
  while (!_loadingQueue.empty()) {
    Registry& entry = *PopFront(_loadingQueue);
    // An entry released while pending and then asked for again stands in the queue twice. Its
    // first turn starts the load, and the second must not start another.
    if (entry.state != TextureState::Pending) continue;
    if (entry.refCount > 0) return Load(entry).Detach();

    // What a fling has left behind must not delay what is on the screen now.
    entry.state = TextureState::Disposed;
  }
}

void TextureManager::Release(Registry& entry) {
  // The load ends before its request is disposed of, so it cannot resume and mark a released entry
  // as ready.
  entry.EndWork();
  entry.request->Dispose();
  entry.state = TextureState::Disposed;
  entry.texture.reset();
}

Task<> TextureManager::Load(Registry& entry) {
  entry.state = TextureState::Loading;
  try {
    entry.texture = co_await (entry.url.isLocal() ? Fetch(entry, entry.url) : LoadRemote(entry));
  } catch (const std::exception& error) {
    // A failed load leaves the texture null but still goes on to Ready, so waiters wake up and
    // find no image. The next attempt comes only after the entry has been released and taken
    // again.
    Log::Exception(error);
  }
  entry.request->Dispose();

  // Also without a handle, for one may be taken before the entry's turn to be released.
  entry.state = TextureState::Ready;
  entry.loadTask.Complete();
  // Frees the image without waiting for a turn in the queue; that later turn then finds the entry
  // disposed and skips it.
  if (entry.autoDispose && entry.refCount == 0) Release(entry);
}

Task<TexturePtr> TextureManager::LoadRemote(Registry& entry) {
  const std::int32_t hashCode = entry.url.hashCode();
  if (_diskCache->Contains(hashCode)) {
    const content::LocalUrl file(_diskCache->PathOf(hashCode));
    // A listed file that gives no texture is struck from the registry, and the image is fetched
    // from its server as if it had never been stored.
    if (TexturePtr texture = co_await Fetch(entry, file)) co_return texture;
    _diskCache->Forget(hashCode);
  }

  TexturePtr texture = co_await Fetch(entry, entry.url);
  // The bytes are copied out here, before Load disposes of the request that holds them.
  if (texture) _diskCache->Store(hashCode, *entry.request->data());
  co_return texture;
}

// The address is taken by value, so the coroutine has its own copy while it is suspended. One
// request serves first the file and then the server, so it is disposed of before each new address.
Task<TexturePtr> TextureManager::Fetch(Registry& entry, content::Url source) {
  entry.request->Dispose();
  entry.request->SetUrl(source);
  co_await entry.request->Run();
  co_return entry.request->texture();
}

}  // namespace tessaly::images
