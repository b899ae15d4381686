#pragma once

#include <vector>

#include "gameplay/highlight/highlight_layout.h"
#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {

struct HighlightOptionButtonClickEvent : EntityMessage {
  int index = 0;
};

/// One pattern to choose. It builds its looks on its node.
class HighlightOptionButton final : public EntityComponent {
 public:
  HighlightOptionButton(Node& node, int patternIndex, bool isSelected);

  int patternIndex() const { return _patternIndex; }
  void SetStatus(bool isOn);

 private:
  HighlightOptionLayout _parts;
  int _patternIndex;
};

/// The popup in which the player chooses the highlight pattern. A choice holds from the next
/// picture on.
class HighlightView final : public shell::PopupBase {
 public:
  explicit HighlightView(Node& node);

  void SetVisable(bool visable) override;

 private:
  void BuildButtons();
  void OnHighlightOptionButtonClickEvent(const HighlightOptionButtonClickEvent& event);
  void UpdateView(int selectedIndex);
  void Choose(int index);

  HighlightLayout _parts;
  std::vector<HighlightOptionButton*> _buttons;
};

}  // namespace tessaly::gameplay
