#pragma once

#include "shell/theme/builders.h"

namespace tessaly::economy {

/// A strip along the bottom of the safe area. Its height is the view's to set.
struct PlaceholderBannerLayout {
  Node& root;
  Image& background;
  Node& strip;
};

PlaceholderBannerLayout BuildPlaceholderBanner(Node& parent);

/// The screen that stands for an interstitial and for a rewarded video alike.
struct PlaceholderScreenLayout {
  Node& root;
  /// What a real advertisement would have the player tap.
  Node& card;
  Text& title;
  Text& message;
  Image& ring;
  /// Within the ring: one or the other.
  Text& seconds;
  Text& icon;
  Node& close;
};

PlaceholderScreenLayout BuildPlaceholderScreen(Node& parent);

}  // namespace tessaly::economy
