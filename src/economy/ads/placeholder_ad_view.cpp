/*
 * Shows the placeholders that the ads service asks for and tells it what the player does with
 * them. One screen serves both full-screen formats, and `_format` remembers which is up, for
 * clicks and for the back key. A rewarded video runs as a detached countdown owned by `_showing`,
 * which `Close` ends. Both layers are built once and then only switched on and off.
 */
#include "economy/ads/placeholder_ad_view.h"

#include <cmath>

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "frame/entity/node_component.h"
#include "frame/entity/pointer_events.h"
#include "platform/text/localization.h"

namespace tessaly::economy {
namespace {

using platform::AdFormat;

/// Long enough to see that the reward was earned.
constexpr float kEarnedSeconds = 0.5f;

}  // namespace

PlaceholderAdView::PlaceholderAdView(Node& node)
    : Component(node),
      _banner(BuildPlaceholderBanner(node)),
      _screen(BuildPlaceholderScreen(node)) {
  node.Stretch();
  _banner.root.SetActive(false);
  _screen.root.SetActive(false);

  const auto onClick = [this](Node& target, auto action) {
    NodeComponent::Of(target).AddHandler<ClickEvent>(*this, action);
  };
  onClick(_banner.strip, [this] { _ads.Click(AdFormat::Banner); });
  onClick(_screen.card, [this] { _ads.Click(_format); });
  onClick(_screen.close, [this] { Close(); });
  Input::Get().backKeyDown.Connect(*this, [this] { OnBackKey(); });
  // By now both layers are built and hidden, so a call from the service finds them in place.
  _ads.SetPresenter(*this, *this);
}

void PlaceholderAdView::ShowBanner(float height, Color background) {
  // Converts the height to layout units: 150 at a scale factor of 1.5 becomes 100.
  _banner.strip.SetHeight(height / Stage::Get().scaleFactor());
  _banner.background.SetColor(background);
  _banner.root.SetActive(true);
}

void PlaceholderAdView::Present(AdFormat format) {
  _format = format;
  _screen.root.SetActive(true);
  if (format == AdFormat::Rewarded) {
    CountDown(_showing).Detach();
  } else {
    Describe("Ads/Interstitial/Title", "Ads/Interstitial/Message", "campaign");
  }
}

Task<> PlaceholderAdView::CountDown(const Owner&) {
  Describe("Ads/Rewarded/Title", "Ads/Rewarded/Message", "");
  for (float left = kRewardSeconds; left > 0; left -= Time::delta()) {
    // Rounded up, so that 0 is never shown: with 2.4 of 3 seconds left the dial reads 3 and the
    // ring is filled to 0.2.
    _screen.seconds.SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _screen.ring.SetFillAmount(1 - left / kRewardSeconds);
    co_await NextFrame();
  }
  // Earned before the short delay, so that closing during it no longer forfeits the reward.
  _ads.EarnReward();
  Describe("Ads/Earned/Title", "Ads/Earned/Message", "check");
  co_await Delay(kEarnedSeconds);
  Close();
}

void PlaceholderAdView::Describe(std::string_view titleTerm, std::string_view messageTerm,
                                 const std::string& icon) {
  _screen.title.SetText(platform::Translate(titleTerm));
  _screen.message.SetText(platform::Translate(messageTerm));
  _screen.icon.SetText(icon);
  _screen.seconds.SetText("");
  _screen.ring.SetFillAmount(1);
}

void PlaceholderAdView::OnBackKey() {
  if (!_screen.root.active()) return;
  // Swallowed for a rewarded video as well, which stays open.
  Input::Get().SwallowBack();
  if (_format == AdFormat::Interstitial) Close();
}

void PlaceholderAdView::Close() {
  // Stops a countdown still under way, which would otherwise go on to earn the reward.
  _showing.EndWork();
  // Hidden before the service is told, or a screen presented within that call would be hidden
  // again.
  _screen.root.SetActive(false);
  _ads.Close();
}

}  // namespace tessaly::economy
