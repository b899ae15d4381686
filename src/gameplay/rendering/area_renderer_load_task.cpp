/*
 * Turns a picture's regions and stencil into quads in two pool steps: finding a box for each
 * region, then making vertices and indices. The constructor copies what the jobs read into a
 * shared, constant Input, and each job holds a share of it, so it lasts as long as they do.
 * Results move into the task's members after the second job has ended. Stop takes effect once the
 * current step is over, and a standard exception becomes the Failed state.
 */
#include "gameplay/rendering/area_renderer_load_task.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/util/timing_service.h"
#include "gameplay/rendering/quad_indices.h"

namespace tessaly::gameplay {
namespace {

struct Geometry {
  std::vector<RegionVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::unordered_map<int, Area> areas;
};

}  // namespace

/// All that the pool jobs read.
struct AreaRendererLoadTask::Input {
  Vec2 stencilSize;
  Vec2 rendererSize;
  StencilPtr stencil;
  bool isV2Zip;
  std::vector<RegionConfig> records;  ///< By ascending index.
  struct Colors {
    Color paint, key;
  };
  /// Of the regions that have a group.
  std::unordered_map<int, Colors> colors;

  std::vector<BoundingBoxData> FindBoxes() const {
    // The last record has the largest index because the records ascend, and that sizes the table
    // in BoxesFromStencil.
    return isV2Zip ? BoxesFromRecords(records, stencilSize)
                   : BoxesFromStencil(*stencil, records.empty() ? 0 : records.back().index);
  }

  void AppendQuad(std::vector<RegionVertex>& vertices, const BoundingBoxData& box,
                  const Colors& region) const {
    for (const Vec2& corner : box.Corners(stencilSize)) {
      // Rows turn over here: with a 1000 × 1000 stencil and a 500 × 500 renderer, pixel (200, 250)
      // becomes position (100, 375) and uv (0.2, 0.75). The fields not named below stay 0, so the
      // region starts with nothing to show.
      const Vec2 position = TranslatePoint(corner, stencilSize, rendererSize);
      vertices.push_back({.pos = Vec3(position, 0),
                          .apply = region.paint,
                          .uv = position / rendererSize,
                          .stencil = {region.key.g, region.key.b},
                          .center = TranslatePoint(box.center(), stencilSize, rendererSize)});
    }
  }

  Geometry GenGeometry(const std::vector<BoundingBoxData>& boxes) const {
    Geometry geometry;
    for (const BoundingBoxData& box : boxes) {
      const auto region = colors.find(box.index);
      if (region == colors.end()) continue;
      // Taken before the corners are added. The end is exclusive: the third quad has start 8 and
      // end 12.
      const int start = static_cast<int>(geometry.vertices.size());
      AppendQuad(geometry.vertices, box, region->second);
      geometry.areas[box.index] = {
          .vertexStart = start, .vertexEnd = start + kQuadCorners, .box = box};
    }
    AppendQuadIndices(geometry.indices, 0, geometry.vertices.size());
    return geometry;
  }
};

AreaRendererLoadTask::AreaRendererLoadTask(const content::RenderSpecification& renderSpecific,
                                           Vec2 rendererSize, StencilPtr stencilColors,
                                           const RegionMap& regions, bool isV2Zip) {
  auto input = std::make_shared<Input>(renderSpecific.stencilTextureSize, rendererSize,
                                       std::move(stencilColors), isV2Zip);
  for (const auto& [index, region] : regions) {
    input->records.push_back(region.data);
    if (region.plan) input->colors[index] = {region.plan->color, region.stencilColor()};
  }
  _loadTask = ExecuteLoad(std::move(input));
}

Task<AreaRendererLoadState> AreaRendererLoadTask::ExecuteLoad(std::shared_ptr<const Input> input) {
  try {
    std::vector<BoundingBoxData> boxes = co_await GenBBoxes(input);
    if (!_stopped) co_await GenMesh(input, std::move(boxes));
    if (_stopped) Log::Info("AreaRenderer Load Stopped");
    _state = _stopped ? AreaRendererLoadState::Stopped : AreaRendererLoadState::Completed;
  } catch (const std::exception& error) {
    Log::Error("AreaRenderer Load Failed Due To Error: {}", error.what());
    Log::Error("{}", ClassName(typeid(error)));
    _state = AreaRendererLoadState::Failed;
  }
  // A stop during GenMesh leaves a finished mesh to drop here. The vertices and areas are not
  // cleared, so they count only once the state is Completed.
  if (_state != AreaRendererLoadState::Completed) mesh.reset();
  co_return _state;
}

Task<std::vector<BoundingBoxData>> AreaRendererLoadTask::GenBBoxes(
    std::shared_ptr<const Input> input) {
  const TimedBlock timed("Get stencil Box");
  co_return co_await RunOnPool([input] { return input->FindBoxes(); });
}

Task<> AreaRendererLoadTask::GenMesh(std::shared_ptr<const Input> input,
                                     std::vector<BoundingBoxData> boxes) {
  Geometry geometry =
      co_await RunOnPool([input, boxes = std::move(boxes)] { return input->GenGeometry(boxes); });
  verticesToDraw = std::move(geometry.vertices);
  areas = std::move(geometry.areas);
  // Sized from verticesToDraw, so this must come after the move above.
  mesh = std::make_shared<Mesh>(RegionVertex::kLayout, verticesToDraw.size());
  mesh->SetIndices(geometry.indices);
}

}  // namespace tessaly::gameplay
