/*
 * Passes values on to the card's tags and settles which badges may appear together. The lock, the
 * wallpaper flag and the date all bear on the superscript badge, so their setters end in
 * `SetSuperscriptType`, which decides afresh from the stored state. Global events bring a new
 * atlas texture or a change of privilege.
 */
#include "browse/card/picture_card.h"

#include "economy/privileges/privilege_service.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "images/atlas/dynamic_atlas.h"

namespace tessaly::browse {

using content::PictureUnlockType;

PictureCard::PictureCard(Node& node)
    : VerticesRenderer(node), _tags(BuildPictureCardLayout(node)) {}

void PictureCard::Init() {
  Framework::Service<GlobalEventService>().AddListener(*this);
  _elements = GenerateMesh();
  _tags.day.node().SetActive(false);
  _tags.progress.node().SetActive(false);
  _tags.favourite.node().SetActive(false);
  // Called by hand for a texture that is there before the card listens. It needs `_elements`, so
  // the mesh comes first.
  OnSharedTextureCreated();

  SetUnlockType(PictureUnlockType::None);
  SetDayInMonth(-1);
  SetLevelProgress(-1);
  _tags.thumbnail.SetAlpha(0);
}

void PictureCard::SetUnlockType(PictureUnlockType type) {
  _tags.unlock.SetData(economy::IsVip() ? PictureUnlockType::None : type);
  SetSuperscriptType(_superscriptType);
}

void PictureCard::SetSuperscriptType(PictureSuperscriptType type) {
  _superscriptType = type;
  // On a wallpaper's card the badge gives way to a lock: `Hot` with a `Video` lock shows only the
  // lock. On other cards both appear, and only the `Wallpaper` type is hidden.
  const bool hidden = _showWallpaper ? unlockType() != PictureUnlockType::None
                                     : type == PictureSuperscriptType::Wallpaper;
  const PictureSuperscriptType shown = hidden ? PictureSuperscriptType::None : type;
  _tags.type.SetData(shown);
  _tags.hot.SetAlpha(shown == PictureSuperscriptType::Hot ? 1 : 0);
}

void PictureCard::SetShowWallpaper(bool wallpaper) {
  _showWallpaper = wallpaper;
  SetSuperscriptType(_superscriptType);

  Node& lock = _tags.unlock.node();
  const Vec2 place =
      wallpaper ? PictureCardLayout::kWallpaperLockPosition : PictureCardLayout::kLockPosition;
  if (lock.anchoredPosition() == place) return;
  lock.SetAnchoredPosition(place);
  _tags.unlock.FollowNode();
}

void PictureCard::SetDayInMonth(int day) {
  _tags.day.SetData(day);
  // This overwrites the stored type, so a later -1 does not bring the badge back; the caller has
  // to set it again.
  if (day != -1) SetSuperscriptType(PictureSuperscriptType::None);
}

void PictureCard::SetThumbnailImage(images::ThumbnailHandlerPtr handler) {
  _tags.thumbnail.SetData(std::move(handler));
}

EventHandlerBindings PictureCard::GetHandlerBindings() {
  return {Bind<UIAtlasTextureCreated>(&PictureCard::OnSharedTextureCreated),
          Bind<PrivilegeStateChanged>(&PictureCard::OnPrivilegeChanged)};
}

void PictureCard::OnSharedTextureCreated() {
  const float atlasSide = Framework::GetSize(Framework::SizeType::DynamicTextureSize);
  // The card's sprites lie in one corner of the atlas, so their coordinates shrink by its share: a
  // corner of 512 in an atlas of 2048 would give 0.25.
  const Vec2 sheetShare(images::DynamicAtlas::kSpriteCornerSize / atlasSide);
  for (shell::VerticesBuilder* element : _elements) element->SetUvScale(sheetShare);
  SetTexture(Framework::Service<images::ThumbnailTextureManager>().GetTexture());
}

}  // namespace tessaly::browse
