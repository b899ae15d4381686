/*
 * Builds the nodes of a picture card at one fixed size and returns references to the tags that
 * drive them. Small helpers make a piece from a sprite of the card sheet and place it in a corner
 * or around a centre; the tags for the date, the progress and the heart get several such pieces
 * under a group of their own. All text is drawn from digit sprites, which keeps it in the card's
 * mesh.
 */
#include "browse/card/picture_card_layout.h"

#include <string>

#include "shell/theme/builders.h"

namespace tessaly::browse {
namespace {

using shell::RawImageReplicator;
using shell::SpriteImageReplicator;

constexpr Color kGreyHeart = Color::FromRgb(0xC2B4BB);
constexpr Color kPinkHeart = Color::FromRgb(0xF9559F);

/// The white border around the picture.
constexpr float kMat = 6;
/// From the edge of the card to its badges.
constexpr float kInset = 12;
/// How far the shadow in the "face" drawing reaches beyond the card.
constexpr float kShadowReach = 16;
// Twice the shift, 14, so that a number stays centred: one digit at x becomes two at x - 7 and x +
// 7.
constexpr float kDigitPitch = 2 * PictureCardProgressTag::kTensShift;

const Sprite& CardSprite(const std::string& name) {
  return theme::GetSheet(theme::kCardSheet).Get(name);
}

DigitSprites Digits() {
  DigitSprites digits;
  // The index of a sprite is the digit that it draws; `ShowDigit` relies on this.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i] = CardSprite("digit_" + std::to_string(i));
  }
  return digits;
}

/// Tucks something of that size into a corner of the card.
ui::Placement InCorner(Vec2 corner, Vec2 size, float inset = kInset) {
  // The factor turns the inset inwards from whichever corner is given. The top left, (0, 1), gives
  // (1, -1) and so an offset of (12, -12); the bottom right, (1, 0), gives (-12, 12).
  return ui::At(corner, (Vec2(1) - corner * 2.0f) * inset, size).PivotedInCenter();
}

template <class Replicator = RawImageReplicator>
Replicator& Piece(Node& parent, const std::string& sprite, const ui::Placement& place,
                  Color tint = {}) {
  auto& piece = shell::AddReplicatedImage<Replicator>(parent, sprite, CardSprite(sprite), tint);
  place.ApplyTo(piece.node());
  return piece;
}

template <class Replicator = RawImageReplicator>
Replicator& Badge(Node& card, const std::string& sprite) {
  return Piece<Replicator>(card, sprite, InCorner(Anchor::kTopLeft, CardSprite(sprite).size));
}

SpriteImageReplicator& Glyph(Node& tag, const std::string& sprite, Vec2 offset, Color color,
                             float scale = 1) {
  const ui::Placement place = ui::Centered(CardSprite(sprite).size * scale, offset);
  return Piece<SpriteImageReplicator>(tag, sprite, place, color);
}

PictureCardUnlockTag& Lock(Node& card) {
  // This pivot leaves the usual inset to the card's edge in both of the badge's places.
  constexpr Vec2 kPivot{0.5f, 0.35f};
  // The lock's two places are 26 above the bottom edge and 330 - 290 = 40 below the top edge. The
  // pivot is therefore under the middle, with 35 percent of the badge's height beneath it and 65
  // above.
  return Piece<PictureCardUnlockTag>(card, "lock",
                                     {Anchor::kBottomLeft, Anchor::kBottomLeft, kPivot,
                                      PictureCardLayout::kLockPosition, CardSprite("lock").size});
}

PictureCardDateTag& Date(Node& card) {
  constexpr float kScale = 1.2f;
  Node& tag = ui::Group(card, "Day", InCorner(Anchor::kTopRight, CardSprite("date").size));
  return tag.Add<PictureCardDateTag>(PictureCardDateTag::Parts{
      .backgroundWhite = Piece(tag, "date", ui::Fill()),
      .tens = Glyph(tag, "digit_0", {-kDigitPitch * kScale / 2, -6}, theme::kInk, kScale),
      .units = Glyph(tag, "digit_0", {kDigitPitch * kScale / 2, -6}, theme::kInk, kScale),
      .digitSprites = Digits(),
  });
}

PictureCardProgressTag& Progress(Node& card) {
  constexpr float kOnesX = -10;
  // This comes to -10 + 7 - 14 = -17. When a tens digit appears, `SetOffset` moves the ones from
  // -10 to -3, which is one pitch of 14 to the right of it.
  constexpr float kTensX = kOnesX + PictureCardProgressTag::kTensShift - kDigitPitch;
  Node& tag =
      ui::Group(card, "Progress", InCorner(Anchor::kBottomLeft, CardSprite("progress").size));
  return tag.Add<PictureCardProgressTag>(PictureCardProgressTag::Parts{
      .bg = Piece(tag, "progress", ui::Fill()),
      .percent10 = Glyph(tag, "digit_0", {kTensX, 0}, theme::kWhite),
      .percent1 = Glyph(tag, "digit_0", {kOnesX, 0}, theme::kWhite),
      .percent = Glyph(tag, "percent", {8, 0}, theme::kWhite),
      .complete = Piece(tag, "complete", InCorner(Anchor::kBottomLeft, Vec2(48), 0)),
      .PercentFonts = Digits(),
  });
}

PictureCardFavoriteTag& Hearts(Node& card) {
  Node& tag =
      ui::Group(card, "Favourite", InCorner(Anchor::kBottomRight, CardSprite("disc").size, 8));
  // Both hearts share one placement, so that the pink one covers the grey one exactly.
  const ui::Placement heart = ui::Centered(CardSprite("heart").size, {0, -1});
  return tag.Add<PictureCardFavoriteTag>(PictureCardFavoriteTag::Parts{
      .disc = Piece(tag, "disc", ui::Fill()),
      .greyHeart = Piece(tag, "heart", heart, kGreyHeart),
      .heart = Piece(tag, "heart", heart, kPinkHeart),
  });
}

}  // namespace

PictureCardLayout BuildPictureCardLayout(Node& card) {
  card.SetSize(Vec2(PictureCardLayout::kSize));
  // The negative inset makes this drawing 330 + 2 * 16 = 362 wide, so that its shadow falls
  // outside the card while the face itself fits.
  Piece(card, "face", ui::Fill(Insets::All(-kShadowReach)));

  // The thumbnail is not made by `Piece`, because it has no sprite: its coordinates come from the
  // handler that it is given later.
  Node& picture = ui::Group(card, "Thumbnail", ui::Fill(Insets::All(kMat)));
  picture.Add<shell::VerticesAccessibleImage>();
  // A braced list is evaluated in order, so the nodes are created in the order of these fields,
  // from the thumbnail up to the hearts.
  return {
      .thumbnail = picture.Add<PictureCardThumbnailTag>(),
      .loading = Piece<shell::LoadingImageReplicator>(card, "spinner",
                                                      ui::Centered(CardSprite("spinner").size)),
      .type = Badge<PictureCardTypeTag>(card, "new"),
      .hot = Badge(card, "hot"),
      .unlock = Lock(card),
      .day = Date(card),
      .progress = Progress(card),
      .favourite = Hearts(card),
  };
}

}  // namespace tessaly::browse
