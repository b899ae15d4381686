#pragma once

#include "content/pictures/picture_data.h"
#include "engine/async/task.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace tessaly::gameplay {

class GameplaySaver;
class PictureRegionRenderer;

/// A finished picture's record outlives its files, which are in the cache. This brings them back:
/// the package from the server, and the image of the finished work by drawing it anew. It draws
/// with renderers on its own node, which should stay inactive.
class PictureRestorer final : public Component {
 public:
  explicit PictureRestorer(Node& node);

  static bool HasStoredImage(const content::PictureData& picture);

  /// Fails if the package cannot be had. A failure to draw or store the image is only logged. A
  /// call that comes while another is under way joins that one, so `Stop` between two pictures.
  Task<> Restore(PicturePtr picture);
  void Stop();

 private:
  Task<> FetchAndRedraw(Owner& attempt, PicturePtr picture);
  Task<RenderTexturePtr> Redraw(Owner& attempt, PlayRecordPtr record);
  void ClearRenderers();

  PictureRegionRenderer& _regions;
  GameplaySaver& _saver;
  Task<> _restored;
  Owner _attempt;
};

}  // namespace tessaly::gameplay
