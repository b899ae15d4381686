/*
 * Builds the node tree of the picture: an area holds a viewport, the viewport holds the content
 * that moves, and the content holds the picture with its layers. The scroll view and the touch
 * dispatcher are made first, because the controller takes both.
 */
#include "gameplay/rendering/picture_area_layout.h"

namespace tessaly::gameplay {
namespace {

constexpr ScrollSettings kPanning{.horizontal = true,
                                  .vertical = true,
                                  .overshoot = ScrollSettings::Overshoot::Logarithmic,
                                  .decelerationRate = 0.02f,
                                  .velocityResponse = 20};

template <class Renderer>
Renderer& AddLayer(Node& picture, std::string name) {
  Node& layer = picture.AddChild(std::move(name));
  layer.Stretch();
  return layer.Add<Renderer>();
}

}  // namespace

PictureAreaLayout BuildPictureArea(Node& parent) {
  Node& area = parent.AddChild("PictureArea");
  area.Stretch();
  Node& viewport = area.AddChild("PictureViewport");
  viewport.Stretch();
  Node& content = viewport.AddChild("PictureContent");
  Node& picture = content.AddChild("Picture");
  auto& paper = picture.Add<RawImage>();

  auto& scrollRect = viewport.Add<ScrollView>(content, kPanning);
  auto& dispatcher = area.Add<MultiTouchEventDispatcher>();
  auto& regions = AddLayer<PictureRegionRenderer>(picture, "Regions");
  regions.SetPaper(paper);
  // Braced initialisers run from first to last, so "Outline" is added after "Regions" and
  // "Numbers" after that. Reordering the fields changes which layer lies in front: as it stands,
  // the numbers cover the lines and the lines cover the fills.
  return {
      .content = content,
      .imageRenderer = picture,
      .scrollViewController =
          area.Add<GameViewScrollViewController>(dispatcher, scrollRect, picture),
      .pictureRegionRenderer = regions,
      .gameViewOutlineRenderer = AddLayer<GameViewTiledOutlineRenderer>(picture, "Outline"),
      .numberRenderer = AddLayer<SingleMeshNumberRenderer>(picture, "Numbers"),
      .gameplaySaver = area.Add<GameplaySaver>(),
  };
}

}  // namespace tessaly::gameplay
