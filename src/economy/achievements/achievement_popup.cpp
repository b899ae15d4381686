/*
 * Runs the achievement page: it closes on a click, shows the header background once the list is
 * scrolled, and switches the rank badge off. The close button bubbles a message up to the popup,
 * which pops itself. The badge is reported after boot, when a gallery tab is shown, and on
 * closing.
 */
#include "economy/achievements/achievement_popup.h"

#include "frame/boot/bootstrap.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::economy {
namespace {

constexpr float kHeaderScrollThreshold = 20;

void ReportBadge() { Fire(RankVisualStateUpdated{.isOn = false}); }

}  // namespace

AchievementCloseButton::AchievementCloseButton(Node& node) : EntityComponent(node) {
  Handle<ClickEvent>([this] { Bubble(CloseAchiClickEvent{}); });
}

AchievementPopup::AchievementPopup(Node& node)
    : PopupBase(node, PopupType::Achievement), _layout(AchievementLayout::Build(node)) {
  _layout.closeButton.Add<AchievementCloseButton>();
  Handle<CloseAchiClickEvent>(&AchievementPopup::OnCloseAchiClickEvent);
}

void AchievementPopup::AfterAwake() {
  ListenWhenReady(*this);
  // Detached, because awakening cannot wait for the boot to complete.
  Prepare().Detach();
}

void AchievementPopup::Update() {
  // Worked out anew on each update, so no scroll state is kept. At exactly 20 the background is
  // still hidden.
  _layout.headerBackground.SetVisible(_layout.scrollViewContent.anchoredPosition().y >
                                      kHeaderScrollThreshold);
}

EventHandlerBindings AchievementPopup::GetHandlerBindings() {
  return {Bind<GalleryTabShown>(&AchievementPopup::OnGalleryPageShow)};
}

void AchievementPopup::OnGalleryPageShow() { ReportBadge(); }

void AchievementPopup::OnCloseAchiClickEvent() {
  Framework::Service<shell::PopupManager>().Pop();
  ReportBadge();
}

Task<> AchievementPopup::Prepare() {
  co_await Bootstrap::complete();
  ReportBadge();
}

}  // namespace tessaly::economy
