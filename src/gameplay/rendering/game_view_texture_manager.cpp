/*
 * Loads the textures of one picture and hands them out by key. `Init` raises a key shared by the
 * managers, waits until no other one is loading, then starts the requested loads together and
 * waits for them. A finished load puts its result into `_textures` through `Store`, which refuses
 * a key that has been disposed of. The shared key is checked after the wait for a turn and again
 * after the loads, so an overtaken `Init` throws. A failed load releases what had arrived and
 * leaves the manager corrupted.
 */
#include "gameplay/rendering/game_view_texture_manager.h"

#include <vector>

#include "content/pictures/picture_resource_path_helper.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "frame/framework.h"
#include "images/loading/resource_service.h"

namespace tessaly::gameplay {
namespace {

using images::ResourceService;

constexpr float kTurnPollSeconds = 0.016f;
constexpr int kFilledMips = 3;
constexpr int kWebPOutlineSide = 2048;
constexpr int kPdfOutlineSide = 1024;
/// An outline loaded here is shown in a frame, far smaller than it is.
constexpr int kOutlineMips = 4;

/// What all managers share.
struct Turns {
  /// Goes up with every `Init` and `Dispose`. A load that holds an older one has been overtaken.
  int taskKey = 0;
  bool isLoading = false;
};

GameViewTextureManagerException InitFailure(std::string_view cause) {
  return GameViewTextureManagerException(
      fmt::format("GameViewTextureManager Init Failed Due To Error: {}", cause));
}

void ThrowIfOvertaken(int taskKey) {
  if (taskKey != PerRun<Turns>().taskKey) throw InitFailure("Init progress was stopped");
}

template <class Descriptor>
Task<TexturePtr> LoadTexture(const std::string& address, Int2 size, int mipCount) {
  return Framework::Service<ResourceService>().RawLoad(
      content::Url(address), Descriptor{.width = size.x, .height = size.y, .mipCount = mipCount});
}

Task<TexturePtr> LoadOutline(const std::string& address, bool isV2Zip) {
  return isV2Zip ? LoadTexture<ResourceService::WEBP>(address, Int2(kWebPOutlineSide), kOutlineMips)
                 : LoadTexture<ResourceService::PDF>(address, Int2(kPdfOutlineSide), kOutlineMips);
}

Texels TexelsOf(const Stencil& stencil, bool isV2Zip) {
  // In a version 1 package, 0 is the background and no region.
  std::optional<Bitmap> closed = stencil.WithGapsClosed(isV2Zip ? 0 : 1);
  // When no closed bitmap comes back, the pixels are copied and not moved, because the stencil is
  // const and may be kept as data.
  return Texels(closed ? std::move(*closed) : Bitmap(stencil.pixels()), TextureFormat::Rgba8Data);
}

}  // namespace

GameViewTextureManager::Sources GameViewTextureManager::Sources::ForRegionsOf(
    const content::PictureData& picture) {
  using Paths = content::PictureResourcePathHelper;
  // No outline address is set here, so `Init` skips the outline for these sources.
  Sources sources{.stencilFileAddress = Paths::Stencil(picture.id),
                  .isV2Zip = picture.localZipisV2()};
  if (picture.isColored()) sources.filledFileAddress = Paths::Colored(picture.id);
  return sources;
}

Task<> GameViewTextureManager::Init(content::RenderSpecification imageRenderSpecific,
                                    Sources sources) {
  if (_state == State::Loaded) co_return;
  if (_state == State::Corrupted) throw InitFailure("Run init on corrupted instance");

  try {
    co_await LoadInTurn(++PerRun<Turns>().taskKey, imageRenderSpecific.stencilTextureSize,
                        std::move(sources));
    _state = State::Loaded;
  } catch (const GameViewTextureManagerException&) {
    // This exception has its final message already. Its handler must stay first: the one below
    // would catch this type too, and wrap the message a second time.
    Release();
    throw;
  } catch (const std::exception& error) {
    Release();
    Log::Exception(error);
    throw InitFailure(error.what());
  }
}

Task<> GameViewTextureManager::LoadInTurn(int taskKey, Int2 stencilSize, Sources sources) {
  Turns& turns = PerRun<Turns>();
  while (turns.isLoading) co_await Delay(kTurnPollSeconds);
  // A load that was overtaken while it waited gives up here, before it decodes anything.
  ThrowIfOvertaken(taskKey);
  // Nothing suspends between the loop's last test and this line, so waiters resumed on one thread
  // cannot both take the turn.
  turns.isLoading = true;
  // The guard runs however the coroutine ends, by return or by exception. A flag left set would
  // keep later loads waiting for ever.
  const ScopeGuard endTurn([] { PerRun<Turns>().isLoading = false; });

  std::vector<Task<>> loads;
  if (const auto& address = sources.stencilFileAddress) {
    loads.push_back(LoadStencil(*address, stencilSize, sources.loadStencilData, sources.isV2Zip));
  }
  if (const auto& address = sources.filledFileAddress) {
    loads.push_back(StoreWhenLoaded(
        kFilled, LoadTexture<ResourceService::WEBP>(*address, stencilSize, kFilledMips)));
  }
  if (const auto& address = sources.outlineFileAddress) {
    loads.push_back(StoreWhenLoaded(kOutline, LoadOutline(*address, sources.isV2Zip)));
  }
  Store(kGrid, {sources.gridTexture});
  co_await WhenAll(std::move(loads));
  ThrowIfOvertaken(taskKey);
}

/// One decoding serves both the texture and the data.
Task<> GameViewTextureManager::LoadStencil(std::string address, Int2 size, bool keepData,
                                           bool isV2Zip) {
  // The pool job and the stored data share ownership, so neither relies on this coroutine's frame
  // to keep the pixels alive.
  const auto stencil =
      std::make_shared<const Stencil>(co_await Framework::Service<ResourceService>().RawLoadData(
          content::Url(address), ResourceService::WEBP{.width = size.x, .height = size.y}));
  const Texels texels =
      co_await RunOnPool([stencil, isV2Zip] { return TexelsOf(*stencil, isV2Zip); });
  // Point filtering reads single texels. A blend of neighbouring regions 3 and 5 could read as
  // region 4, which is not there.
  Store(kStencil,
        {Texture::Create(texels, {.filter = FilterMode::Point}), keepData ? stencil : nullptr});
}

Task<> GameViewTextureManager::StoreWhenLoaded(std::string_view key, Task<TexturePtr> load) {
  Store(key, {co_await std::move(load)});
}

void GameViewTextureManager::Store(std::string_view key, TextureInfo loaded) {
  // A missing entry is created with `available` true, so a first result is accepted. After
  // `DisposeTexture` the flag is false, and a result that comes late is dropped.
  TextureInfo& entry = _textures[std::string(key)];
  if (entry.available) entry = std::move(loaded);
}

TexturePtr GameViewTextureManager::GetTexture(std::string_view key) const {
  const auto found = _textures.find(key);
  return found == _textures.end() ? nullptr : found->second.result;
}

StencilPtr GameViewTextureManager::GetData(std::string_view key) const {
  const auto found = _textures.find(key);
  return found == _textures.end() ? nullptr : found->second.data;
}

void GameViewTextureManager::Dispose() {
  // An unfinished load, of this manager or another, fails at its next check of the key.
  ++PerRun<Turns>().taskKey;
  Release();
}

/// Unlike `Dispose`, this leaves the key alone: an overtaken load must not stop the newer one.
void GameViewTextureManager::Release() {
  _state = State::Corrupted;
  for (const std::string_view key : {kStencil, kOutline, kFilled}) DisposeTexture(key);
}

void GameViewTextureManager::DisposeTexture(std::string_view key) {
  // The entry is replaced and not erased: an erased one would be created afresh, and available, by
  // the next `Store`.
  _textures[std::string(key)] = {.available = false};
}

}  // namespace tessaly::gameplay
