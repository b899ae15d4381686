/*
 * Carries out one use of the bucket. Pour chooses between a paced run under the overlay and a run
 * without pauses, and both draw their regions from FillNext until ten are filled or none is left.
 * The pouring flag spans the whole use, so Stop can tell whether there is an overlay to end.
 */
#include "gameplay/items/bucket.h"

#include "engine/async/wait.h"
#include "frame/framework.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "shell/popups/touch_block.h"
#include "shell/widgets/paint_animation.h"

namespace tessaly::gameplay {
namespace {

constexpr float kSecondsPerFill = 0.5f;
constexpr float kAfterglowSeconds = 0.2f;

}  // namespace

void Bucket::playBucketFillAnimation() { Pour().Detach(); }

void Bucket::Stop() {
  EndWork();
  // The exchange clears the flag and yields its old value, so a Stop outside a use leaves the
  // overlay alone.
  if (std::exchange(_pouring, false)) _view.paintAnimation.Stop();
}

Task<> Bucket::Pour() {
  _pouring = true;
  const bool animated = _options.bucketAnimation && !Framework::runningOnLowEndHardware();
  co_await (animated ? BucketFillOneByOne() : BucketFillTenOneTime());
  _pouring = false;
  emptied.Emit();
}

Task<> Bucket::BucketFillOneByOne() {
  const shell::TouchBlock block(Framework::Service<shell::PopupManager>());
  shell::PaintAnimation& overlay = _view.paintAnimation;
  _view.scrollViewController.Reset(/*immediate=*/false, 1);
  co_await overlay.Prepare();
  overlay.Play();

  for (int count = 1; count <= kCapacity; ++count) {
    const Region* region = FillNext();
    if (!region) break;
    // The third fill moves the overlay to 0.3. A full use spends 5.2 seconds in delays: ten times
    // 0.5, then 0.2.
    overlay.UpdateProgress(static_cast<float>(count) / kCapacity);
    co_await Delay(kSecondsPerFill);
    _painter.Celebrate(*region, _picture.CenterOf(*region), /*autoSwitch=*/true);
  }

  overlay.Stop();
  co_await Delay(kAfterglowSeconds);
}

Task<> Bucket::BucketFillTenOneTime() {
  for (int count = 1; count <= kCapacity; ++count) {
    const Region* region = FillNext();
    if (!region) break;
    _painter.Celebrate(*region, _picture.CenterOf(*region), /*autoSwitch=*/true);
  }
  co_await NextFrame();
}

Region* Bucket::FillNext() {
  // The palette gets its chance to move on first, because NextRegion is asked right after it.
  _view.planItemView.autoSelectNextItem();
  Region* region = _picture.NextRegion();
  if (region) _painter.Fill(*region, _picture.CenterOf(*region));
  return region;
}

}  // namespace tessaly::gameplay
