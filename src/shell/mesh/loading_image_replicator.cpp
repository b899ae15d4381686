/*
 * Lets one endless tween turn a single shared set of vertices, which each visible spinner copies
 * whenever onRotate fires. The first spinner built supplies the geometry and starts the tween;
 * those built later find it active. A hidden spinner is disconnected from the signal.
 */
#include "shell/mesh/loading_image_replicator.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

namespace tessaly::shell {
namespace {

constexpr float kSecondsPerTurn = 1.8f;

/// The turning geometry that all spinners show.
struct SharedSpinner : Owner {
  void Start(const std::vector<Vertex>& vertices) {
    originalVertices = rotatedVertices = vertices;
    // The turn is linear over 1.8 seconds, so 0.45 seconds after the start the angle is -90
    // degrees.
    rotateTween = TweenValue(*this, 0, -360, kSecondsPerTurn,
                             [this](float degrees) { UpdateRotation(degrees); })
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::kForever);
  }

  void UpdateRotation(float degrees) {
    const Affine rotation = Affine::Compose(Vec2(0), degrees, Vec2(1));
    // Turned from the originals each time, so rounding errors do not pile up.
    std::ranges::transform(originalVertices, rotatedVertices.begin(),
                           [&](const Vertex& vertex) { return vertex.Transformed(rotation); });
    onRotate.Emit();
  }

  std::vector<Vertex> originalVertices;
  std::vector<Vertex> rotatedVertices;
  Signal<> onRotate;
  Tween rotateTween;
};

}  // namespace

void LoadingImageReplicator::PauseTween(bool willPause) {
  PerRun<SharedSpinner>().rotateTween.SetPaused(willPause);
}

void LoadingImageReplicator::SetVisible(bool visible) {
  if (visible == _visible) return;

  _visible = visible;
  Signal<>& onRotate = PerRun<SharedSpinner>().onRotate;
  if (visible) {
    onRotate.Connect(*this, [this] { Refresh(true); });
  } else {
    onRotate.Disconnect(*this);
  }
  // Forced, since nothing here marks the copy dirty; for a spinner being hidden, this is the
  // update that writes alpha 0.
  Refresh(true);
}

std::vector<Vertex> LoadingImageReplicator::InitVertices() {
  std::vector<Vertex> vertices = RawImageReplicator::InitVertices();
  if (auto& shared = PerRun<SharedSpinner>(); !shared.rotateTween.active()) shared.Start(vertices);
  return vertices;
}

void LoadingImageReplicator::UpdateVertices() {
  std::vector<Vertex>& vertices = vertexDatas();
  const std::vector<Vertex>& rotated = PerRun<SharedSpinner>().rotatedVertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].color.a = _visible ? 1 : 0;
    // A spinner with more vertices than the first one built leaves the surplus unturned.
    if (i < rotated.size()) vertices[i].pos = rotated[i].pos;
  }
}

}  // namespace tessaly::shell
