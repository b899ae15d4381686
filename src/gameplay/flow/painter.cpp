/*
 * Finds the region under a touch, marks it filled in the shared `OpenPicture`, and then brings the
 * renderer, the progress bar, the gift and the palette into line with it. A tap runs through
 * `Sample`, `Fill` and `Celebrate` in that order. `Celebrate` tests whether the colour or the
 * picture is complete, and that answer is right only once `Fill` has entered the region in the
 * model.
 */
#include "gameplay/flow/painter.h"

#include "economy/guides/engagement.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "gameplay/hud/gaming_particle_manager.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "gameplay/palette/picture_group_list_view.h"

namespace tessaly::gameplay {

Painter::Painter(OpenPicture& picture, const GameViewLayout& view, const PlayOptions& options,
                 GiftInGame& gift)
    : _picture(picture),
      _view(view),
      _options(options),
      _gift(gift),
      _colorSampler(view.pictureRegionRenderer) {}

void Painter::SelectGroup(int index) {
  const auto& groups = _picture.model.groups;
  const auto found = std::ranges::find(groups, index, &Group::index);
  // An unknown number leaves the selection and the highlights as they were.
  if (found == groups.end()) return;
  const Group* previous = std::exchange(_picture.currentPlan, found->get());
  Fire(ChangeGroup{.id = _picture.id(),
                   .planid = index,
                   .page = Utils::GetLocationString(_picture.location),
                   .name = _picture.category});

  PictureRegionRenderer& renderer = _view.pictureRegionRenderer;
  // The old colour is cleared before the new one is highlighted. If the same colour is selected
  // again, both loops run over the same regions, and the other order would leave its unfilled ones
  // without a highlight.
  if (previous) {
    // A filled region keeps its pattern, for its splatter to spread over.
    for (const Region* region : previous->regions)
      renderer.HighlightArea(*region, region->filled());
  }
  for (const Region* region : _picture.currentPlan->regions) renderer.HighlightArea(*region, true);
}

void Painter::PickColorAt(Vec2 position) {
  if (const Region* region = Sample(position, /*onlyInCurrentGroup=*/false);
      region && region->plan) {
    _view.planItemView.SelectGroupByLongPress(*region->plan);
  }
}

bool Painter::TryFillAt(Vec2 position) {
  Region* region = _picture.currentPlan ? Sample(position, /*onlyInCurrentGroup=*/true) : nullptr;
  if (!region) return false;
  Fill(*region, position);
  Celebrate(*region, position, _options.autoSwitch);
  return true;
}

Region* Painter::Sample(Vec2 position, bool onlyInCurrentGroup) {
  // Set before each sampling, because both kinds of search share one sampler.
  _colorSampler.onlyInCurrentGroup = onlyInCurrentGroup;
  return _colorSampler.SampleAtPositionWithZoomScale(position, _view.scrollViewController.scale(),
                                                     _picture.model.regions, _picture.currentPlan);
}

void Painter::Fill(Region& region, Vec2 origin) {
  // The model comes first: `percent()` below is computed from it.
  _picture.MarkFilled(region);
  // The origin is scaled to canvas units: (0.5, 0.25) on an 800 by 600 picture becomes (400, 150).
  _view.pictureRegionRenderer.FillArea(region, /*withAnimation=*/true,
                                       origin * _picture.rendererSize);
  _view.progress.SetValue(_picture.percent());
  economy::Engagement::AddUser_PieceSum_Count(1);
  _gift.GiftInGameCheck();
}

void Painter::Celebrate(const Region& region, Vec2 origin, bool autoSwitch) {
  const Group& group = *region.plan;
  // The fill that completes the picture gets no burst.
  if (_options.colorSplatterEffect && !Framework::runningOnLowEndHardware() &&
      !_picture.complete()) {
    _view.gamingParticleManager.PlayGameParticle(
        group.complete() ? GameParticleType::PlanFinish : GameParticleType::AreaFinish, origin,
        group.color);
  }
  if (!group.complete()) return;
  // A finger that was down before a bucket began can have chosen another swatch since the fill.
  _view.planItemView.SelectGroupByLongPress(group);
  _view.planItemView.RemoveSelectedItem(autoSwitch);
  Fire(ViberatePhone{});
}

}  // namespace tessaly::gameplay
