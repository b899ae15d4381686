#pragma once

// The buttons of the shop and the subscription popup, and what they send up the tree.

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"

namespace tessaly::economy {

class ShopItem;

/// The player wants something. The item view that it passes through says what.
struct Purchase : EntityMessage {
  const ShopItem* item = nullptr;
};

struct SubscribeWeeklyClickEvent : EntityMessage {};
struct SubscribeMonthlyClickEvent : EntityMessage {};
struct SubscribeYearlyClickEvent : EntityMessage {};

/// Turns a click into a `Purchase`.
class PurchaseTrigger final : public EntityComponent {
 public:
  explicit PurchaseTrigger(Node& node) : EntityComponent(node) {
    Handle<ClickEvent>([this](ClickEvent& click) {
      Capture(click);
      Bubble(Purchase{});
    });
  }
};

/// On a click, asks the popup around it to select a billing period.
template <class Message>
class PeriodButton final : public EntityComponent {
 public:
  explicit PeriodButton(Node& node) : EntityComponent(node) {
    Handle<ClickEvent>([this] { Bubble(Message{}); });
  }
};

using PuchaseWeeklySubscribe = PeriodButton<SubscribeWeeklyClickEvent>;
using PuchaseMonthlySubscribe = PeriodButton<SubscribeMonthlyClickEvent>;
using PuchaseYearlySubscribe = PeriodButton<SubscribeYearlyClickEvent>;

}  // namespace tessaly::economy
