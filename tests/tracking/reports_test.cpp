/*
 * Pins down the exact lines that each outside service receives for a given game event. Most tests
 * hand Check a table of events with their expected lines; it fires them in order within one run
 * and compares everything reported, so a surplus line fails as much as a missing one. Lines come
 * grouped by service, Firebase first, then ThinkingData, AppsFlyer and Facebook. The last tests
 * call the service wrappers directly or replace one of them, to see what they refuse, log or lose.
 */
#include "economy/shop/shop_item.h"
#include "frame/sdk/sdk_container.h"
#include "platform/services/stand_ins.h"
#include "tests/tracking/support/tracking_test.h"
#include "tracking/analytics/analytic_service.h"
#include "tracking/sinks/facebook_sdk_wrapper.h"
#include "tracking/sinks/google_sdk_wrapper.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Action = AdvertisementEvent::ActionType;
using Interaction = PictureInteraction::InteractionType;

/// An installation old enough for the milestones of the first days to be over.
class ReportsTest : public TrackingTest {
 protected:
  // One row of a table: an event and all the lines it must cause, in order. An empty list demands
  // that nothing is reported.
  struct Case {
    // A template so that rows with different records fit in one vector. The record's type is
    // erased into the entity, and its enumType is stored beside it to tell the services what it
    // is.
    template <EventRecord Record>
    Case(Record record, Lines reports)
        : event{Record::enumType, std::move(record)}, reports(std::move(reports)) {}

    EventEntity event;
    Lines reports;
  };

  // The first launch makes the installation and the second finds it ten days old. Both are needed,
  // since the age is counted from a stored first run.
  ReportsTest() {
    Launch();
    LaunchAfter(std::chrono::days(10));
    // Two categories, so that the full list and the one category an event names can be told apart.
    // The unlock type shows up as 2, ad_reward or lock, depending on the service.
    picture->categories = "Birds,New";
    picture->unlockType = content::PictureUnlockType::Video;
  }

  void Check(const std::vector<Case>& cases) {
    // The run is not restarted between rows, so counters such as the number of rewarded
    // advertisements carry on from one row to the next.
    for (const Case& each : cases) {
      EXPECT_EQ(ReportsOf(each.event), each.reports) << NameOf(each.event.enumType);
    }
  }

  // The wrapper has to be one that StartTracking registers, as the result is dereferenced
  // unchecked.
  template <class Wrapper>
  static Wrapper& wrapper() {
    return *Framework::Service<SDKContainer>().GetWrapper<Wrapper>();
  }

  // Events share this object, so a test that changes it changes what later events report.
  // GoogleTest builds a new fixture for each test, so such changes end with the test.
  const PicturePtr picture = std::make_shared<content::PictureData>("p1");
};

TEST_F(ReportsTest, NoHandlerIsLeftUnbound) {
  // Adding or removing a handler binding changes this number, which has to be updated with it.
  EXPECT_EQ(Framework::Service<tracking::AnalyticService>().GetHandlerBindings().size(), 72u);
}

TEST_F(ReportsTest, CardsAreReportedWithTheirPlaceInTheList) {
  // Positions in events count from 0 and reported ones from 1, so 4 is expected as 5 below.
  const auto card = [&](Interaction type) {
    return PictureInteraction{picture, 4, "Birds", type, ViewType::LibraryView};
  };
  // Left without its closing brace, as is the next text, so that a case can append fields such as
  // istest or pic_num.
  const std::string detail =
      R"( {"id":"p1","position":5,"name":"Birds","tab":"LibraryView","type":2)";
  const std::string place = R"( {"id":"p1","origin":"LibraryView","position":"5",)"
                            R"("all_catogary":"Birds,New","catogary":"Birds","type":"ad_reward")";
  Check({
      {card(Interaction::Present),
       {"F show_pic" + detail + "}", "T pic_show" + place + "}", "AF pic_show" + place + "}"}},
      {card(Interaction::Click),
       {"F pic_open" + detail + "}", R"(F first_pic_open {"pic_id":"p1"})",
        "T pic_gallery_click" + place + R"(,"pic_num":0})", R"(T cumulate_1pic_open {"id":"p1"})",
        R"(AF pic_open {"id":"p1","type":"lock","categoryID":"Birds"})",
        "AF pic_gallery_click" + place + "}"}},
  });
  // Set after the first table, whose lines must have no istest field. The events hold the same
  // picture, so the next one sees the change.
  picture->test = "b";
  Check({{card(Interaction::Exit), {"F pic_exit" + detail + R"(,"istest":"b"})"}}});
}

TEST_F(ReportsTest, AMissingInterstitialIsReportedWithThePicturesProgressExceptToAVip) {
  picture->progressData = std::make_shared<content::PicturePlayRecord>(picture);
  // 2 played regions out of 8 give the 25.0 percent that is expected below.
  picture->progressData->regionConfigs.resize(8);
  picture->progressData->playback = {0, 1};
  picture->progressData->playTime = 40;
  // Online since today, which is reported as pic_online_today 1.
  picture->onlineDate = Time::utcNow();
  const PictureBegan start{picture, 0, "Birds", ViewType::MyView, GalleryTab::InProgressTab};
  const auto hasFailure = Contains(StartsWith("F inter_ad_failure"));

  // SilentAds has an interstitial ready by default, so this start lacks the failure. It still
  // counts as an opening, which makes the next start pic_open_count_2.
  EXPECT_THAT(ReportsOf(start), Not(hasFailure));
  ads().interstitialReady = false;
  EXPECT_THAT(ReportsOf(start),
              ElementsAre(R"(F network_status_before_pic_gameplay {"status":4})",
                          R"(F inter_ad_failure_before_pic_gameplay {"pic_id":"p1","pic_index":1,)"
                          R"("pic_name":"Birds","pic_label":null,"pic_progress":25.0,)"
                          R"("pic_unlock_type":"2","pic_playtime":40,"pic_categories":"Birds,New",)"
                          R"("pic_online_today":1,"pic_source_page":"inprogress"})",
                          "F pic_open_count_2", R"(T paint_networked_status {"network":4})",
                          R"(T pic_coloring_page {"id":"p1","origin":"Gallery","position":1,)"
                          R"("all_catogary":"Birds,New","catogary":"Birds","pic_num":0})"));
  // The interstitial is still missing, so it is the privilege alone that keeps the failure away.
  Fire(GrantPrivilege{PrivilegeType::VIP});
  EXPECT_THAT(ReportsOf(start), Not(hasFailure));
}

TEST_F(ReportsTest, PlayIsReportedAccordingToWhatHappened) {
  // This record has no regions, so the progress in the lines below is 0.
  const auto record = std::make_shared<content::PicturePlayRecord>(picture);
  // Open at the end because the services differ: ThinkingData adds all_time even when it is 0,
  // Firebase leaves it out then.
  const std::string played = R"(color_duration {"id":"p1","color_time":9,"hint_consumed":1,)"
                             R"("bucket_consumed":2,"progress":0,"progress_diff":3)";
  // The load times are in milliseconds: 2500 in all less 900 for the download and 100 for
  // unzipping leaves 1500 for parsing, while draw_start cuts 2500 to 2 whole seconds and 80 to 0.
  // Download figures are rounded to two decimals, so 0.2512 becomes 0.25 and 0.499 becomes 0.5. Of
  // the filled areas the second is reported and the third is not.
  Check({
      {PicturePrepareFinished{2500, 900, 100, 0, "p1"},
       {R"(F game_pic_loading {"id":"p1","time":2500})", R"(F draw_start {"time":2,"id":"p1"})",
        R"(T image_first_start_loading {"download_time":900,"unzip_time":100,"parse_time":1500,)"
        R"("all_time":2500})",
        R"(T gallery_image_loading {"id":"p1","time":2500})"}},
      {PicturePrepareFinished{.loadTime_total = 80, .id = "p1", .progress = 5},
       {R"(F draw_start {"time":0,"id":"p1"})",
        R"(T gallery_image_loading {"id":"p1","time":80})"}},
      {PictureResourceDownlodaded{0.2512f, 1, 0.499f},
       {R"(F pic_res_downloaded {"file_size":0.25,"download_time":1.0,"download_speed":0.5})"}},
      {Status_FilledArea{"p1", 2},
       {R"(F second_fill {"pic_id":"p1"})", R"(T pic_second_color_click {"id":"p1"})"}},
      {Status_FilledArea{"p1", 3}, {}},
      {PictureGameplayEnded{record, 1, 2, 9, 3, 0},
       {"F " + played + "}", "T " + played + R"(,"all_time":0})",
        R"(AF color_duration {"id":"p1","color_time":"9","hint_consumed":"1",)"
        R"("bucket_consumed":"2","progress":"0","progress_diff":"3"})"}},
      {PictureSaved{"p1", ViewType::GameView, true},
       {R"(F end_save {"id":"p1"})",
        R"(T pic_download {"id":"p1","output":"Unknow","origin":"2"})"}},
      {StartupFailed{"start_pic", "why", "p1"},
       {R"(F pic_res_load_fail {"source":"start_pic","reason":"why","network_status":"wifi"})",
        R"(T photo_open_fail {"id":"p1","reason":"why","network":4})"}},
      {StartupFailed{},
       {R"(F pic_res_load_fail {"source":"","reason":"","network_status":"wifi"})"}},
  });
  // The last field is now 70 instead of 0, and with that Firebase gets all_time as well.
  EXPECT_THAT(ReportsOf(PictureGameplayEnded{record, 1, 2, 9, 3, 70}),
              Contains("F " + played + R"(,"all_time":70})"));
}

TEST_F(ReportsTest, AdvertisementsAreReportedByTypeAndAction) {
  using enum AdvertisementType;
  // Reports depend on the pair of type and action: a rewarded video that fails to load is
  // reported, one that fails to present is not. Firebase gets a number for the place, here 7 for
  // 2hint, 2 for coloring and -1 for quit_paint, where ThinkingData gets the name. The request
  // status is the text Yes or None for an interstitial but a JSON boolean for a rewarded video.
  Check({
      {AdvertisementEvent{Interstitial, Action::Request, "quit_paint", true},
       {R"(T interstitial_trigger {"status":"Yes","origin":"quit_paint"})"}},
      {AdvertisementEvent{Interstitial, Action::Request, "quit_paint"},
       {R"(T interstitial_trigger {"status":"None","origin":"quit_paint"})"}},
      {AdvertisementEvent{Interstitial, Action::Close, "quit_paint", {}, "net"},
       {R"(F inter_ad_finish {"source":"-1"})",
        R"(T interstitial_end {"origin":"quit_paint","duration":"None","ad_network":"net"})"}},
      {AdvertisementEvent{Rewarded, Action::Request, "2hint", false},
       {R"(T video_trigger {"status":false,"origin":"2hint"})"}},
      {AdvertisementEvent{Rewarded, Action::Close, "2hint"},
       {R"(F rewarded_ad_finish {"source":"7"})", "F rewarded_ad_finish_count_1",
        R"(T video_rewarded {"origin":"2hint"})"}},
      {AdvertisementEvent{Rewarded, Action::LoadFailed},
       {R"(T video_preloading {"status":"false"})"}},
      {AdvertisementEvent{Rewarded, Action::PresentFailed}, {}},
      {AdvertisementEvent{Banner, Action::Click, "coloring"},
       {R"(F banner_ad_click {"source":"2"})"}},
      {AdvertisementEvent{Banner, Action::Present, "coloring"}, {}},
  });
}

TEST_F(ReportsTest, PurchasesAreReportedByTheKindOfTheirContract) {
  // The items differ in their kind alone, so a difference between the lines comes from the kind.
  const auto itemOf = [](economy::PurchaseType kind) {
    return economy::ShopItem(std::make_shared<economy::PriceContract>("g", kind, "USD", 1.99f), {});
  };
  // Named variables, because the events hold plain pointers to the items, which must outlive the
  // check.
  const auto hints = itemOf(economy::PurchaseType::Consumable);
  const auto plan = itemOf(economy::PurchaseType::Subscribe);
  const auto unknown = itemOf(economy::PurchaseType::Unknown);
  const std::string done =
      R"(F click_store_purchase {"goods":"g","result":"1","reason":null,"money":"$1.99"})";
  const std::string open =
      R"(F click_store_purchase {"goods":"g","result":"2","reason":null,"money":"$1.99"})";
  // A click and a purchase that did not succeed both give Firebase result 2; ThinkingData hears of
  // the click alone. A successful subscription lacks the store_purchase_success line that hints
  // get, and an unknown kind reports nothing.
  Check({
      {IAPPurchaseExecuted{.item = &hints, .isClick = true},
       {open, R"(T store_click_purchase {"content":"g"})"}},
      {IAPPurchaseExecuted{.item = &hints, .succeeded = true},
       {done, R"(T store_purchase_success {"content":"g"})"}},
      {IAPPurchaseExecuted{.item = &hints}, {open}},
      {IAPPurchaseExecuted{.item = &plan, .succeeded = true}, {done}},
      {IAPPurchaseExecuted{.item = &unknown, .succeeded = true}, {}},
      {IapViewShown{ViewType::GameView, PopupType::Subscribe},
       {R"(F iap_popup_show {"page_type":"2","source":"4"})",
        R"(T pay_page_show {"source":"4","origin":"2"})"}},
  });
}

TEST_F(ReportsTest, FirebaseDropsWhatThinkingDataTakesAndEachEchoesInItsOwnForm) {
  auto& firebase = wrapper<tracking::GoogleSDKWrapper>();
  firebase.sendEvent("one", "a", 0.5f);
  firebase.sendEvent("map", {{"a", 1}, {"b", "y"}});
  // One boolean is enough for Firebase to refuse the whole event, not just that field.
  // ThinkingData takes the same map in full on the next line.
  firebase.sendEvent("dropped", {{"a", 1}, {"b", true}});
  wrapper<tracking::ThinkingSDKWrapper>().sendEvent("map", {{"a", 1}, {"b", true}});

  EXPECT_THAT(TakeReports(), ElementsAre(R"(F one {"a":0.5})", R"(F map {"a":1,"b":"y"})",
                                         R"(T map {"a":1,"b":true})"));
  // The ThinkingData echo leaves the boolean's place blank, although its report above holds it.
  // The Firebase echo names every field and puts a comma after each.
  EXPECT_THAT(log.lines(),
              testing::IsSupersetOf({"【F-Log】one, a, 0.5", "【F-Log】map : {a:1, b:y, }",
                                     "Firebase service unavailable.", "【T-Log】map : { a:1,  }"}));
}

TEST_F(ReportsTest, AFacebookThatFailsToStartLosesOnlyItsOwnReports) {
  struct BrokenFacebook : platform::LocalFacebook {
    using LocalFacebook::LocalFacebook;
    // Fails whatever Init does, since the wrapper asks this to learn whether Facebook has started.
    bool IsInitialized() const override { return false; }
  };
  Launch([&] {
    // The same file that TakeReports reads, so an event that got through after all would show in
    // the last check.
    platform::OutsideServices::Get().facebook =
        std::make_unique<BrokenFacebook>(dataFolder / "Reports/facebook.jsonl");
  });
  EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
  // Firebase still reports its start, and taking the lines here leaves none for the check after
  // the lost event.
  EXPECT_THAT(TakeReports(), Contains(StartsWith("F network_status_on_app_start")));

  wrapper<tracking::FacebookSDKWrapper>().LogEvent("lost");
  EXPECT_THAT(TakeReports(), IsEmpty());
}

}  // namespace
}  // namespace tessaly::test
