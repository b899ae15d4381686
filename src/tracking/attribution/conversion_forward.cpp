/*
 * Posts a conversion record to the statistics endpoint and reads the answer. The advertising id is
 * awaited first, since the body contains it; then the request is sent and its reply goes through
 * ReplyOf to ReadReply, which may pass a user id to the advertisement service. Errors end in a log
 * entry at one of two places: ReadReply catches those of the answer, and the coroutine catches
 * those of everything before it.
 */
#include "tracking/attribution/conversion_forward.h"

#include <nlohmann/json.hpp>

#include "economy/ads/advertisement_service.h"
#include "engine/core/log.h"
#include "frame/framework.h"
#include "frame/util/enum_names.h"
#include "platform/device/java_util.h"
#include "platform/net/web_request.h"
#include "platform/platform.h"
#include "platform/text/localization.h"

namespace tessaly::tracking {
namespace {

using Json = nlohmann::ordered_json;
using platform::JavaUtil;
using platform::WebRequest;

constexpr char kPath[] = "/api/appsflyer/stat/log";
// 16 << 10 is 16384 bytes, or 16 KiB.
constexpr std::size_t kMaxReplyBytes = 16 << 10;

constexpr EnumName<WebRequest::Result> kFailures[] = {
    {WebRequest::Result::ConnectionError, "ConnectionError"},
    {WebRequest::Result::ProtocolError, "ProtocolError"},
    {WebRequest::Result::DataProcessingError, "DataProcessingError"},
};

std::string BodyOf(const Json& conversionData, const std::string& advertisingId) {
  const platform::Settings& settings = platform::CurrentSettings();
  // The JSON library makes an object of a braced list only if every entry is a pair that begins
  // with a string. One entry of another shape would turn the whole list into an array.
  const Json body = {
      {"device",
       {{"platform", "android"},
        {"gaid", advertisingId},
        {"android_id", JavaUtil::GetAndroidId()},
        {"brand", JavaUtil::GetBrand()},
        {"model", JavaUtil::GetModel()},
        {"manufacturer", JavaUtil::GetManufacturer()},
        {"osn", JavaUtil::GetOSVersion()},
        {"osc", JavaUtil::GetAPILevel()},
        {"mnc", JavaUtil::GetMnc()},
        {"mcc", JavaUtil::GetMcc()},
        {"language", platform::Localization::Get().languageCode()}}},
      {"app",
       {{"pkg", settings.packageName},
        {"vn", settings.versionName},
        {"vc", JavaUtil::GetVersionCode()}}},
      {"af", conversionData},
      // The endpoint expects the wall clock's reading, as if that were UTC.
      {"actions", {{"ts", Time::localNow().time_since_epoch().count()}, {"code", 0}}},
  };
  return body.dump();
}

// After a failed request the returned text is deliberately no JSON, so ReadReply takes its
// exception path and logs a second time.
std::string ReplyOf(const WebRequest& request) {
  if (request.succeeded()) return request.text();
  Log::Warning("【Pellix_BI】Forward request finished with error ");
  Log::Warning("{}", NameIn(kFailures, request.result()));
  Log::Warning("{}", request.error());
  return "ERROR !!";
}

/// `details` is a text that holds a JSON object.
void PassOnUserId(const Json& details) {
  // The object is encoded twice: "d" is a string whose content has to be parsed again. If it is no
  // string, get throws and ReadReply logs it.
  const Json user = Json::parse(details.get<std::string>());
  if (!user.is_object()) throw std::invalid_argument("\"d\" holds no object");
  if (!user.contains("id")) return;

  // An id that is no text is passed on as an empty one, so {"id": 42} gives "". An absent id makes
  // no call at all.
  const std::string id = user["id"].is_string() ? user["id"].get<std::string>() : "";
  Framework::Service<economy::AdvertisementService>().SetInternalUserID(id).Detach();
}

// The handler belongs to the whole function, so it also covers PassOnUserId and can still log the
// text. For example, {"c": 0, "d": "{\"id\": \"u1\"}"} passes on "u1".
void ReadReply(const std::string& text) try {
  const Json reply = Json::parse(text);
  // Separates a malformed answer from a refusal: a "c" of "0" as text throws here, while the
  // number 7 is logged below as a failure. An absent "c" makes at throw.
  if (!reply.at("c").is_number()) throw std::invalid_argument("\"c\" is no number");
  if (reply["c"] != 0) {
    Log::Warning("【Pellix_BI】Failed to forward conversion data to Pellix");
    Log::Warning("{}", text);
    return;
  }
  Log::Info("【Pellix_BI】Successfully forwarding conversion data to Pellix");
  if (reply.contains("d")) PassOnUserId(reply["d"]);
} catch (const std::exception& error) {
  Log::Warning("【Pellix_BI】Exception was thrown while parsing forward result.");
  Log::Warning("{}", text);
  Log::Exception(error, LogLevel::Warning);
}

}  // namespace

Task<> ForwardConversionDataToPellix(const Owner&, Json conversionData) {
  // The caller detaches this task, so nobody is there to receive an exception that leaves it.
  try {
    const std::string advertisingId = co_await JavaUtil::GetGAID();
    auto request = WebRequest::PostJson(platform::CurrentSettings().statisticsServer + kPath,
                                        BodyOf(conversionData, advertisingId));
    // The limit has to be set before the request is sent.
    request.SetMaxBytes(kMaxReplyBytes);

    Log::Info("【Pellix_BI】Start forward conversion data !! ");
    co_await request.Send();
    Log::Info("【Pellix_BI】Conversion data forward finish !! ");
    ReadReply(ReplyOf(request));
  } catch (const std::exception& error) {
    Log::Warning("【Pellix_BI】Exception was thrown while forwarding conversion data. ");
    Log::Exception(error, LogLevel::Warning);
  }
}

}  // namespace tessaly::tracking
