#pragma once

// The buttons on the prompts that do more than close them.

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/picture_events.h"
#include "shell/widgets/reporting_button.h"

namespace tessaly::economy {

/// The player's answers to the urge to stay, for the open picture to act on.
using GameViewCancelBackButton = shell::ReportingButton<PictureExitCanceled>;
using GameViewConfirmBackButton = shell::ReportingButton<PictureExitConfirmed>;

struct SubmitRatingEvent : EntityMessage {
  /// Stars.
  int rating = 0;
};

/// One star of the rating prompt.
class RatingSubmitButton final : public EntityComponent {
 public:
  RatingSubmitButton(Node& node, int rating) : EntityComponent(node) {
    Handle<ClickEvent>([this, rating] { Bubble(SubmitRatingEvent{{}, rating}); });
  }
};

struct ReviewOptionSelectedEvent : EntityMessage {
  int index = 0;
};

/// One of several reasons for a rating. Nothing handles its message, so the prompt has none.
class ReviewOptionButton final : public EntityComponent {
 public:
  ReviewOptionButton(Node& node, int index) : EntityComponent(node) {
    Handle<ClickEvent>([this, index] { Bubble(ReviewOptionSelectedEvent{{}, index}); });
  }
};

}  // namespace tessaly::economy
