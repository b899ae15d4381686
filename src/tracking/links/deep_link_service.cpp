/*
 * Gets the advertisement link of an installation, keeps it in the store and applies it to the
 * library. Two paths meet here. The preparation runs in the background, loads the scheme and sets
 * _schemeParamsReady; the event CanApplySchemeParams then applies the parameters, at most once in
 * a run. Both fill _appliedSchemeMessage, which is fired when the applying ends.
 */
#include "tracking/links/deep_link_service.h"

#include <algorithm>
#include <utility>

#include "browse/library/library_view_model.h"
#include "content/api/level_list_api.h"
#include "content/api/remote_api_service.h"
#include "content/player/player_model.h"
#include "engine/core/log.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "frame/util/utils.h"
#include "platform/platform.h"
#include "tracking/analytics/analytic_service.h"
#include "tracking/links/deep_link_sources.h"

namespace tessaly::tracking {
namespace {

using platform::KeyKind;
using platform::Prefs;

constexpr char kSchemeKey[] = "DeepLinkScheme";
constexpr char kRetrieveDateKey[] = "DeepLinkSchemeRetrieveDate";
constexpr char kLifetimeKey[] = "DeepLinkSchemeLifetime";
constexpr char kUserProperty[] = "deeplink";

/// Where a link's category goes, counted from 1.
constexpr int kCategoryPosition = 3;
constexpr char kForYouName[] = "For You";
constexpr char kForYouDatabaseId[] = "0";

/// The entries of `AppliedScheme::adjust`.
enum Adjust { kParsed, kPictureHandled, kCategoryHandled };

std::vector<std::string> PictureIdsIn(const SchemeParams& params) {
  std::vector<std::string> ids;
  for (const auto& [key, value] : params) {
    if (key == "id") ids.push_back(PictureIdOf(value));
  }
  return ids;
}

/// Only a picture that the player model knows can be pinned.
Task<> RegisterPictures(const Owner&, std::vector<std::string> ids) {
  const auto api = Framework::Service<content::RemoteApiService>().FixedIdInquireApi();
  const std::optional<content::PicturePage> found = co_await api->Run(std::move(ids));
  // No answer is an error, which LoadScheme logs. An answer without pictures is not, and just
  // leaves nothing to register.
  if (!found) throw std::runtime_error("The link's pictures could not be looked up");
  if (found->pictures.empty()) co_return;

  // The player model is only asked for once the model manager is ready.
  co_await Framework::ServiceReady<ModelManager>();
  co_await Framework::Model<content::PlayerModel>().RegisterLevels(found->pictures);
}

browse::LibraryViewModel& Library() { return Framework::Model<browse::LibraryViewModel>(); }

void PinInForYou(const std::string& value) {
  const auto& categories = Library().categoryList;
  const auto forYou = std::ranges::find(categories, kForYouName, &content::Category::name);
  // Without this category nothing is pinned and nothing is thrown, so the parameters that follow
  // in the link are still applied.
  if (forYou == categories.end()) return;

  const auto& pictures = Library().levelListDic.Get(forYou->uuid, kForYouDatabaseId);
  pictures->InsertLevelAt(PictureIdOf(value), PictureIndexOf(value));
}

}  // namespace

Task<> DeepLinkService::Init() {
  co_await Framework::ServiceReady<SDKContainer>();
  // Listening begins before the store is checked, so that PreferencesRead can start the
  // preparation if the check below fails.
  Framework::Service<GlobalEventService>().AddListener(*this);
  // A store that cannot be read has no scheme yet, which would make this run look like an install.
  if (Prefs().IsRead()) StartPreparing();
  // Confirmed without waiting for the preparation. That one waits for AnalyticService, which
  // itself comes after this service, so waiting here would block both.
  _initState.Confirm();
}

EventHandlerBindings DeepLinkService::GetHandlerBindings() {
  return {Bind<CanApplySchemeParams>(&DeepLinkService::OnCanApplySchemeParams),
          Bind<PreferencesRead>(&DeepLinkService::StartPreparing)};
}

void DeepLinkService::StartPreparing() {
  // Init and PreferencesRead can both lead here. The flag is set in the same step as it is tested,
  // so only the first call starts the work.
  if (std::exchange(_preparing, true)) return;
  PrepareDeepLinkScheme().Detach();
}

Task<> DeepLinkService::PrepareDeepLinkScheme() {
  // The presence of the key marks the retrieval as done, not its value. An installation without a
  // link stores an empty text below and isn't asked again in later runs.
  if (!Prefs().HasKey(kSchemeKey)) {
    const std::optional<std::string> retrieved = co_await RetrieveDeepLink();
    // The date first: a scheme that a kill left without one would stay alive for ever.
    Prefs().SetString(kRetrieveDateKey, Utils::DateTimeNowToString(), KeyKind::Identifier);
    Prefs().SetString(kSchemeKey, retrieved.value_or(""), KeyKind::Identifier);
  }

  // A link's own "days" is written only when it is applied, after this line, and so counts from
  // the next run. With "days=7", the run that retrieves the link still uses 3.
  _deepLinkSchemeLifeTime = Prefs().GetInt(kLifetimeKey, kDefaultLifetimeDays);
  if (IsDeepLinkSchemeAlive()) co_await LoadScheme(Prefs().GetString(kSchemeKey));
  // Set even if the scheme has expired or could not be parsed, since LoadScheme keeps its
  // exceptions. ApplyParams then has no parameters but still fires the message.
  _schemeParamsReady = true;
}

Task<std::optional<std::string>> DeepLinkService::RetrieveDeepLink() {
  // Analytics waits for the SDK container too, but behind this service, and would miss the event.
  co_await Framework::ServiceReady<AnalyticService>();
  Fire(RequestScheme{});
  // Set only in a run that retrieves the link, not in one that finds the scheme in the store.
  _appliedSchemeMessage.willSend = true;

  const Stopwatch retrieval;
  const auto facebook = RetrieveDeepLinkFromFacebook(*this);
  const auto store = RetrieveDeepLinkFromGooglePlay(*this);
  // Waits for both sources, so the measured time is that of the slower one. If both have a link,
  // the one from Facebook is taken.
  co_await WhenAll({facebook, store});
  _appliedSchemeMessage.time = retrieval.elapsedSeconds();
  co_return facebook.result() ? facebook.result() : store.result();
}

bool DeepLinkService::IsDeepLinkSchemeAlive() const {
  const DateTime retrieved = Utils::StringToDateTime(Prefs().GetString(kRetrieveDateKey));
  // The stored date counts from its midnight, and the limit itself is excluded. With a lifetime of
  // 3, a link retrieved on Monday at 23:00 is alive until Wednesday ends.
  return Utils::DaysBetween(retrieved, Time::localNow()) < _deepLinkSchemeLifeTime;
}

Task<> DeepLinkService::LoadScheme(std::string scheme) {
  try {
    // Assigned before the pictures are looked up, so a failed lookup still leaves the parameters
    // to be applied. An empty scheme has no "?" and throws here, which leaves them empty.
    _params = ParseDeepLinkScheme(scheme);
    PutToUserDefault(scheme);
    _appliedSchemeMessage.adjust[kParsed] = 1;
    co_await RegisterPictures(*this, PictureIdsIn(_params));
  } catch (const std::exception& error) {
    // Most installations have no link, which is nothing to warn about.
    const LogLevel level = scheme.empty() ? LogLevel::Info : LogLevel::Warning;
    Log::Write(level, "Failed to prepare deep link scheme !!");
    Log::Exception(error, level);
  }
}

void DeepLinkService::PutToUserDefault(const std::string& scheme) {
  try {
    _appliedSchemeMessage.deepLink = DecodedQueryOf(scheme);
  } catch (const std::invalid_argument&) {
    Log::Warning("Failed to decode url : {}", scheme);
    return;
  }
  const std::string& query = _appliedSchemeMessage.deepLink;
  Log::Info("{}", query);
  Framework::Service<SDKContainer>().PutUserDefaultValue(kUserProperty, query);
}

void DeepLinkService::ApplyParams() {
  // An event that comes before the preparation has finished changes nothing, so a later one can
  // still apply the parameters.
  if (_schemeApplied || !_schemeParamsReady) return;
  // Set before the work, so a failure below isn't tried again in this run.
  _schemeApplied = true;

  try {
    // The first parameter that throws ends the loop, and what came before it stays applied. With
    // "category=c7&days=x&id=p1~2" the category is moved, "x" throws, and the picture isn't
    // pinned. The message is fired all the same.
    for (const SchemeParam& param : _params) ApplyParam(param);
  } catch (const std::exception& error) {
    Log::Warning("Failed to apply deep link params !!");
    Log::Exception(error, LogLevel::Warning);
  }
  Fire(_appliedSchemeMessage);
}

// Keys other than these three are ignored. A repeated key is applied each time, in the link's
// order, so several pictures can be pinned but the last "days" wins.
void DeepLinkService::ApplyParam(const SchemeParam& param) {
  if (param.key == "category") {
    Library().categoryList.Reposition(param.value, kCategoryPosition);
    _appliedSchemeMessage.adjust[kCategoryHandled] = 1;
  } else if (param.key == "id") {
    PinInForYou(param.value);
    _appliedSchemeMessage.adjust[kPictureHandled] = 1;
  } else if (param.key == "days") {
    Prefs().SetInt(kLifetimeKey, ParseDecimal(param.value));
  }
}

}  // namespace tessaly::tracking
