#pragma once

#include <map>
#include <vector>

#include "engine/ui/mesh_graphic.h"
#include "gameplay/model/play_model.h"

namespace tessaly::gameplay {

/// Writes each unfilled region's number at its centre, all in one draw. Numbers are ranked by their
/// regions' font sizes, and zooming in reveals them rank by rank, the largest first.
///
/// The glyphs are uploaded once. What changes is the list of those to draw, which leaves out the
/// hidden numbers and the ones off the screen. Its node's pivot is the bottom left corner.
class SingleMeshNumberRenderer final : public MeshGraphic {
 public:
  explicit SingleMeshNumberRenderer(Node& node);

  /// Shows the numbers of a picture in place of any other's, and follows its regions from then on.
  void GenerateNumbers(RegionMap& areas, Vec2 stencilSize, Vec2 rendererSize);
  void Reset();

  /// Shows that share, 0 to 1, of the font sizes.
  void UpdateNumberAlpha(float detailLevel);
  /// The detail level from which the numbers of a region record's font size are shown; 0 if there
  /// are none.
  float GetNormalizedLevel(int fontSize) const;

  /// The size, in stencil pixels, at which a number of `length` digits is set.
  static int TranslateFontSize(float recordFontSize, int length);

 private:
  struct NumberData {
    int vertexStart = 0;
    int vertexEnd = 0;
    Rect bounds;
    bool filled = false;
  };

  struct SizeGroup {
    std::vector<NumberData> numbers;
    bool shown = true;
  };

  void OnLayout() override;

  void AddNumber(Region& region, const NumberData& number);
  void ChooseNumbers(const Rect& view);

  /// By the records' font size.
  std::map<int, SizeGroup> _sortedNumberDatas;
  MeshPtr _glyphs;
  Rect _chosenFor;
  bool _choiceChanged = false;
  Owner _regionListeners;
};

}  // namespace tessaly::gameplay
