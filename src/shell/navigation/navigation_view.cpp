/*
 * Sizes the bar for the device, keeps the highlight on the current page's button, and animates a
 * picture into the gallery's button. `Init` has to run first, since it fills the map from page to
 * button that both the highlight and the animation read. An `AddToFav` event drives the animation:
 * the card is shown at the picture's position, flown by one sequence, and hidden by that
 * sequence's last step.
 */
#include "shell/navigation/navigation_view.h"

#include "engine/tween/tweens.h"
#include "frame/boot/app_facts.h"
#include "frame/events/global_event_service.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::shell {
namespace {

constexpr float kBackgroundHeight = 120;
constexpr float kBottomGap = 30;

}  // namespace

NavigationView::NavigationView(Node& node)
    : Component(node), _parts(NavigationLayout::Build(node)) {}

// Listening starts last, because `OnAddToFavourite` needs the filled map.
void NavigationView::Init() {
  const bool bottomInset = Framework::Service<ResolutionManager>().SafeArea().min.y > 0;
  _parts.safeArea.SetBottomPadding(bottomInset ? 10 : 0);

  const bool landscape = AppFacts::IsLandscape();
  _parts.buttonlayerRect.SetSize({landscape ? 900 : 690, kBackgroundHeight});
  _parts.backgroundRect.SetSize({landscape ? 1126 : 690, kBackgroundHeight});
  // The bar hangs from its top edge, so the offset is its height plus the gap: 120 + 30 = 150.
  _parts.backgroundRect.SetAnchoredPosition({0, kBackgroundHeight + kBottomGap});

  // Every child of the row must have a `NavigationButton`, as the result is used unchecked.
  for (const auto& child : _parts.buttonlayerRect.children()) {
    auto* button = child->Get<NavigationButton>();
    _buttons[button->viewType()] = button;
  }
  SetCurrentView(ViewType::LibraryView);
  ListenWhenReady(*this);
}

void NavigationView::SetCurrentView(ViewType view) {
  if (view == _currentView) return;
  // On the first call the current view is `None`, which has no button, so this does nothing.
  Focus(_currentView, false);
  Focus(view, true);
  _currentView = view;
}

EventHandlerBindings NavigationView::GetHandlerBindings() {
  return {Bind<AddToFav>(&NavigationView::OnAddToFavourite)};
}

void NavigationView::Focus(ViewType view, bool focused) {
  if (const auto button = _buttons.find(view); button != _buttons.end()) {
    button->second->SetFocused(focused);
  }
}

void NavigationView::OnAddToFavourite(const AddToFav& event) {
  // An earlier flight must end before the card is reused, or its tweens would go on moving the
  // card and its callback would hide the new picture.
  _lastSequence.Kill();
  ShowFavourite(event);

  CanvasGroup& group = _parts.favouriteAnimationGroup;
  Node& card = group.node();
  // Read after `ShowFavourite`, which has just moved the card to the picture.
  const Vec2 raised = card.worldPosition() + Vec2(0, 150);
  const Vec2 gallery = _buttons.at(ViewType::MyView)->node().worldPosition() - Vec2(0, 50);
  // The card rises for 0.15 seconds and then flies for 0.7. The fade starts 0.4 seconds into the
  // flight and takes 0.3, so both end together, 0.85 seconds after the start.
  _lastSequence = Sequence(*this)
                      .Append(TweenAlpha(group, 1, 0.1f))
                      .Join(TweenWorldPosition(card, raised, 0.15f))
                      .Join(TweenScale(card, 1.05f, 0.15f))
                      .Append(TweenWorldPosition(card, gallery, 0.7f))
                      .Join(TweenScale(card, 0.2f, 0.7f))
                      .Join(TweenAlpha(group, 0, 0.3f).SetDelay(0.4f).SetEase(Ease::InCubic))
                      .AppendCallback([this] { HideFavourite(); })
                      .SetEase(Ease::InSine);
}

void NavigationView::ShowFavourite(const AddToFav& event) {
  Node& card = _parts.favouriteAnimationGroup.node();
  card.SetActive(true);
  card.SetWorldPosition(Vec2(event.itemWorldPosition));
  card.SetScale(0.9f);
  _parts.favouriteAnimationGroup.SetAlpha(0);

  // The handler is held in a member until `HideFavourite`, so it lasts for the whole flight. If it
  // is not ready yet, the card flies without a texture.
  _favouriteThumbnail = images::GetThumbnailHandler(*event.level);
  RawImage& image = _parts.favouriteThumbnailImage;
  image.SetTexture(_favouriteThumbnail->ready() ? _favouriteThumbnail->texture() : nullptr);
  image.SetUvRect(_favouriteThumbnail->uv());
}

void NavigationView::HideFavourite() {
  _parts.favouriteAnimationGroup.node().SetActive(false);
  // The atlas is freed while a picture is open, and must not be kept alive from here.
  _parts.favouriteThumbnailImage.SetTexture(nullptr);
  _favouriteThumbnail.reset();
}

}  // namespace tessaly::shell
