/*
 * Brings a picture up in a fixed order: the play record, the view's size, the model, the renderers
 * and last the saved fills. Later steps read what earlier ones left in the shared `OpenPicture`,
 * so they cannot change places. A failure leaves as an exception and may find the view half set
 * up, which `Unload` clears again. The percentages reported here end at 95; the 100 is fired by
 * the controller that awaits `Load`.
 */
#include "gameplay/flow/picture_loader.h"

#include "content/packages/package_loader.h"
#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/player_model.h"
#include "economy/guides/engagement.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/util/timing_service.h"
#include "gameplay/highlight/highlight_pattern_service.h"
#include "gameplay/hud/gaming_particle_manager.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "gameplay/hud/renderer_size_metric.h"
#include "images/loading/java_util.h"

namespace tessaly::gameplay {
namespace {

using Paths = content::PictureResourcePathHelper;

/// Percentages for the loading screen.
constexpr int kRedrawBegins = 80;
constexpr int kAlmostReady = 95;

void ReportProgress(int percent) { Fire(PicturePrepareProgressed{.progress = percent}); }

}  // namespace

Task<> PictureLoader::Load() {
  co_await BuildPlayRecord();
  ReportProgress(kAlmostReady);
  FitToView();

  co_await BuildModel();
  ReportProgress(kAlmostReady);

  // The numbers are set while the pool decodes the images.
  const Task<> images = InitImageRenderer();
  _view.numberRenderer.GenerateNumbers(
      _picture.model.regions, _picture.specific().stencilTextureSize, _picture.rendererSize);
  // The region renderer must be ready before the fills below can be drawn on it, and a failure of
  // the images surfaces here.
  co_await images;
  ReportProgress(kAlmostReady);

  RestoreFills();
  co_await RedrawFills();
  ReportProgress(kAlmostReady);
}

void PictureLoader::Unload() {
  // A load that is still running is ended first, or it could fill the renderers again after they
  // were cleared.
  EndWork();
  _textureManager.Dispose();
  _view.gameViewOutlineRenderer.Dispose();
  _view.numberRenderer.Reset();
  _view.pictureRegionRenderer.Clear();
  _view.gameplaySaver.Clear();
  _view.gamingParticleManager.Clear();
  _view.content.SetDrawn(false);
  images::JavaUtil::Clear();
}

Task<> PictureLoader::BuildPlayRecord() {
  const TimedBlock timed("Generate Progress Data");
  _picture.playRecord =
      co_await Framework::Model<content::PlayerModel>().BuildPlayRecord(_picture.level);
  // `specific()` dereferences the specification without a check, so its presence is settled here,
  // before `FitToView` uses it.
  if (!_picture.playRecord || !_picture.level->imageRenderSpecific()) throw PictureMetaException();
  // The starting point from which the exit message works out the progress gained.
  _picture.lastProgress = _picture.playRecord->progress;
}

void PictureLoader::FitToView() {
  const content::RenderSpecification& specific = _picture.specific();
  RendererSizeMetric& metric = _view.rendererSizeMetric;
  metric.SetRenderSpecific(specific);
  _picture.rendererSize = metric.adaptedSize();

  _view.imageRenderer.SetSize(_picture.rendererSize);
  _view.paperShadow.SetSize(_picture.rendererSize);
  _view.gamingParticleManager.rendererSize = _picture.rendererSize;
  _view.scrollViewController.Init(specific.minScale, specific.maxScale,
                                  metric.adaptedCenterOffset());
  _view.content.SetDrawn(true);
}

Task<> PictureLoader::BuildModel() {
  const TimedBlock timed("Generate Areas And Plans");
  // The lambda holds its own copies of the configurations, so the pool does not work on the shared
  // record.
  _picture.model = co_await RunOnPool(
      [regions = _picture.playRecord->regionConfigs, groups = _picture.playRecord->groupConfigs] {
        return PlayModel(regions, groups);
      });
  economy::Engagement::SetCurrentLevelPieces(static_cast<int>(_picture.model.regions.size()));
}

Task<> PictureLoader::InitImageRenderer() {
  try {
    TimedBlock timed("Init Image Renderer");
    co_await InitRenderers();
    Fire(PictureTextureLoaded{.time = timed.End(), .id = _picture.id()});
  } catch (const InitializeException& error) {
    Log::Exception(error);
    // Already the type that `Load` promises for images, so it goes on unchanged.
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error);
    // Most likely an image in the picture's folder is damaged. Another try then downloads it.
    content::PackageLoader::DiscardUnpacked(*_picture.level);
    // Other failures are turned into that same type, so a caller has one to catch.
    throw InitializeException("pictureRegionRenderer");
  }
}

Task<> PictureLoader::InitRenderers() {
  using Textures = GameViewTextureManager;
  const content::RenderSpecification& specific = _picture.specific();
  const std::string& id = _picture.id();
  const bool isV2Zip = _picture.level->localZipisV2();
  auto& patterns = Framework::Service<HighlightPatternService>();

  auto sources = Textures::Sources::ForRegionsOf(*_picture.level);
  sources.gridTexture = patterns.currentPattern();
  // These two do not depend on each other and run together. The region renderer below needs the
  // finished textures, and the saver needs the outline and the mesh, so both come later.
  co_await WhenAll({
      _textureManager.Init(specific, std::move(sources)),
      _view.gameViewOutlineRenderer.Init(content::Url(Paths::Outline(id)), specific, isV2Zip),
  });

  const RegionTextures textures{.stencil = _textureManager.GetTexture(Textures::kStencil),
                                .filled = _textureManager.GetTexture(Textures::kFilled),
                                .grid = _textureManager.GetTexture(Textures::kGrid),
                                .gridScale = static_cast<float>(patterns.currentConfig().scale)};
  co_await _view.pictureRegionRenderer.Init(_picture.model.regions, specific, _picture.rendererSize,
                                            textures, _textureManager.GetData(Textures::kStencil),
                                            isV2Zip);
  _view.gameplaySaver.Init(specific, _picture.rendererSize, textures.stencil, textures.filled,
                           _view.gameViewOutlineRenderer.outlineTextureForSave(),
                           _view.pictureRegionRenderer.mesh());
}

void PictureLoader::RestoreFills() {
  RegionMap& regions = _picture.model.regions;
  // A region without a colour cannot be filled, so it must not stand in the way of finishing.
  const auto paintable =
      std::ranges::count_if(regions, [](const auto& entry) { return entry.second.plan; });
  // A record for 0 operations would have nothing to measure progress against.
  if (paintable == 0) throw PictureMetaException();

  // The total counts paintable regions only: 50 regions of which 2 have no colour give 48.
  _picture.operationRecord = OperationRecord(static_cast<int>(paintable), {});
  for (const int index : _picture.playRecord->playback) {
    const auto found = regions.find(index);
    // Skips indexes that the model does not know, repeats, and regions without a colour. A
    // playback of 4, 4, 9 with no region 9 makes one fill.
    if (found == regions.end() || found->second.filled() || !found->second.plan) continue;
    _picture.MarkFilled(found->second);
  }
  _picture.user_PaintColor_count = _picture.operationRecord.totalOperation();
  _view.progress.SetValue(_picture.percent());
}

Task<> PictureLoader::RedrawFills() {
  const std::vector<int>& history = _picture.operationRecord.currentHistory();
  if (history.empty()) co_return;
  co_await EndOfFrame();
  const int count = _picture.operationRecord.totalOperation();
  for (int drawn = 0; const int index : history) {
    _view.pictureRegionRenderer.FillArea(_picture.model.regions.at(index), /*withAnimation=*/false);
    // Multiplied before the integer division, so the steps in between are kept. Four fills report
    // 83, 87, 91 and 95; dividing first would give 80 until the last.
    ReportProgress(kRedrawBegins + (kAlmostReady - kRedrawBegins) * ++drawn / count);
  }
}

}  // namespace tessaly::gameplay
