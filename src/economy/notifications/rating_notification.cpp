/*
 * Runs the rating prompt from the first tap to its report. A tap stores the rating and fills the
 * stars, which lets `Update` start counting; when the time is up, the store page opens for a full
 * rating, the report goes out, the prompt hides and a `CloseEvent` bubbles. Hiding resets the
 * state, so whatever the report needs must be read before that.
 */
#include "economy/notifications/rating_notification.h"

#include "economy/guides/engagement.h"
#include "engine/core/log.h"
#include "frame/events/economy_events.h"
#include "platform/desktop/desktop_services.h"
#include "platform/platform.h"
#include "shell/popups/popup_base.h"

namespace tessaly::economy {
namespace {

/// The player sees the stars fill, and may still tap another.
constexpr float kSecondsBeforeClosing = 0.6f;
constexpr char kStorePagePrefix[] = "market://details?id=";

}  // namespace

RatingNotification::RatingNotification(Node& node)
    : EntityComponent(node), _layout(BuildRatingPrompt(node)) {
  Handle<SubmitRatingEvent>(&RatingNotification::OnSubmitRatingEvent);
  Reset();
}

void RatingNotification::SetVisable(bool visable) {
  node().SetActive(visable);
  if (!visable) Reset();
}

void RatingNotification::Reset() {
  UpdateStars(0);
  _layout.Rating.SetAlpha(1);
  _timer = 0;
  _result = false;
}

void RatingNotification::UpdateStars(int ratingCount) {
  Log::Info("{}", ratingCount);
  _starRating = ratingCount;
  // A count of 3 turns on the stars at 0, 1 and 2 and turns off those at 3 and 4, so a lower
  // second tap also takes stars away.
  for (int index = 0; Node * star : _layout.stars) star->SetActive(index++ < ratingCount);
}

void RatingNotification::OnSubmitRatingEvent(const SubmitRatingEvent& message) {
  UpdateStars(message.rating);
  Engagement::SetScoreguide_five(message.rating >= 1);
}

void RatingNotification::Update() {
  if (_starRating <= 0) return;
  // The count runs on from the first tap: another tap within the time changes the rating but wins
  // no extra delay.
  _timer += Time::delta();
  if (_timer <= kSecondsBeforeClosing) return;

  // Must come before the report, which sends "1" if the store page was opened and "2" if not.
  if (_starRating == RatingLayout::kStars) JumpToMarket();
  FinishRating();
  Bubble(shell::CloseEvent{});
}

void RatingNotification::JumpToMarket() {
  platform::OpenStorePage(kStorePagePrefix + platform::CurrentSettings().packageName);
  _result = true;
}

void RatingNotification::FinishRating() {
  Fire(ScoreGuideShowed{
      .action = "click", .result = _result ? "1" : "2", .level = _starRating, .page = _source});
  // Comes after the report, since it sets the rating and result back. With the rating at 0,
  // `Update` does not close the prompt a second time.
  SetVisable(false);
}

}  // namespace tessaly::economy
