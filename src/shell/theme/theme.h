#pragma once

// The look of the game: calm and bright, white cards on a warm off-white, one pink accent. Lengths
// are design units; the canvas is at least 750 wide and at least 1334 high.

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/font.h"

namespace tessaly::shell::theme {

// Surfaces.
inline constexpr Color kWhite{};
inline constexpr Color kBackground = Color::FromRgb(0xFDF8F6);
/// Tracks, placeholders and other things sunk into a card.
inline constexpr Color kWell = Color::FromRgb(0xF6EEF0);
inline constexpr Color kDivider = Color::FromRgb(0xF0E6E9);
inline constexpr Color kShadow = Color::FromBytes(130, 80, 105, 38);
inline constexpr Color kDim = Color::FromBytes(48, 32, 44, 150);

// The accent, from strong to faint. Small text in pink takes the deep one.
inline constexpr Color kAccentDeep = Color::FromRgb(0xEE62AB);
inline constexpr Color kAccent = Color::FromBytes(252, 143, 200);
inline constexpr Color kAccentPale = Color::FromBytes(253, 199, 227);
inline constexpr Color kAccentWash = Color::FromRgb(0xFFEDF6);

// For illustrations and badges, sparingly.
inline constexpr Color kGold = Color::FromRgb(0xFFC94D);
inline constexpr Color kMint = Color::FromRgb(0x8FE0C0);
inline constexpr Color kSky = Color::FromRgb(0x7FD1F0);
inline constexpr Color kLilac = Color::FromRgb(0xA79FE0);
inline constexpr Color kAlert = Color::FromRgb(0xFF6B7A);

inline constexpr Color kInk = Color::FromBytes(67, 67, 67);
inline constexpr Color kInkSoft = Color::FromRgb(0x999999);

/// How a label is set. Start from one of the styles below: `kBody.Tinted(kAccent).Left()`.
struct TypeStyle {
  float size;
  std::string_view font;
  Color color = kInk;
  Vec2 alignment = Anchor::kCenter;
  bool wrap = false;

  constexpr TypeStyle Sized(float to) const { return {to, font, color, alignment, wrap}; }
  constexpr TypeStyle Bold() const { return {size, Font::kBold, color, alignment, wrap}; }
  constexpr TypeStyle Tinted(Color to) const { return {size, font, to, alignment, wrap}; }
  constexpr TypeStyle Aligned(Vec2 to) const { return {size, font, color, to, wrap}; }
  constexpr TypeStyle Left() const { return Aligned(Anchor::kLeft); }
  constexpr TypeStyle Right() const { return Aligned(Anchor::kRight); }
  constexpr TypeStyle Wrapped() const { return {size, font, color, alignment, true}; }
};

inline constexpr TypeStyle kDisplay{56, Font::kBold};
inline constexpr TypeStyle kTitle{40, Font::kBold};
inline constexpr TypeStyle kHeading{32, Font::kBold};
inline constexpr TypeStyle kBody{28, Font::kMedium};
inline constexpr TypeStyle kCaption{24, Font::kMedium, kInkSoft};

inline constexpr float kSmallRadius = 16;
inline constexpr float kCardRadius = 28;
inline constexpr float kDialogRadius = 44;
/// As round as the shape allows: a pill.
inline constexpr float kPillRadius = 1000;

/// From the edge of the screen to content, and between neighbours.
inline constexpr float kMargin = 30;
inline constexpr float kGap = 24;

inline constexpr float kHeaderHeight = 112;
inline constexpr float kDialogWidth = 620;
inline constexpr Vec2 kButtonSize{500, 96};
inline constexpr Vec2 kIconButtonSize{80, 80};

}  // namespace tessaly::shell::theme

namespace tessaly {
namespace theme = shell::theme;
}
