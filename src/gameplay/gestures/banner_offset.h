#pragma once

namespace tessaly::gameplay {

/// How far, in design units, a banner of `bannerHeight` pixels lifts what stands at the bottom of
/// the game view.
int BannerOffset(float bannerHeight);

}  // namespace tessaly::gameplay
