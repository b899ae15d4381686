#pragma once

#include <string_view>

namespace tessaly::economy {

/// How much the player has played, and the two guides that decide from that when to ask for a
/// rating and when to offer premium. A guide only queues its prompt; `NotificationPopup` shows it.
/// All but `user_EnterSum_Today` are read from and written to the preferences at every call. The
/// counts are added to, never set, so that the store adds what the run counted to what it holds.
struct Engagement {
  /// The triggers of the score guide.
  static constexpr std::string_view kEnter = "enter";
  static constexpr std::string_view kFinish = "finish";

  /// Pictures completed today. Reading it on a new day starts it from 0.
  static int user_PaintToday_Count();
  static void AddUser_PaintToday_Count(int count);
  /// Pictures completed.
  static int user_PaintSum_Count();
  static void AddUser_PaintSum_Count(int count);
  /// Pictures entered.
  static int user_EnterSum_Count();
  static void AddUser_EnterSum_Count(int count);
  /// Regions filled.
  static int user_PieceSum_Count();
  static void AddUser_PieceSum_Count(int count);
  /// The regions of the picture that was last set up.
  static int currentLevelPieces();
  static void SetCurrentLevelPieces(int count);
  /// Seconds spent in the game.
  static int user_GameTime_Sum();
  static void AddUser_GameTime_Sum(int seconds);

  /// Cards tapped open today, in this run.
  static int user_EnterSum_Today();
  static void ADDEnterSumToday();

  /// The player has given a rating, of any number of stars, and is never asked again.
  static bool scoreguide_five();
  static void SetScoreguide_five(bool rated);

  /// After a picture was entered or finished, and counted. Any other trigger does nothing.
  static void TryShowScoreGuide(std::string_view trigger);
  /// After a picture was finished and counted.
  static void TryShowPurchaseGuide();
};

}  // namespace tessaly::economy
