#pragma once

#include <chrono>
#include <string>

#include "engine/ui/text.h"

namespace tessaly::browse {

/// In the player's language.
std::string MonthName(std::chrono::month month);

/// The bar above a month's pictures in the daily feed.
class DailyViewMonthItem final : public Component {
 public:
  DailyViewMonthItem(Node& node, Text& text) : Component(node), _text(text) {}

  void SetMonth(std::chrono::month month) { _text.SetText(MonthName(month)); }

 private:
  Text& _text;
};

}  // namespace tessaly::browse
