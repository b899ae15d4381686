#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "content/pictures/render_specification.h"
#include "engine/async/task.h"
#include "engine/render/mesh.h"
#include "gameplay/rendering/bounding_box_data.h"

namespace tessaly::gameplay {

/// One corner of a region's quad, as region.vert reads it. Lengths are renderer units from the
/// picture's bottom left.
struct RegionVertex {
  static constexpr std::array<int, 7> kLayout{3, 3, 4, 2, 2, 2, 2};

  Vec3 pos{0};           ///< z is 1 if the region has anything to show, else 0.
  Vec3 controlParam{0};  ///< Filled, animating, highlighted.
  Color apply;
  Vec2 uv{0};
  Vec2 stencil{0};         ///< The green and blue of the region's stencil colour.
  Vec2 center{0};          ///< Where the splatter starts.
  Vec2 animationState{0};  ///< Its radius squared, and its opacity.
};

/// How one region is drawn at the moment, and where its quad is among the vertices.
struct Area {
  int vertexStart = 0;
  int vertexEnd = 0;
  bool filledOn = false;
  bool highlightOn = false;
  bool animationOn = false;
  float animationRadius = 0;  ///< Squared.
  float animationAlpha = 0;
  BoundingBoxData box;
};

enum class AreaRendererLoadState { Running, Completed, Stopped, Failed };

/// Builds a picture's mesh on the pool: one quad around each region that has a group, from which
/// the shader cuts the region's shape with the stencil. It takes what it needs of the regions when
/// it is made, so they may go at any time.
class AreaRendererLoadTask : public Owner {
 public:
  /// Starts at once. With `isV2Zip` the boxes are the recorded ones, else they are measured.
  AreaRendererLoadTask(const content::RenderSpecification& renderSpecific, Vec2 rendererSize,
                       StencilPtr stencilColors, const RegionMap& regions, bool isV2Zip);

  /// From stencil pixels, rows counted from the top, to renderer units.
  static Vec2 TranslatePoint(Vec2 point, Vec2 stencilSize, Vec2 rendererSize) {
    return Vec2(point.x / stencilSize.x, 1 - point.y / stencilSize.y) * rendererSize;
  }

  /// Completes with the final state; an error is logged, not thrown.
  const Task<AreaRendererLoadState>& loadTask() const { return _loadTask; }
  AreaRendererLoadState state() const { return _state; }
  /// The build gives up when the step that it is at has ended.
  void Stop() { _stopped = true; }

  /// The results, once it has completed. The mesh has its indices, but not yet the vertices.
  MeshPtr mesh;
  std::vector<RegionVertex> verticesToDraw;
  std::unordered_map<int, Area> areas;

 private:
  struct Input;

  Task<AreaRendererLoadState> ExecuteLoad(std::shared_ptr<const Input> input);
  Task<std::vector<BoundingBoxData>> GenBBoxes(std::shared_ptr<const Input> input);
  Task<> GenMesh(std::shared_ptr<const Input> input, std::vector<BoundingBoxData> boxes);

  AreaRendererLoadState _state = AreaRendererLoadState::Running;
  bool _stopped = false;
  Task<AreaRendererLoadState> _loadTask;
};

}  // namespace tessaly::gameplay
