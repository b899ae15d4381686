/*
 * Asks two services which link led to the installation, and hands back that link or nothing.
 * Facebook's lookup is started once and then polled frame by frame against a time limit kept here,
 * while the query to the configured server is one JSON post that carries the limit itself. Nothing
 * is caught on the Facebook side; in the server query any std::exception, from getting the
 * advertising id to picking the link out of the reply, ends as no link.
 */
#include "tracking/links/deep_link_sources.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/device/java_util.h"
#include "platform/net/web_request.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace tessaly::tracking {
namespace {

using Json = nlohmann::ordered_json;
using Link = std::optional<std::string>;
using platform::JavaUtil;

constexpr float kTimeLimitSeconds = 10;
constexpr char kQueryPath[] = "/api/deeplink/query";
constexpr std::size_t kMaxReplyBytes = 16 << 10;

std::string QueryOf(const std::string& advertisingId) {
  const platform::Settings& settings = platform::CurrentSettings();
  const Json query = {
      {"pkg", settings.packageName},
      {"locale", JavaUtil::GetLocale()},
      {"device", JavaUtil::GetModel()},
      {"build", JavaUtil::GetBuildID()},
      {"appEventType", "first_open"},
      {"idType", "advertisingid"},
      {"lat", JavaUtil::GetLimitAdTrackingEnabled()},
      {"rdid", advertisingId},
      {"appVersion", settings.versionName},
      {"osVersion", JavaUtil::GetOSVersion()},
      {"sdkVersion", JavaUtil::GetVersion()},
  };
  return query.dump();
}

// A reply that is not JSON or has no "data" makes this throw, which the caller turns into no link.
// A "data" of another type, such as null, counts as empty text and gives no link without an
// exception.
Link LinkIn(const std::string& replyText) {
  Log::Info("Retrieved From Deep Link Server: {}", replyText);
  const Json reply = Json::parse(replyText);
  const std::string link = reply.at("data").is_string() ? reply["data"].get<std::string>() : "";
  Log::Info("Target uri is: {}", link);
  return link.empty() ? Link() : link;
}

}  // namespace

Task<Link> RetrieveDeepLinkFromFacebook(const Owner&) {
  const auto fetch = platform::OutsideServices::Get().facebook->FetchDeferredAppLink();
  // The answer is looked for before the clock, so one that is there on the first frame after the
  // limit is still taken.
  for (const Stopwatch waiting; !fetch.done(); co_await NextFrame()) {
    if (waiting.elapsedSeconds() >= kTimeLimitSeconds) co_return std::nullopt;
  }

  const platform::FacebookSdk::AppLink answer = fetch.result();
  Log::Info("{}", answer.error);
  Log::Info("Received deeplink from facebook: {}", answer.targetUrl.value_or(""));
  Log::Info("Received deeplink from facebook: {}", answer.url);
  co_return answer.targetUrl;
}

Task<Link> RetrieveDeepLinkFromGooglePlay(const Owner&) {
  try {
    const std::string query = QueryOf(co_await JavaUtil::GetGAID());
    Log::Info("{}", query);

    auto request = platform::WebRequest::PostJson(
        platform::CurrentSettings().deepLinkServer + kQueryPath, query);
    request.SetHeader("accept", "application/json");
    request.SetTimeout(kTimeLimitSeconds);
    request.SetMaxBytes(kMaxReplyBytes);
    co_await request.Send();
    co_return LinkIn(request.text());
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

}  // namespace tessaly::tracking
