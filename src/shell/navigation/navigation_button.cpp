/*
 * Drives one navigation entry: pressing shrinks it, focus changes its font, colour and background,
 * and a click bubbles up the view it stands for. The button does not focus itself on a click;
 * SetFocused is called from outside. The red dot's state lives in the preferences under reddotKey,
 * which a click sets to 0 and InitButton may set back to 1.
 */
#include "shell/navigation/navigation_button.h"

#include "engine/tween/tweens.h"
#include "frame/boot/app_facts.h"
#include "frame/boot/bootstrap.h"
#include "frame/entity/pointer_events.h"
#include "frame/framework.h"
#include "platform/platform.h"
#include "platform/text/localization.h"
#include "shell/root/root_messages.h"
#include "shell/theme/theme.h"

namespace tessaly::shell {

NavigationButton::NavigationButton(Node& node, ViewType viewType, std::string icon,
                                   std::string term)
    : EntityComponent(node),
      _parts(NavigationButtonLayout::Build(node, std::move(icon), std::move(term))),
      _viewType(viewType) {
  Handle<PointerDownEvent>([this] { ZoomTo(0.95f); });
  Handle<PointerUpEvent>([this] { ZoomTo(1); });
  Handle<ClickEvent>(&NavigationButton::OnClickEvent);
  UpdateVisual();
}

void NavigationButton::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  // Ends a fade still under way, so that two do not work on the same alpha.
  KillTweens(_parts.selectedBackground);
  TweenAlpha(_parts.selectedBackground, focused ? 1 : 0, focused ? 0.3f : 0.2f);
  UpdateVisual();
}

Task<> NavigationButton::InitButton() {
  co_await Bootstrap::complete();
  const bool daily = _viewType == ViewType::DailyView;
  // For other views the dot is left as the layout built it.
  if (!daily && _viewType != ViewType::CollectionView) co_return;

  const GlobalConfig& config = Framework::globalConfig();
  const int showAgain =
      daily ? config.remote_DailyReddotShow() : config.remote_CollectionReddotShow();
  // A remote value of 1 can bring the dot back even after a click. Without a stored value, the
  // default of 1 shows it too.
  if (showAgain == 1 && AppFacts::isDailyGameSetup()) platform::Prefs().SetInt(reddotKey(), 1);
  _parts.reddot.SetVisable(platform::Prefs().GetInt(reddotKey(), 1) == 1);
}

void NavigationButton::UpdateVisual() {
  using platform::Localization;
  _parts.localizationConfig.SetSecondaryTerm(
      std::string(_focused ? Localization::kFontBold : Localization::kFontRegular));
  const Color color = _focused ? theme::kAccent : theme::kInkSoft;
  _parts.viewName.SetColor(color);
  _parts.icon.SetColor(color);
}

void NavigationButton::ZoomTo(float scale) {
  KillTweens(_parts.scaleContainer);
  TweenScale(_parts.scaleContainer, scale, 0.1f);
}

void NavigationButton::OnClickEvent() {
  platform::Prefs().SetInt(reddotKey(), 0);
  _parts.reddot.SetVisable(false);
  Bubble(ViewTypeChanged{.targetViewType = _viewType});
}

std::string NavigationButton::reddotKey() const {
  return std::string(NameOf(_viewType)) + "_reddot";
}

}  // namespace tessaly::shell
