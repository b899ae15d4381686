#include "app/boot/booter.h"

#include "app/boot/startup.h"
#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "frame/boot/app_facts.h"
#include "frame/boot/installation.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/finish/author_names.h"
#include "shell/opening/opening_animate_controllor.h"
#include "tracking/analytics/analytic_service.h"

namespace tessaly::app {
namespace {

bool AnalyticsListens() {
  const auto* analytics = Framework::FindService<tracking::AnalyticService>();
  return analytics && analytics->initTask().done();
}

}  // namespace

void Booter::OnCreate() {
  StartRoutine(HideSplash());
  StartRoutine(AsyncPlayLaunchAnimation());
  StartUp(*this).Detach();
  gameplay::AuthorNames::InitRandomName();
}

void Booter::OnStart() { StartRoutine(AsyncInitLocalize()); }

void Booter::Update() { _mainTimer += Time::delta(); }

Routine Booter::HideSplash() {
  // By then attribution has usually said where the player came from.
  constexpr float kAudienceReportDelay = 10;
  co_await Delay(kAudienceReportDelay);
  // A start that waited long for held preferences may have nobody listening yet, and its report
  // waits until analytics does.
  while (!AnalyticsListens()) co_await EndOfFrame();
  Fire(GameUserMediaSource{.source = Installation::show_TypeB() ? "B" : "A"});
}

Routine Booter::AsyncPlayLaunchAnimation() {
  constexpr int kFramesOnShow = 3;
  for (int frame = 0; frame < kFramesOnShow; ++frame) co_await EndOfFrame();
  shell::OpeningAnimateControllor::Instance()->PlayFakeAnimation();
}

Routine Booter::AsyncInitLocalize() {
  co_await Delay(0.1f);
  const auto& deferred = AppFacts::LocalizeInitList();
  // The list goes on growing meanwhile.
  for (std::size_t i = 0; i < deferred.size(); ++i) {
    deferred[i](/*force=*/false);
    co_await EndOfFrame();
  }
}

}  // namespace tessaly::app
