#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace tessaly::gameplay {

/// The picture's progress, as a bar as wide as its node. The percentage stands at its start, clear
/// of the marker that can show where the gift waits.
class GamplayProgresser final : public Component {
 public:
  explicit GamplayProgresser(Node& node);

  /// In percent.
  int value() const { return _value; }
  void SetValue(int value);

  /// `precent` is the marker's place along the bar, from 0 to 1.
  void SetGiftStatus(bool display, float precent);
  const Node& giftIcon() const { return _giftIcon; }

 private:
  Node& _backGround;
  Node& _bar;
  Text& _text;
  Node& _giftIcon;
  int _value = 0;
};

}  // namespace tessaly::gameplay
