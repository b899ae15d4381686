#pragma once

#include <string>

#include "economy/notifications/prompt_buttons.h"
#include "economy/notifications/prompt_layouts.h"
#include "frame/visible.h"

namespace tessaly::economy {

/// The five stars. A tap on one is the rating, after which the player is never asked again. A
/// moment later the prompt reports it and closes itself, by way of the store page if it was five.
class RatingNotification final : public EntityComponent, public IVisible {
 public:
  explicit RatingNotification(Node& node);

  bool visable() const { return node().active(); }
  /// Hiding it forgets the stars, and stops the countdown.
  void SetVisable(bool visable) override;

  /// What the report calls the page that asked.
  const std::string& source() const { return _source; }
  void SetSource(std::string source) { _source = std::move(source); }

 private:
  void Update() override;
  void OnSubmitRatingEvent(const SubmitRatingEvent& message);

  void Reset();
  void UpdateStars(int ratingCount);
  void JumpToMarket();
  void FinishRating();

  RatingLayout _layout;
  std::string _source;
  /// 0 until a star is tapped.
  int _starRating = 0;
  /// Seconds since the first tap.
  float _timer = 0;
  /// The store page was opened.
  bool _result = false;
};

}  // namespace tessaly::economy
