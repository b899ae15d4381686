#include "app/boot/startup.h"

#include <chrono>
#include <utility>

#include "app/boot/booter.h"
#include "app/program/options.h"
#include "browse/daily/daily_view_model.h"
#include "browse/gallery/gallery_view_model.h"
#include "browse/library/library_view_model.h"
#include "content/api/launch_data_model.h"
#include "content/api/remote_api_service.h"
#include "content/player/item_storage.h"
#include "content/player/player_model.h"
#include "content/requests/async_request_manager.h"
#include "economy/ads/advertise_plugin_wrapper.h"
#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "economy/privileges/transaction_manager.h"
#include "economy/shop/shop_model.h"
#include "engine/async/wait.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "frame/boot/app_facts.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "frame/services/file_service.h"
#include "frame/services/global_scheduler.h"
#include "frame/services/preference_watch.h"
#include "frame/services/resolution_manager.h"
#include "frame/util/custom_log_handler.h"
#include "gameplay/finish/picture_exporter.h"
#include "gameplay/highlight/highlight_pattern_service.h"
#include "images/atlas/thumbnail_texture_manager.h"
#include "images/cache/texture_manager.h"
#include "images/loading/resource_service.h"
#include "images/loading/texture_prestore_service.h"
#include "platform/desktop/desktop_services.h"
#include "platform/platform.h"
#include "shell/opening/opening_animate_controllor.h"
#include "shell/opening/opening_view.h"
#include "shell/popups/popup_manager.h"
#include "shell/root/root_view_model.h"
#include "tracking/analytics/analytic_service.h"
#include "tracking/links/deep_link_service.h"
#include "tracking/links/firebase_messaging_wrapper.h"
#include "tracking/milestones/new_user_game_timer.h"
#include "tracking/remote/firebase_remote_config_wrapper.h"
#include "tracking/sinks/facebook_sdk_wrapper.h"
#include "tracking/sinks/google_sdk_wrapper.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::app {
namespace {

constexpr int kLowestRequestPriority = 5;
constexpr int kRequestsPerPriority = 10;
constexpr float kOpeningLingerSeconds = 0.1f;
/// How long the opening screen waits for a preference store that another program holds for itself.
/// Long enough for a database browser that looks at it as the game starts, and lets go.
struct PreferenceWaitOfRun {
  std::chrono::milliseconds limit = Options{}.preferenceWait;
  /// The wait ended before the store could be read: what read it hears of it by `PreferencesRead`.
  bool readLate = false;
};

/// Hands over the model that `make_unique` has just made, and returns it.
template <class Model>
Model& Register(std::unique_ptr<Model> model) {
  return Framework::Service<ModelManager>().SetInstanceForModel(std::move(model));
}

template <class Model>
std::unique_ptr<Model> Initialised() {
  auto model = std::make_unique<Model>();
  model->Init();
  return model;
}

template <class Model>
Task<> Load() {
  return Framework::Model<Model>().BuildLoadTask()();
}

/// A store that is there but cannot be read may hold a long-time player's counts, choices and id.
/// Nothing that decides whether this is a new player reads it before it is read, or before the
/// wait is over; then the run plays on as a player who has played before, and whatever read the
/// store reads it again once it can (`PreferencesRead`).
Task<> AwaitPreferences() {
  if (platform::Prefs().IsRead()) co_return;
  Log::Info("Waiting for the preferences, which another program holds");
  const BackgroundWork realTime;
  const auto until = std::chrono::steady_clock::now() + PerRun<PreferenceWaitOfRun>().limit;
  while (!platform::Prefs().IsRead() && std::chrono::steady_clock::now() < until) {
    co_await NextFrame();
  }
  if (!platform::Prefs().IsRead()) {
    PerRun<PreferenceWaitOfRun>().readLate = true;
    Log::Warning(
        "The preferences cannot be read yet. This run plays as one that has played before");
  }
}

/// The day's start as the stored login dates tell it: whether this is the day's first start, and
/// the run of days in a row. Against a store that cannot be read, a missing date reads as today
/// and the dates written would win over the stored ones, so then it waits until the store is read.
void StartTheDay() {
  Bootstrap::NotifyDailyStartup();
  Bootstrap::NotifyContinuousLogin();
  Bootstrap::SaveLoginDate();
}

/// Starts the day once, when a store that could not be read at its step of the start is read.
class DayStartOnceRead final : public Component, public IGlobalEventListener {
 public:
  explicit DayStartOnceRead(Node& node) : Component(node) { ListenWhenReady(*this); }

  EventHandlerBindings GetHandlerBindings() override {
    return {Bind<PreferencesRead>(&DayStartOnceRead::StartOnce)};
  }

 private:
  void StartOnce() {
    if (std::exchange(_started, true)) return;
    StartTheDay();
  }

  bool _started = false;
};

void StartFrameServices(ServiceContainer& services) {
  services.StartService<GlobalEventService>();
  services.StartService<PreferenceWatch>();
  services.StartService<FileService>();
  services.StartService<content::AsyncRequestManager>(content::AsyncRequestManager::Config{
      .scheduleService = services.StartService<GlobalScheduler>(),
      .maxPriorityNumber = kLowestRequestPriority,
      .maxCocurrentRequestNumber = kRequestsPerPriority});

  auto api = std::make_unique<content::RemoteApiService>(platform::CurrentSettings().server);
  api->Init();
  services.RegisterService(std::move(api));
  services.StartService<tracking::DeepLinkService>();
}

void StartGameServices(ServiceContainer& services, images::DynamicAtlas& atlas) {
  services.StartService<SDKContainer>(std::vector{
      SDKContainer::New<tracking::FirebaseMessagingWrapper>(),
      SDKContainer::New<tracking::ThinkingSDKWrapper>(),
      SDKContainer::New<tracking::FacebookSDKWrapper>(),
      SDKContainer::Existing(economy::AdvertisePluginWrapper::instance()),
      SDKContainer::New<tracking::FirebaseRemoteConfigWrapper>(),
      SDKContainer::New<tracking::GoogleSDKWrapper>(),
  });
  Fire(LaunchPageDisplay{});

  services.StartService<images::ResourceService>();
  services.StartService<images::ThumbnailTextureManager>(images::ThumbnailTextureManager::InitParam{
      .imageService = services.StartService<images::TextureManager>(), .dynamicAtlas = atlas});
  services.StartService<economy::TransactionManager>();
  services.StartService<economy::PrivilegeService>();
  services.StartService<ModelManager>();
  services.StartService<ResolutionManager>(ResolutionManager::ResolutionConfig{});
  services.StartService<shell::PopupManager>();
  services.StartService<tracking::AnalyticService>();
  services.StartService<economy::AdvertisementService>();
  services.StartService<images::TexturePrestoreService>();
  // Its own start comes after the loads.
  services.RegisterService(std::make_unique<gameplay::HighlightPatternService>());
}

void CreateModels() {
  Register(std::make_unique<content::ItemStorage>());
  Load<content::ItemStorage>().Detach();
  Register(std::make_unique<economy::ShopModel>());
  Register(std::make_unique<content::LaunchDataModel>());
  Register(Initialised<content::PlayerModel>());
  Register(std::make_unique<browse::LibraryViewModel>());
  Register(std::make_unique<browse::DailyViewModel>());
  Register(Initialised<browse::GalleryViewModel>());
  Register(std::make_unique<shell::RootViewModel>());
}

Task<> Create(const IBootConfig& config) {
  CustomLogHandler::Install();
  Input::Get().SetMultiTouchEnabled(false);
  Bootstrap::bootTimer().Restart();
  Bootstrap::appStart().LogicCodeStartInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  // As taking the data folder cleared that folder; nothing waits for it.
  platform::SweepAlbum(gameplay::PictureExporter::kAlbum).Detach();
  co_await AwaitPreferences();
  Bootstrap::CreateFramework();

  StartFrameServices(Framework::ServiceContainer());
  co_await NextFrame();
  StartGameServices(Framework::ServiceContainer(), config.dynamicAtlas());
  CreateModels();
  Bootstrap::appStart().LogicCodeFinishInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  co_await NextFrame();
}

Task<> LoadAndOpen(Booter& booter, float splashStart) {
  co_await WhenAll({Load<content::LaunchDataModel>(), Load<content::PlayerModel>(),
                    Framework::Service<tracking::AnalyticService>().initTask(),
                    shell::OpeningAnimateControllor::Instance()->GetAnimationTask()});
  Fire(SDKInitFinish{});
  co_await Load<economy::ShopModel>();
  co_await Load<browse::LibraryViewModel>();
  Framework::Service<gameplay::HighlightPatternService>().Init();

  Bootstrap::bootTimer().Stop();
  Bootstrap::appStart().GameLaunchActuallyTime =
      static_cast<std::int64_t>((booter.mainTimer() - splashStart) * 1000);
  Fire(Bootstrap::appStart());
  // Even once the store is read, the day clock reads it again only as it hears so, which may
  // have been while the start loaded.
  if (PerRun<PreferenceWaitOfRun>().readLate && !Framework::Service<PreferenceWatch>().told()) {
    booter.node().AddChild("DayStart").Add<DayStartOnceRead>();
  } else {
    StartTheDay();
  }

  Bootstrap::initState().Confirm();
  Fire(CanApplySchemeParams{});
  Fire(State_OpenedGame{});
  booter.node().AddChild("GameTimer").Add<tracking::NewUserGameTimer>();
  AppFacts::SetBootComplated(true);

  co_await Delay(kOpeningLingerSeconds);
  booter.openingView().Hide();
}

struct StartFailureOfRun {
  std::exception_ptr error;
};

}  // namespace

void GiveUpStarting(const std::exception& error) {
  Log::Error("The game cannot start: {}", error.what());
  PerRun<StartFailureOfRun>().error = std::current_exception();
  Application::Get().Quit(EXIT_FAILURE);
}

std::exception_ptr StartFailure() { return PerRun<StartFailureOfRun>().error; }

void SetPreferenceWait(std::chrono::milliseconds limit) {
  PerRun<PreferenceWaitOfRun>().limit = limit;
}

Task<> StartUp(Booter& booter) {
  if (!Bootstrap::initState().Start()) co_return;
  const float splashStart = booter.mainTimer();

  try {
    co_await Create(booter);
  } catch (const std::exception& error) {
    co_return GiveUpStarting(error);
  }

  try {
    co_await LoadAndOpen(booter, splashStart);
  } catch (const std::exception& error) {
    Log::Exception(error);
    Fire(ShowToastMessage{.type = ShowToastMessage::MessageType::GameStartFailed});
    Fire(StartupFailed{.position = "start_game", .reason = error.what()});
    throw InitializeException("Booter");
  }
}

}  // namespace tessaly::app
