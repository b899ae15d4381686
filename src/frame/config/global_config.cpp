/*
 * Keeps the newcomer protection and the values that must outlast a run. Protection rests on a
 * tracker with a picture count, which events lower, and a flag, which a delay sets; the conversion
 * to bool reads both. The remaining accessors mostly go straight to the preferences and hold
 * nothing themselves.
 */
#include "frame/config/global_config.h"

#include "engine/async/wait.h"
#include "frame/events/global_event_service.h"
#include "frame/events/picture_events.h"
#include "frame/framework.h"
#include "platform/platform.h"

namespace tessaly::inline frame {
namespace {

constexpr char kLaunchedKey[] = "GAME_LAUNCHED";
constexpr char kCollectionReddotKey[] = "remote_CollectionReddotShow";
constexpr char kDailyReddotKey[] = "remote_DailyReddotShow";
constexpr char kForyouDaysKey[] = "remote_FirstOpenForyouDays";
constexpr char kRecommendNumKey[] = "remote_RecommendNum";

/// Decided once in a run, because asking leaves the mark that says it is not the first. A store
/// that is there but cannot be read is no first launch's.
struct Launch {
  Launch() { platform::Prefs().SetInt(kLaunchedKey, 1); }

  // Member initialisers run before the constructor's body, so the key is looked up before the body
  // writes it. A test made after that write would be false even in the first run.
  const bool isFirst = platform::Prefs().IsRead() && !platform::Prefs().HasKey(kLaunchedKey);
};

}  // namespace

class GlobalConfig::NewbieProtected::Tracker final : public Owner, public IGlobalEventListener {
 public:
  Task<> StartTracking(int seconds, int pictures) {
    // With 2 pictures the count starts at 3: two beginnings leave 1, still protected, and the
    // third brings it to 0. Further ones take it below 0, hence the test for more than 0.
    _levelThreshold = pictures + 1;
    co_await Framework::ServiceReady<GlobalEventService>();
    Framework::Service<GlobalEventService>().AddListener(*this);
    co_await Delay(static_cast<float>(seconds));
    _protectedTimeEnded = true;
  }

  bool protecting() const { return _isNewbie && _levelThreshold > 0 && !_protectedTimeEnded; }

 private:
  EventHandlerBindings GetHandlerBindings() override {
    return {Bind<PictureBegan>(&Tracker::OnLevelStart)};
  }
  void OnLevelStart() { --_levelThreshold; }

  const bool _isNewbie = PerRun<Launch>().isFirst;
  int _levelThreshold = 0;
  bool _protectedTimeEnded = false;
};

GlobalConfig::NewbieProtected::NewbieProtected(int newbieProtectTime, int newbieProtectLevel)
    : _tracker(std::make_shared<Tracker>()) {
  // Copies of this object share the tracker, so protection ends for all of them together.
  _tracker->StartTracking(newbieProtectTime, newbieProtectLevel).Detach();
}

GlobalConfig::NewbieProtected::operator bool() const { return _tracker->protecting(); }

int GlobalConfig::remote_CollectionReddotShow() const {
  return platform::Prefs().GetInt(kCollectionReddotKey);
}

void GlobalConfig::SetRemote_CollectionReddotShow(int value) {
  platform::Prefs().SetInt(kCollectionReddotKey, value);
}

int GlobalConfig::remote_DailyReddotShow() const {
  return platform::Prefs().GetInt(kDailyReddotKey);
}

void GlobalConfig::SetRemote_DailyReddotShow(int value) {
  platform::Prefs().SetInt(kDailyReddotKey, value);
}

int GlobalConfig::remote_FirstOpenForyouDays() const {
  constexpr int kDefaultDays = 7;
  return platform::Prefs().GetInt(kForyouDaysKey, kDefaultDays);
}

void GlobalConfig::SetRemote_FirstOpenForyouDays(int value) {
  platform::Prefs().SetInt(kForyouDaysKey, value);
}

void GlobalConfig::SetRemote_RecommendNum(int value) {
  platform::Prefs().SetInt(kRecommendNumKey, value);
}

bool GlobalConfig::useNewWatchButton() const {
  // The key's presence counts, whatever its value. As way is 2 by default, the key alone decides
  // until a configuration changes way.
  return platform::Prefs().HasKey(kUseNewWatchButtonKey) && remote_DoubleHintState.way == 2;
}

}  // namespace tessaly::inline frame
