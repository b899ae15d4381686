#include "tools/bench/whole_frame.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/render_texture.h"
#include "engine/scene/stage.h"
#include "tools/bench/figure.h"

namespace tessaly::bench {
namespace {

constexpr double kGoalInLayers = 6;
constexpr int kFrames = 100;

/// A translucent image of the screen's size, and a target of that size to blend it over.
class Layer {
 public:
  Layer() {
    const Int2 size(Stage::Get().screenSize());
    Bitmap veil(size.x, size.y);
    std::ranges::fill(veil.pixels, 128);
    _image = Texture::Create(veil);
    _target = RenderTexture::Create(size.x, size.y);
  }

  /// Of a stack as high as the goal, so that both pay once for starting and ending a frame.
  double MeasureMs() const {
    const double began = WorkTime::Now().realMs;
    for (int i = 0; i < kGoalInLayers; ++i) _target->Draw(_image, _target->bounds());
    SceneRenderer::WaitForPixels();
    return MillisecondsSince(began) / kGoalInLayers;
  }

 private:
  TexturePtr _image;
  RenderTexturePtr _target;
};

/// The driver may pause after a frame, so the frame's own account is taken, not the time of the
/// call.
double MeasureFrameMs(Driver& driver) {
  const RenderStats before = RenderStats::Total();
  driver.RunFrames();
  SceneRenderer::WaitForPixels();
  return (driver.TakeFrameCosts().back().time + (RenderStats::Total() - before).inDriver).realMs;
}

}  // namespace

void PrintWholeFrame(const std::string& scene, BenchGame& bench) {
  const Layer layer;
  std::vector<double> frames, layers;
  bench.RunUntilIdle();
  PerRun<SceneRenderer>().SetSkipPixels(false);
  // By turns, so that whatever else the machine does slows both alike.
  for (int frame = 0; frame < kFrames; ++frame) {
    frames.push_back(MeasureFrameMs(bench.driver()));
    layers.push_back(layer.MeasureMs());
  }
  PerRun<SceneRenderer>().SetSkipPixels(true);

  Print({scene + ": whole frame", Median(frames) / Median(layers), " layers", kGoalInLayers,
         fmt::format("frame {:.2f} ms; layer {:.2f} ms", Median(frames), Median(layers))});
}

}  // namespace tessaly::bench
