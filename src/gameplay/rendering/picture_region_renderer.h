#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/ui/mesh_graphic.h"
#include "gameplay/rendering/area_renderer_load_task.h"
#include "gameplay/rendering/settled_fills.h"

namespace tessaly::gameplay {

class GameViewAreaRendererException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the regions are painted with.
struct RegionTextures {
  TexturePtr stencil;
  /// The coloured image. Without one, each region has its group's colour.
  TexturePtr filled;
  /// The highlight pattern, if regions will be highlighted.
  TexturePtr grid;
  /// How often the pattern repeats across the picture.
  float gridScale = 100;
};

/// Paints a picture's regions: each is blank, highlighted, filled, or being filled by a splatter
/// that spreads from where it was touched. A change rewrites the four vertices of its region, and
/// only those are uploaded, once a frame. On the screen the mesh shows highlights and splatters,
/// over the `SettledFills`; the saver takes the fills from the mesh too.
///
/// Its node's pivot is the bottom left corner, from where all positions count.
class PictureRegionRenderer final : public MeshGraphic {
 public:
  explicit PictureRegionRenderer(Node& node);

  /// Builds and shows a picture, in place of any other. `regions` is read within the call only.
  /// Fails with GameViewAreaRendererException, also if `Clear` or another `Init` overtakes it.
  Task<> Init(const RegionMap& regions, const content::RenderSpecification& renderSpecific,
              Vec2 rendererSize, RegionTextures textures, StencilPtr stencilColors, bool isV2Zip);
  void Clear();

  /// The sheet under the picture. While a picture is shown, its fills paint the paper themselves,
  /// and the sheet is not drawn.
  void SetPaper(Graphic& paper) { _paper = &paper; }

  /// These two ignore a region that has no quad.
  void FillArea(const Region& region, bool withAnimation, Vec2 fillPosInRenderer = Vec2(0));
  void HighlightArea(const Region& region, bool flag);

  /// Every region blank.
  void ResetFillArea();
  /// Every region filled and no splatter left. The second also keeps the highlights, and has the
  /// mesh up to date when it returns.
  void AllFillImmediately();
  void ForceComplete();

  /// Between these two the mesh is up to date and shows every fill as finished, for a snapshot.
  void DisableAnimation() { ShowAnimations(false); }
  void EnableAnimation() { ShowAnimations(true); }

  /// Never on low-end hardware.
  bool enableSplatterEffect() const;
  void SetEnableSplatterEffect(bool enable) { _enableSplatterEffect = enable; }

  /// Null, and zero, while no picture is shown.
  const StencilPtr& stencil() const { return _stencilColors; }
  Vec2 stencilSize() const { return _stencilColors ? Vec2(_stencilColors->size()) : Vec2(0); }
  /// Of the picture that is shown, with `y` counted from its bottom.
  Color GetStencilColor(int x, int y) const { return _stencilColors->GetStencilColor(x, y); }

  void Draw(Batcher& batcher, const DrawState& state) override;

  /// How fast a splatter's radius grows at first and at last, in renderer units a second.
  float minFillSpeed = 100;
  float maxFillSpeed = 30000;

 private:
  struct AnimationData {
    Area* area;
    /// Squared.
    float maxRadius;
    float radius;
    float duration = 0;
  };

  void Update() override;
  void OnLayout() override;

  Task<> Show(std::shared_ptr<AreaRendererLoadTask> build, Vec2 rendererSize,
              RegionTextures textures, StencilPtr stencilColors);
  void UpdateMaterial(const RegionTextures& textures);
  Area* FindArea(const Region& region);
  void StartSplatter(Area& area, Vec2 origin);
  /// Returns whether it has finished.
  bool Advance(AnimationData& animation, float dt);
  void ShowAnimations(bool shown);
  void UpdateArea(const Area& area);
  void UpdateVertices();

  std::shared_ptr<AreaRendererLoadTask> _loadTask;
  Graphic* _paper = nullptr;
  StencilPtr _stencilColors;
  Vec2 _rendererSize{0};
  std::vector<RegionVertex> _verticesToDraw;
  std::unordered_map<int, Area> _areas;
  std::optional<SettledFills> _settledFills;
  std::vector<const Area*> _changedAreas;
  std::vector<AnimationData> _animatedAreas;
  bool _enableSplatterEffect = true;
};

}  // namespace tessaly::gameplay
