/*
 * Takes a press on an item button from payment to effect. Use picks the means of payment, in the
 * order of privilege, stock and video, and Apply charges, reports and carries out the item. A
 * video can also end in AddToStock, which flies the item to the stock instead of using it at once.
 */
#include "gameplay/items/item_desk.h"

#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/hud/animation_controllor.h"
#include "gameplay/items/item_stock.h"
#include "gameplay/palette/picture_group_list_view.h"

namespace tessaly::gameplay {
namespace {

/// What the reports call an item.
std::string SourceOf(ItemType type) { return type == ItemType::AutoFill ? "oil" : "1hint"; }

/// This is no work of the picture: the item arrives also if the player leaves while it flies.
Task<> AddToStock(AnimationControllor& animation, ItemType type) {
  co_await animation.PlayUIAnimation(type == ItemType::AutoFill ? AnimationType::GotBucket
                                                                : AnimationType::GotHint1);
  // The stock grows only after the flight has ended, since the animation is awaited first.
  Fire(IncreaseItem{.itemType = type, .itemCount = 1});
  Fire(RewardEarned{.source = SourceOf(type)});
}

}  // namespace

void ItemDesk::PresentVideoOffers() {
  if (economy::IsVip()) return;
  for (const ItemType type : {ItemType::AutoFind, ItemType::AutoFill}) {
    Fire(RewardedVideoEntryPresented{.source = SourceOf(type)});
  }
}

Task<> ItemDesk::Use(ItemType type) {
  // One bucket at a time: a press on either item does nothing while one pours.
  if (_bucket.pouring()) co_return;
  _idlePrompts.ResetNoPaintTime(IdlePrompts::Trigger::NoOperation);
  if (economy::IsVip()) {
    Apply(type, Payment::Privilege);
  } else if (StockOf(type).count() > 0) {
    Apply(type, Payment::Stock);
  } else if (co_await Framework::Service<economy::AdvertisementService>().ShowVideo(
                 economy::UseItem(type))) {
    // The bucket is asked again because the video was awaited in between. If it pours now, or
    // automatic use is switched off, the reward goes to the stock.
    if (Framework::globalConfig().rewardAutoApply && !_bucket.pouring()) {
      Apply(type, Payment::Video);
    } else {
      AddToStock(_view.animationControllor, type).Detach();
    }
  }
}

void ItemDesk::Apply(ItemType type, Payment payment) {
  const bool isBucket = type == ItemType::AutoFill;
  const auto reportUse = [&] {
    isBucket ? Fire(UseAutoFill{.id = _picture.id()}) : Fire(UseAutoFind{.id = _picture.id()});
  };

  // A video counts as a use even if the hint then finds nothing.
  if (payment == Payment::Video) reportUse();
  // Leaving here comes before the charge, so a hint that moves nothing takes none from the stock
  // and raises no counter.
  if (!isBucket && !Focus()) return;
  // The charge precedes the report below, so a stock of 3 is reported as 2 left.
  if (payment == Payment::Stock) StockOf(type).Use(1);
  payment == Payment::Video ? Fire(RewardEarned{.source = SourceOf(type)}) : reportUse();

  const bool free = payment == Payment::Privilege;
  // A privileged use is reported with VIP 1 and a count of -1. Other uses carry 2 and the real
  // stock, which a video leaves unchanged.
  Fire(RewardConsumed{.source = SourceOf(type),
                      .id = _picture.id(),
                      .currentProgress = _picture.playRecord->progress,
                      .VIP = free ? 1 : 2,
                      .hint_count = free ? -1 : StockOf(type).count()});
  ++(isBucket ? _picture.autoFillUsed : _picture.autoFindUsed);
  if (isBucket) _bucket.playBucketFillAnimation();
}

bool ItemDesk::Focus() {
  _view.planItemView.autoSelectNextItem();
  const Region* region = _picture.NextRegion();
  if (!region) return false;
  // The region's font size sets the zoom level handed to Focus, so small numbers can ask for a
  // different level than large ones.
  const float legibleFrom =
      _view.numberRenderer.GetNormalizedLevel(static_cast<int>(region->data.fontSize));
  return _view.scrollViewController.Focus(_picture.CenterOf(*region), legibleFrom);
}

}  // namespace tessaly::gameplay
