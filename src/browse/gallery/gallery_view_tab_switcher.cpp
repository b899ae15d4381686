/*
 * Drives the tab buttons and the one highlight they share from the model's current tab. A click
 * only tells the model; every button then compares the new tab with its own, so a tab reached by a
 * swipe is shown in the same way. The model needs its tabs before `Init`, because the buttons look
 * up the current one at once.
 */
#include "browse/gallery/gallery_view_tab_switcher.h"

#include <utility>

#include "browse/gallery/gallery_view_model.h"
#include "engine/tween/tweens.h"
#include "frame/entity/pointer_events.h"
#include "frame/framework.h"
#include "platform/text/localization.h"

namespace tessaly::browse {
namespace {

constexpr float kFocusSeconds = 0.4f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kPressedScale = 0.95f;
constexpr float kReleasedFocusScale = 1.05f;

GalleryViewModel& Model() { return Framework::Model<GalleryViewModel>(); }

void ScaleTo(Node& node, float scale) {
  // Ends the scaling in progress, so that a quick press and release don't pull the node two ways.
  KillTweens(node);
  TweenScale(node, scale, kScaleSeconds);
}

}  // namespace

GalleryViewTabSwitcherButton::GalleryViewTabSwitcherButton(Node& node, GalleryTab tab,
                                                           const Parts& parts)
    : EntityComponent(node), _tab(tab), _parts(parts) {
  Handle<PointerDownEvent>(&GalleryViewTabSwitcherButton::OnPointerDownEvent);
  Handle<PointerUpEvent>(&GalleryViewTabSwitcherButton::OnPointerUpEvent);
  Handle<ClickEvent>(&GalleryViewTabSwitcherButton::OnClickEvent);
}

void GalleryViewTabSwitcherButton::Init() {
  Model().currentTab.AddHandler(*this, [this](auto&) { OnCurrentTabChanged(); });
  // Set directly, because a button that starts unfocused gets no colour from `SetFocused`, which
  // returns early when nothing changes.
  _parts.text.SetColor(_parts.DefaultColor);
  OnCurrentTabChanged();
}

void GalleryViewTabSwitcherButton::OnCurrentTabChanged() {
  SetFocused(Model().currentType() == _tab);
}

void GalleryViewTabSwitcherButton::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;

  using platform::Localization;
  _parts.localizationConfig.SetSecondaryTerm(
      std::string(focused ? Localization::kFontBold : Localization::kFontRegular));
  // A colour change still running would otherwise work against the new one when tabs switch
  // quickly.
  _focusChange.Kill();
  _focusChange = focused ? FocusTween() : DefocusTween();
}

Tween GalleryViewTabSwitcherButton::FocusTween() {
  return Sequence(*this)
      .Append(TweenLocalPosition(_parts.background, node().localPosition(), kFocusSeconds))
      .Join(TweenColor(_parts.text, _parts.FocusedColor, kFocusSeconds));
}

Tween GalleryViewTabSwitcherButton::DefocusTween() {
  // Undoes the 1.05 that a focused button keeps after its release.
  ScaleTo(node(), 1);
  return TweenColor(_parts.text, _parts.DefaultColor, kFocusSeconds);
}

void GalleryViewTabSwitcherButton::OnPointerDownEvent() {
  // An unfocused button shrinks itself; on the focused one the highlight shrinks instead.
  ScaleTo(node(), _focused ? 1 : kPressedScale);
  if (_focused) ScaleTo(_parts.background, kPressedScale);
}

void GalleryViewTabSwitcherButton::OnPointerUpEvent() {
  ScaleTo(node(), _focused ? kReleasedFocusScale : 1);
  ScaleTo(_parts.background, 1);
}

void GalleryViewTabSwitcherButton::OnClickEvent() { Model().Select(_tab); }

void GalleryViewTabSwitcher::Init() {
  for (GalleryViewTabSwitcherButton* button : buttons()) button->Init();
}

void GalleryViewTabSwitcher::SetWidth(float width) {
  if (width == this->width()) return;

  node().SetWidth(width);
  const auto all = buttons();
  const float slot = width / static_cast<float>(all.size());
  _buttonBackground.SetWidth(slot);
  // Offsets count from the middle of the row: a width of 672 with three buttons gives -224, 0 and
  // 224.
  float x = (slot - width) / 2;
  for (const GalleryViewTabSwitcherButton* button : all) {
    button->node().SetWidth(slot);
    button->node().SetAnchoredX(x);
    // Moves the highlight at once, without a tween. Before `Init` no button is focused, so it
    // stays where it was.
    if (button->focused()) _buttonBackground.SetAnchoredX(x);
    x += slot;
  }
}

}  // namespace tessaly::browse
