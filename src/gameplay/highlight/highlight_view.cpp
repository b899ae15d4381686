/*
 * The popup lists one button per pattern, and each button bubbles its index up when it is clicked.
 * The view hands that index to the pattern service, which holds the choice, then updates the
 * preview and the marks on all buttons and fires an event for the rest of the game.
 */
#include "gameplay/highlight/highlight_view.h"

#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/highlight/highlight_pattern_service.h"
#include "shell/theme/theme.h"

namespace tessaly::gameplay {
namespace {

HighlightPatternService& Patterns() { return Framework::Service<HighlightPatternService>(); }

}  // namespace

HighlightOptionButton::HighlightOptionButton(Node& node, int patternIndex, bool isSelected)
    : EntityComponent(node),
      _parts(HighlightOptionLayout::Build(node)),
      _patternIndex(patternIndex) {
  Handle<ClickEvent>([this] { Bubble(HighlightOptionButtonClickEvent{{}, _patternIndex}); });
  _parts.myImage.SetPattern(Patterns().GetPattern(patternIndex));
  SetStatus(isSelected);
}

void HighlightOptionButton::SetStatus(bool isOn) {
  _parts.selected.SetActive(isOn);
  _parts.background.SetColor(isOn ? theme::kAccent : theme::kWhite);
}

HighlightView::HighlightView(Node& node)
    : PopupBase(node, PopupType::HighlightSetting), _parts(HighlightLayout::Build(node)) {
  Handle<HighlightOptionButtonClickEvent>(&HighlightView::OnHighlightOptionButtonClickEvent);
}

void HighlightView::SetVisable(bool visable) {
  PopupBase::SetVisable(visable);
  if (!visable) return;
  // The buttons wait for the first showing, because the service has no patterns until it is
  // initialised. Later showings reuse them.
  if (_buttons.empty()) BuildButtons();

  const PatternConfig& config = Patterns().currentConfig();
  Fire(HighlightPatternConfigPopupShow{config.style, config.color, config.background, config.size});
}

void HighlightView::BuildButtons() {
  const int current = Patterns().currentPatternIndex();
  const auto add = [&](int index) {
    Node& option = _parts.scrollViewContent.AddChild("Pattern" + std::to_string(index));
    _buttons.push_back(&option.Add<HighlightOptionButton>(index, index == current));
  };
  // The current pattern goes first and the others follow by index: with four patterns and 2
  // selected, the order is 2, 0, 1, 3. A button's place in `_buttons` is therefore not its pattern
  // index.
  add(current);
  for (int index = 0; index < Patterns().patternCount(); ++index) {
    if (index != current) add(index);
  }
  _parts.previewImage.SetPattern(Patterns().currentPattern());
}

void HighlightView::OnHighlightOptionButtonClickEvent(
    const HighlightOptionButtonClickEvent& event) {
  Choose(event.index);
  UpdateView(event.index);
}

void HighlightView::UpdateView(int selectedIndex) {
  Choose(selectedIndex);
  for (HighlightOptionButton* button : _buttons) {
    button->SetStatus(button->patternIndex() == selectedIndex);
  }
  Fire(HighlightPatternSet{selectedIndex});
}

void HighlightView::Choose(int index) {
  Patterns().SetCurrentPatternIndex(index);
  // Asks for the stored choice and not for `index`, so an index that the service ignores leaves
  // the preview on the stored pattern.
  _parts.previewImage.SetPattern(Patterns().currentPattern());
}

}  // namespace tessaly::gameplay
