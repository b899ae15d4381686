/*
 * Counts the handles on each thumbnail and gives loaded ones a cell in the atlas. The first handle
 * on a disposed entry starts Load, which waits for the image, takes a cell, copies the image there
 * and settles the entry. A cell points back to its entry, so reusing or clearing the cell also
 * marks that entry as disposed. Init and InitAtlas must both have run, and the atlas must exist,
 * before a thumbnail can be placed.
 */
#include "images/atlas/thumbnail_texture_manager.h"

#include <utility>

#include "content/pictures/picture_data.h"
#include "frame/exceptions.h"
#include "frame/framework.h"

namespace tessaly::images {

/// One thumbnail. It owns the wait for its image, so giving it up ends that wait.
struct ThumbnailTextureManager::Registry : Owner {
  // The task starts out completed, so waiting on an entry that is not loading returns at once.
  Registry(content::Url url, const Rect& band) : url(std::move(url)), band(band) { tcs.Complete(); }

  content::Url url;
  Rect band;
  Rect uv;
  int refCount = 0;
  TextureState state = TextureState::Disposed;
  TaskSource<> tcs;
  TextureHandlerPtr textureHandler;  ///< Held while the image loads.
};

using Handler = ThumbnailTextureManager::ManagedThumbnailHandler;

Handler::ManagedThumbnailHandler(ThumbnailTextureManager& service, Registry& entry)
    : _service(&service), _entry(&entry) {
  ++entry.refCount;
}

Task<> Handler::loadTask() const { return valid() ? _entry->tcs.task() : Task<>(); }
bool Handler::ready() const { return valid() && _entry->state == TextureState::Ready; }
Rect Handler::uv() const { return ready() ? _entry->uv : Rect(); }
TexturePtr Handler::texture() const { return valid() ? _service->GetTexture() : nullptr; }

void Handler::Dispose() {
  // Emptying _service first makes a second call do nothing. The entry is touched only while the
  // service is there, since the service owns it.
  if (std::exchange(_service, {})) Unref(*_entry);
}

ThumbnailTextureManager::ThumbnailTextureManager() = default;
ThumbnailTextureManager::~ThumbnailTextureManager() { EndWork(); }

void ThumbnailTextureManager::Init(const InitParam& param) {
  _imageService = &param.imageService;
  _dynamicAtlas = &param.dynamicAtlas;
  _initState.Confirm();
}

void ThumbnailTextureManager::InitAtlas() {
  _thumbnailSize = Framework::GetSize(Framework::SizeType::ThumbnailPresentSize);
  // Whole cells only: an atlas of 2048 with thumbnails of 200 has 10 columns and 100 cells, and
  // leaves a strip of 48 unused.
  _cacheColumnNumber = Framework::GetSize(Framework::SizeType::DynamicTextureSize) / _thumbnailSize;
  _cachedImages.assign(static_cast<std::size_t>(_cacheColumnNumber) * _cacheColumnNumber, {});
  _stackTop = -1;
  ReservePositionsInAtlas();
}

void ThumbnailTextureManager::ReservePositionsInAtlas() {
  for (int i = 0; i < std::ssize(_cachedImages); ++i) {
    const Int2 corner = PositionOf(i);
    // With cells of 200, corners at 0, 200 and 400 lie under the sheet in both directions, which
    // reserves 9 cells. Cell 0 is always among them, and Load relies on that.
    _cachedImages[i].reserved = std::max(corner.x, corner.y) < DynamicAtlas::kSpriteCornerSize;
  }
}

void ThumbnailTextureManager::ClearAtlas() {
  _stackTop = -1;
  for (Cell& cell : _cachedImages) {
    if (cell.entry) cell.entry->state = TextureState::Disposed;
    cell = {};
  }
}

TexturePtr ThumbnailTextureManager::GetTexture() const {
  return _dynamicAtlas ? _dynamicAtlas->atlasTexture() : nullptr;
}

ThumbnailHandlerPtr ThumbnailTextureManager::LoadThumbnail(const content::Url& url, Vec2 uvMin,
                                                           Vec2 uvMax, bool untouched) {
  auto& entry = _registeredThumbnails[ImageKey(url)];
  if (!entry) entry = std::make_unique<Registry>(url, Rect{uvMin, uvMax});

  // The reference comes first: an image that is in the texture cache already is placed at once.
  auto handler = std::make_shared<Handler>(*this, *entry);
  // An entry that is still in its cell is reused without loading. Further handles join the load
  // that the first one started.
  if (entry->refCount == 1 && entry->state == TextureState::Disposed) {
    Load(*entry, untouched).Detach();
  }
  return handler;
}

void ThumbnailTextureManager::Unref(Registry& entry) {
  if (entry.refCount <= 0) throw ReferenceOperationException();
  // A ready thumbnail stays in its cell with no references until TakeCell needs the place. Only a
  // load under way is stopped, and as Load will then not reach its own Settle, the waiters are
  // released here.
  if (--entry.refCount > 0 || entry.state != TextureState::Loading) return;

  entry.EndWork();
  Settle(entry, TextureState::Disposed);
}

Task<> ThumbnailTextureManager::Load(Registry& entry, bool neverPlayed) {
  entry.state = TextureState::Loading;
  entry.tcs = {};
  entry.textureHandler = _imageService->LoadTexture(entry.url, /*autoDisposeLoadRequest=*/true);
  co_await entry.textureHandler->loadTask();

  const TexturePtr image = entry.textureHandler->texture();
  // ClearAtlas resets the reserved marks, so an unmarked first cell means that the atlas is not
  // laid out again yet. The test for empty comes first because front() needs an element.
  const bool atlasInUse = !_cachedImages.empty() && _cachedImages.front().reserved && GetTexture();
  if (image && atlasInUse) {
    Place(entry, image, neverPlayed);
    Settle(entry, TextureState::Ready);
  } else {
    Settle(entry, TextureState::Disposed);
  }
}

void ThumbnailTextureManager::Place(Registry& entry, const TexturePtr& image, bool neverPlayed) {
  const int cell = TakeCell();
  entry.uv = _dynamicAtlas->CopyTo(PositionOf(cell), Vec2(_thumbnailSize), image, entry.band.min,
                                   entry.band.max, neverPlayed);
  // The cell is claimed only after the copy, so a copy that throws leaves it free.
  _cachedImages[cell].entry = &entry;
}

void ThumbnailTextureManager::Settle(Registry& entry, TextureState state) {
  entry.state = state;
  entry.textureHandler.reset();
  entry.tcs.Complete();
}

// Looks at each cell at most once, starting after the last one handed out: after cell 99 of 100
// comes cell 0. Reserved and held cells are passed over, and a former owner loses its ready state
// before the cell changes hands.
int ThumbnailTextureManager::TakeCell() {
  const int count = static_cast<int>(_cachedImages.size());
  for (int looked = 0; looked < count; ++looked) {
    _stackTop = (_stackTop + 1) % count;
    Cell& cell = _cachedImages[_stackTop];
    if (cell.reserved || (cell.entry && cell.entry->refCount > 0)) continue;

    if (cell.entry) std::exchange(cell.entry, nullptr)->state = TextureState::Disposed;
    return _stackTop;
  }
  throw ThumbnailAtlasOverflowException();
}

Int2 ThumbnailTextureManager::PositionOf(int cell) const {
  // With 10 columns of 200, cell 23 is in column 3 and row 2, at (600, 400).
  return Int2(cell % _cacheColumnNumber, cell / _cacheColumnNumber) * _thumbnailSize;
}

ThumbnailHandlerPtr GetThumbnailHandler(content::PictureData& picture) {
  picture.ValidateThumbnail(false);
  return Framework::Service<ThumbnailTextureManager>().LoadThumbnail(
      picture.thumbnailUrl().value(), picture.thumbnailMinUV(), picture.thumbnailMaxUV(),
      picture.untouched());
}

}  // namespace tessaly::images
