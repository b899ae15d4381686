#pragma once

#include <optional>
#include <string>

#include "economy/notifications/prompt_layouts.h"
#include "frame/visible.h"

namespace tessaly::economy {

/// A prompt that is nothing but its card and buttons. It is visible while its node is active.
class CommonNotiController : public Component, public IVisible {
 public:
  using Component::Component;

  bool visable() const { return node().active(); }
  void SetVisable(bool visable) override { node().SetActive(visable); }
};

/// Asks a player who is leaving an unfinished picture to stay, and shows how far it has come.
class UrgeNotiControllor final : public CommonNotiController {
 public:
  explicit UrgeNotiControllor(Node& node)
      : CommonNotiController(node), _layout(BuildUrgePrompt(node)) {}

  /// The progress as decimal text, without the percent sign.
  void SetPercent(const std::string& percent);

 private:
  UrgeLayout _layout;
  /// The label's first text, in which "%d" stands for the percentage.
  std::optional<std::string> _template;
};

}  // namespace tessaly::economy
