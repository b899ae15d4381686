#pragma once

#include <memory>

#include "frame/config/remote_records.h"

namespace tessaly::inline frame {

/// The game's tunable values with their built-in defaults, which the remote configuration
/// overwrites when it arrives. Reached through `Framework::globalConfig`.
struct GlobalConfig {
  /// What restarts the idle count of the hint button.
  enum class TwinkleCDRestTrigger { Force = 0, NoOperation = 1, NoTouch = 2, NoSelect = 3 };

  /// True while the player is a newcomer: in the first run since install, until the seconds have
  /// passed or more than that many pictures have been begun. Both count from its construction.
  class NewbieProtected {
   public:
    NewbieProtected(int newbieProtectTime, int newbieProtectLevel);

    explicit operator bool() const;

   private:
    class Tracker;

    std::shared_ptr<Tracker> _tracker;
  };

  NewbieProtected newbieProtected{180, 2};

  /// Seconds between two interstitials.
  int interstitialCD = 60;
  bool quitLevelForceRequestInterstitial = false;
  bool resumeGameWillRequestInterstitial = true;
  /// Seconds in the background before the return may show one.
  int resumeGameRequestInterstitialTriggerTimeThreshold = 60;
  bool enterCollectionWillRequestInterstitial = false;
  bool dailyUnlockWillRequestInterstitial = false;
  /// Whether an item that a video earns during play is used at once.
  bool rewardAutoApply = true;
  /// The hints and buckets of a new player.
  int defaultAutoFindCount = 2;
  int defaultAutoFillCount = 2;
  /// 0 blocks the interstitial on leaving a picture, and on entering a free one.
  int is_quitcolor_open = 1;
  int is_entercolor_open = 1;

  /// Seconds without painting before the hint button twinkles, and how often it then does.
  int Twinkle_Animation_Start_Bulb = 15;
  int Twinkle_Animation_Times_Bulb = 3;
  /// The `TwinkleCDRestTrigger` that restarts the count, besides `Force`.
  int Twinkle_Animation_Happen_Bulb = 1;
  bool CloudCtrl_ShardOpen = true;
  /// Whether cards offer the favourite corner.
  bool CloudCtrl_PicFavorite = true;
  /// How many times in one picture the hint button starts to twinkle.
  int CloudCtrl_Twinkle_Animation_Limit_Bulb = 2;

  Remote_ScoringGuide remote_ScoringGuide;
  Remote_FinishCount remote_FinishCount;
  Remote_ColoringEffect remote_ColoringEffect;
  Remote_DoubleHintState remote_DoubleHintState;
  Remote_IAPGuide remote_IAPGuide;
  Remote_GiftShow remote_GiftShow;
  Remote_IAPIconShow remote_IAPIconShow;
  /// The default of the switch for achievement notices.
  bool remote_TaskShow = true;
  Remote_RetainShow remote_Retain;
  /// The layout of the shop's premium shelf, and the billing period that it offers.
  int remote_StorePremiumUI = 1;
  int remote_PremiumCombo = 1;
  Remote_WhichTestPlace remote_WhichTestPlace;
  Remote_DefaultHighlight remote_DefaultHighlight;

  // The values below are kept in the preferences, since they are needed before the next fetch.

  int remote_CollectionReddotShow() const;
  void SetRemote_CollectionReddotShow(int value);
  int remote_DailyReddotShow() const;
  void SetRemote_DailyReddotShow(int value);
  /// Days after install during which the library opens on "For You".
  int remote_FirstOpenForyouDays() const;
  void SetRemote_FirstOpenForyouDays(int value);
  void SetRemote_RecommendNum(int value);

  static constexpr char kUseNewWatchButtonKey[] = "USE_NEW_WATCH_BUTTON";
  bool useNewWatchButton() const;
};

}  // namespace tessaly::inline frame
