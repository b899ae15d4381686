/*
 * Decides whether the shop button shows, from three inputs: the current main page, the remote
 * configuration and the VIP privilege. `Start` waits for boot and the models, then subscribes to
 * changes in each of them. Every change updates its own part of the state, if it has one, and ends
 * in `UpdateShopButtonStatus`, which works out the visibility afresh.
 */
#include "economy/shop/navigation_view_shop_button.h"

#include <array>

#include "economy/privileges/privilege_service.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"
#include "shell/root/root_view_model.h"
#include "shell/theme/builders.h"

namespace tessaly::economy {
namespace {

/// What the digits 1 to 4 of the remote value stand for.
constexpr std::array kMainPages = {ViewType::LibraryView, ViewType::CollectionView,
                                   ViewType::DailyView, ViewType::MyView};
// One digit for each main page is enough; digits further to the left are ignored.
constexpr int kDigitsRead = 4;

auto& CurrentMainPage() { return Framework::Model<shell::RootViewModel>().currentMainPage; }

ParticleSystem& BuildFace(Node& root) {
  ui::Fill().ApplyTo(root);
  // Half the height as the radius makes the shadow round. The size is read here, so the placement
  // has to be applied first.
  ui::Shadow(ui::Pressable(root), root.size().y / 2);
  ui::Circle(root, "Rim", ui::Fill(), theme::kAccent);
  ui::Circle(root, "Face", ui::Fill(Insets::All(5)), theme::kAccentWash);
  ui::Art(root, "Bag", ui::Fill(Insets::All(20)), "shop/bag");
  return ui::Sparkles(root, "Sparkles", ui::Fill());
}

}  // namespace

NavigationViewShopButton::NavigationViewShopButton(Node& node)
    : PopupTrigger(node, PopupType::Shop), _particle(BuildFace(node)) {}

void NavigationViewShopButton::OnClickEvent(ClickEvent&) {
  Framework::Service<shell::PopupManager>().PushType(popupType, CurrentMainPage().Value());
}

EventHandlerBindings NavigationViewShopButton::GetHandlerBindings() {
  return {
      Bind<PrivilegeStateChanged>(&NavigationViewShopButton::UpdateShopButtonStatus),
      Bind<FirebaseConfigFetched>(&NavigationViewShopButton::OnFirebaseCompleted),
  };
}

void NavigationViewShopButton::OnViewTypeChanged() {
  _currentViewType = CurrentMainPage().Value();
  UpdateShopButtonStatus();
}

void NavigationViewShopButton::OnFirebaseCompleted() {
  InitShopButtonConfig();
  UpdateShopButtonStatus();
}

Task<> NavigationViewShopButton::Start() {
  co_await Bootstrap::complete();
  // `CurrentMainPage` looks up a model, so it must not be used before this.
  co_await Framework::ServiceReady<ModelManager>();
  ListenWhenReady(*this);
  CurrentMainPage().AddHandler(*this, [this](FieldBase&) { OnViewTypeChanged(); });
  InitShopButtonConfig();
  UpdateShopButtonStatus();
}

void NavigationViewShopButton::InitShopButtonConfig() {
  // Starting again from false lets a newly fetched configuration take a page away. If the switch
  // below is off, the button stays hidden on all four.
  for (const ViewType page : kMainPages) _shopButtonConfig[page] = false;
  const Remote_IAPIconShow& config = Framework::globalConfig().remote_IAPIconShow;
  if (config.open != 1) return;

  // Reads the digits from the right, and their order does not matter. With 4031 the digits 1, 3
  // and 4 turn on the library, daily and my pages, the 0 is skipped, and the collection page stays
  // off. A shorter number runs out into zeros, which are skipped too.
  for (int place = 0, rest = config.page; place < kDigitsRead; ++place, rest /= 10) {
    const int digit = rest % 10;
    if (digit < 1 || digit > std::ssize(kMainPages)) continue;
    _shopButtonConfig[kMainPages[digit - 1]] = true;
  }
}

void NavigationViewShopButton::UpdateShopButtonStatus() {
  const auto page = _shopButtonConfig.find(_currentViewType);
  // A page without an entry counts as allowed. That holds for views other than the four main
  // pages, and for all of them until the configuration has first been read.
  const bool shown = (page == _shopButtonConfig.end() || page->second) && !IsVip();
  node().SetActive(shown);
  shown ? _particle.Play() : _particle.Stop();
}

}  // namespace tessaly::economy
