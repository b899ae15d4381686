#pragma once

#include "shell/mesh/raw_image_replicator.h"

namespace tessaly::shell {

/// A loading spinner. All of them turn in step, from one tween and with the geometry of the first
/// one built, so the turn is worked out once a frame and a hidden spinner costs nothing. It turns
/// about the renderer's pivot, which is therefore where its node must sit.
class LoadingImageReplicator final : public RawImageReplicator {
 public:
  using RawImageReplicator::RawImageReplicator;

  /// Freezes every spinner, or lets them go on from where they stood.
  static void PauseTween(bool willPause);

  bool visible() const { return _visible; }
  void SetVisible(bool visible);

 protected:
  std::vector<Vertex> InitVertices() override;
  void UpdateVertices() override;

 private:
  bool _visible = false;
};

}  // namespace tessaly::shell
