/*
 * Launches the app with prepared conversion records and follows each to the analytics report, the
 * request forwarded to the server and the stored status. Watch sets how the server answers and
 * comes before Launch, because the record is handled during the launch.
 */
#include "frame/boot/installation.h"
#include "tests/tracking/support/tracking_test.h"

namespace tessaly::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AttributionTest : public TrackingTest {
 protected:
  static constexpr std::string_view kPath = "/api/appsflyer/stat/log";

  // Returns the bodies in the order served, covering every launch since the test began.
  Lines Forwarded() const {
    Lines bodies;
    for (const sample::Request& request : served()) {
      if (request.path == kPath) bodies.push_back(request.body);
    }
    return bodies;
  }
};

TEST_F(AttributionTest, EveryRecordIsSpreadButOnlyTheFirstStatusIsKept) {
  const std::string record = R"({"media_source":"ads","af_status":"Non-organic","af_ad":7})";
  settings.standIns.conversionData = record;
  Watch();
  Launch();

  EXPECT_THAT(TakeReports(), Contains(R"(T te_ads_object = {"conversion":"Non-organic",)"
                                      R"("media_source":"ads","ad_name":7})"));
  // The body is compared only as far as the leading digits of the timestamp, as the rest may vary.
  // The record is forwarded word for word under "af".
  EXPECT_THAT(
      Forwarded(),
      ElementsAre(testing::StartsWith(
          R"({"device":{"platform":"android","gaid":"11111111-2222-4333-8444-555555555555",)"
          R"("android_id":"0123456789abcdef","brand":"acme","model":"Phone 1",)"
          R"("manufacturer":"Acme","osn":"13","osc":33,"mnc":"01","mcc":"001","language":"en"},)"
          R"("app":{"pkg":"com.orvanta.tessaly","vn":"1.0.0","vc":1},"af":)" +
          record + R"(,"actions":{"ts":17098128)")));
  EXPECT_THAT(ads().userIds, ElementsAre("local-player"));

  // The second record is reported without its campaign and forwarded too, but media_source() keeps
  // the af_status of the first.
  settings.standIns.conversionData = R"({"af_status":"Organic","campaign":"x"})";
  Launch();
  EXPECT_THAT(TakeReports(), Contains(R"(T te_ads_object = {"conversion":"Organic"})"));
  EXPECT_EQ(Forwarded().size(), 2u);
  EXPECT_EQ(Installation::media_source(), "Non-organic");
}

TEST_F(AttributionTest, ARecordWithoutAStatusGoesNowhere) {
  Watch();
  // An empty object, an array, text that is not JSON and a null status must all be dropped.
  for (const char* record : {"{}", "[1]", "nonsense", R"({"af_status":null})"}) {
    settings.standIns.conversionData = record;
    Launch();
    EXPECT_THAT(TakeReports(), Not(Contains(HasSubstr("te_ads_object"))));
  }
  EXPECT_THAT(Forwarded(), IsEmpty());
  EXPECT_FALSE(platform::Prefs().HasKey("media_source"));
}

TEST_F(AttributionTest, AReplyWithoutAnIdIsOnlyLogged) {
  const std::string unreadable = "Exception was thrown while parsing forward result.";
  // A code of 0 without data counts as success, and 3 as a failure even with an id. The code must
  // be a number, and the data a string that holds JSON, so an object in its place is unreadable.
  const std::pair<sample::Answer, std::string> cases[] = {
      {{.body = R"({"c":0})"}, "Successfully forwarding conversion data to Pellix"},
      {{.body = R"({"c":3,"d":"{\"id\":\"u1\"}"})"}, "Failed to forward conversion data to Pellix"},
      {{.body = R"({"c":"0"})"}, unreadable},
      {{.body = R"({"c":0,"d":{"id":"u1"}})"}, unreadable},
      {{.body = "<html>"}, unreadable},
      {{.status = 500}, "Forward request finished with error "},
  };
  for (const auto& [reply, line] : cases) {
    const LogCapture said;
    Watch([&reply](const sample::Request& request, sample::Answer& answer) {
      if (request.path == kPath) answer = reply;
    });
    Launch();
    EXPECT_TRUE(said.Contains("【Pellix_BI】" + line)) << reply.body;
    EXPECT_THAT(ads().userIds, IsEmpty());
  }
  // The last handler refers to an entry of cases, so it is replaced before the array goes out of
  // scope.
  Watch();
}

}  // namespace
}  // namespace tessaly::test
