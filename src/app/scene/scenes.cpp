/*
 * Builds the node tree of the app: first the opening screen, then, when that calls back, the whole
 * main scene with its pages, game view, popups and overlays. Nodes are added from back to front,
 * so the order of the calls settles what covers what. Screens that need others get them as
 * references, which also fixes the order in which they are built. The root controller is added to
 * the canvas last because it is handed nearly everything else.
 */
#include "app/scene/scenes.h"

#include "app/boot/application_state_notifier.h"
#include "app/boot/booter.h"
#include "app/boot/startup.h"
#include "app/root/root_view_controller.h"
#include "app/settings/setting_view.h"
#include "browse/daily/daily_view.h"
#include "browse/gallery/gallery_view.h"
#include "browse/library/library_view.h"
#include "economy/achievements/achievement_popup.h"
#include "economy/ads/placeholder_ad_view.h"
#include "economy/notifications/notification_popup.h"
#include "economy/shop/navigation_view_shop_button.h"
#include "economy/shop/shop_view.h"
#include "economy/shop/subscribe_view.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/stage.h"
#include "frame/boot/app_facts.h"
#include "gameplay/finish/finish_animation_layer.h"
#include "gameplay/finish/level_clear_popup.h"
#include "gameplay/finish/remove_confirm_popup.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "gameplay/highlight/highlight_view.h"
#include "gameplay/rewards/gift_in_game_popup.h"
#include "images/atlas/dynamic_atlas.h"
#include "shell/fitting/fitters.h"
#include "shell/loading/loading_failed_popup.h"
#include "shell/loading/loading_view_new.h"
#include "shell/navigation/navigation_view.h"
#include "shell/opening/opening_animate_controllor.h"
#include "shell/opening/opening_view.h"
#include "shell/overlays/toast_view.h"
#include "shell/overlays/touch_mask.h"
#include "shell/root/main_ui_view.h"
#include "shell/theme/art.h"
#include "shell/theme/builders.h"
#include "tracking/attribution/apps_flyer_object_script.h"

namespace tessaly::app {
namespace {

/// A screen on a node of its own, which starts out covering the parent.
template <class Screen, class... Args>
Screen& AddScreen(Node& parent, std::string name, Args&&... args) {
  // Returns the component, not the node, so that callers can pass it on to the screens that depend
  // on it.
  return ui::Group(parent, std::move(name)).Add<Screen>(std::forward<Args>(args)...);
}

MainScreens::Parts AddMainScreens(Node& parent, images::DynamicAtlas& atlas) {
  auto& main = AddScreen<shell::MainUIView>(parent, "MainUI");
  // The pages, the bar and the popups ask the root controller on the canvas to open pictures and
  // pages.
  ui::Relay(main.node());
  // A braced list is evaluated from left to right, so the pages are added in this order and the
  // navigation bar lies in front of them. Reordering the entries would change the layers.
  return {.mainUIView = main,
          .libraryView = AddScreen<browse::LibraryView>(main.node(), "Library"),
          .dailyView = AddScreen<browse::DailyView>(main.node(), "Daily"),
          .galleryView = AddScreen<browse::GalleryView>(main.node(), "Gallery"),
          .navigationView = AddScreen<shell::NavigationView>(main.node(), "Navigation"),
          .dynamicAtlas = atlas};
}

/// Everything that the player sees, from the back to the front.
void AddScreens(Node& canvas, images::DynamicAtlas& atlas) {
  const MainScreens::Parts mainScreens = AddMainScreens(canvas, atlas);
  // The button sits in a slot of the navigation view, so that view has to exist already.
  AddScreen<economy::NavigationViewShopButton>(mainScreens.navigationView.shopButtonSlot(),
                                               "NavShop");
  auto& gameView = AddScreen<gameplay::PictureGameplayView>(canvas, "GameView");
  // The node is made here to fix its layer between the game and the popups. Its view is added only
  // at the end, since it needs the failure popup, which is built later.
  Node& loading = ui::Group(canvas, "Loading");
  // A relay like the one on the main pages, so that messages from popups get through to the root
  // controller on the canvas.
  Node& popups = ui::Relay(ui::Group(canvas, "Popups"));
  // Prompts lie over the ordinary popups, and the touch mask, added after them, lies over both.
  auto& prompts = AddScreen<economy::NotificationPopup>(canvas, "Prompts");
  AddScreen<shell::TouchMask>(canvas, "TouchMask");

  auto& loadingFailed = AddScreen<shell::LoadingFailedPopup>(popups, "LoadingFailed");
  AddScreen<economy::ShopView>(popups, "Shop");
  AddScreen<economy::SubscribeView>(popups, "Subscribe");
  AddScreen<economy::AchievementPopup>(popups, "Achievements");
  // The settings work on the controller of the running game, one more reason to build the game
  // view first.
  AddScreen<SettingView>(popups, "Settings", gameView.controller());
  AddScreen<gameplay::HighlightView>(popups, "Highlight");
  AddScreen<gameplay::GiftInGamePopup>(popups, "Gift");
  AddScreen<gameplay::FinishAnimationLayer>(popups, "FinishAnimation");
  AddScreen<gameplay::LevelClearPopup>(popups, "LevelClear");
  AddScreen<gameplay::RemoveConfirmPopup>(popups, "RemoveConfirm");

  canvas.Add<shell::CanvasFitterMainBus>();
  // Its constructor stores references to these screens, so all of them must have been created by
  // now.
  canvas.Add<RootViewController>(
      RootViewController::Views{.mainScreens = mainScreens,
                                .loadingView = loading.Add<shell::LoadingViewNew>(loadingFailed),
                                .pictureGameplayView = gameView,
                                .notiPopupManager = prompts});
}

// The start-up components go on a node of their own, apart from the canvas. The toast and the
// placeholder ads go on the overlays, outside the scene, and so do not depend on whether the scene
// is active.
void BuildMainScene(Node& scene, Node& overlays) {
  // Layouts ask for the orientation as they are built.
  AppFacts::SetIsLandscape(shell::OpeningAnimateControllor::Instance()->IsLandscape());

  Node& boot = scene.AddChild("Boot");
  // One atlas is shared by the booter and the main pages, so it is created ahead of both.
  auto& atlas = boot.Add<images::DynamicAtlas>(theme::GetSheet(theme::kCardSheet).texture());
  boot.Add<tracking::AppsFlyerObjectScript>();
  boot.Add<ApplicationStateNotifier>();
  // The opening view is an argument, so it is added to the node before the booter is built with
  // it.
  boot.Add<Booter>(atlas, boot.Add<shell::OpeningView>());

  AddScreens(ui::Group(scene, "Canvas"), atlas);
  AddScreen<shell::ToastView>(overlays, "Toast");
  AddScreen<economy::PlaceholderAdView>(overlays, "Ads");
}

}  // namespace

// Only the opening screen gets content here; the scene and the overlays stay empty until the
// callback runs. The groups are created in the order in which they cover each other.
void BuildFirstScene() {
  PerRun<SceneRenderer>().SetBackground(theme::kBackground);
  Node& root = Stage::Get().root();
  Node& scene = ui::Group(root, "MainScene");
  Node& opening = ui::Group(root, "Opening");
  // Above the opening screen, or a failed start could never be told.
  Node& overlays = ui::Group(root, "Overlays");

  // The callback may run long after this function has returned. Capturing these references by
  // reference is fine, as they refer to the nodes on the stage and not to local objects.
  opening.Add<shell::OpeningAnimateControllor>([&scene, &overlays] {
    // Built while inactive, so that the first hook to run finds all of it there.
    scene.SetActive(false);
    try {
      BuildMainScene(scene, overlays);
    } catch (const std::exception& error) {
      // Leaves before the scene is activated again, so a scene that was built only in part is not
      // shown.
      return GiveUpStarting(error);
    }
    scene.SetActive(true);
  });
}

}  // namespace tessaly::app
