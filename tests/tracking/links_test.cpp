/*
 * Checks how links and push messages from outside steer the app. A link is fetched at launch from
 * Facebook or, failing that, from the store query, stored in the preferences, and applied to the
 * library once CanApplySchemeParams is fired. A push message is dropped as a file into the inbox
 * folder and becomes a jump after start-up is complete. Tests must launch before they apply, since
 * each application adds a library model to the current run.
 */
#include "browse/library/library_view_model.h"
#include "platform/services/push_inbox.h"
#include "platform/services/stand_ins.h"
#include "tests/tracking/support/tracking_test.h"
#include "tracking/links/deep_link_scheme.h"

namespace tessaly::test {
namespace {

using std::chrono::days;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Adjust = std::array<int, 3>;

TEST(DeepLinkSchemeTest, ReadsThePairsBetweenTheFirstTwoQuestionMarks) {
  // Only "a=1=2&a=%41&=" is read. A value ends at a second equals sign, repeated and empty keys
  // are kept, and nothing is decoded.
  EXPECT_EQ(tracking::ParseDeepLinkScheme("x://open?a=1=2&a=%41&=?b=2"),
            (tracking::SchemeParams{{"a", "1"}, {"a", "%41"}, {"", ""}}));
  // Decoding turns a plus into a space and leaves broken escapes such as %zz and %4 as they are.
  EXPECT_EQ(tracking::DecodedQueryOf("x://open?a=%C3%A9+%zz%4"), "a=é %zz%4");
  for (const char* link : {"", "x://open", "x://open?", "x://open?a=1&b", "x://open?a=1&"}) {
    EXPECT_THROW(tracking::ParseDeepLinkScheme(link), std::invalid_argument) << link;
  }
}

class DeepLinkTest : public TrackingTest {
 protected:
  static browse::LibraryViewModel& library() {
    return Framework::Model<browse::LibraryViewModel>();
  }

  /// Loads the library and allows the link, as the end of start-up does.
  AppliedScheme Apply() {
    LoadLaunchData();
    Await(AddModel<browse::LibraryViewModel>().BuildLoadTask()());
    // The library is loaded before this event, because applying the link rearranges its lists. The
    // result is there as soon as the event has been fired.
    Fire(CanApplySchemeParams{});
    return events.Last<AppliedScheme>();
  }

  void AnswerStoreQueryWith(std::string body) {
    // The body is captured by value, as the handler is used after this method has returned.
    Watch([body](const sample::Request& request, sample::Answer& answer) {
      if (request.path == "/api/deeplink/query") answer.body = body;
    });
  }

  static std::string StoredScheme() {
    // The fallback "none" tells a missing key from a stored empty link.
    return platform::Prefs().GetString("DeepLinkScheme", "none");
  }
};

TEST_F(DeepLinkTest, MovesACategoryAndPinsAPictureInEveryRunWhileItIsAlive) {
  // Takes the last category, so that finding it at index 2 shows a move.
  const std::string category = LoadLaunchData().categorys.back().uuid;
  const std::string query = "category=" + category + "&id=landscape-5~2&days=7";
  settings.standIns.deferredLink = "x://open?" + query;
  Launch();
  Apply();
  // A second permission in the same run must not apply the link again.
  Fire(CanApplySchemeParams{});

  EXPECT_EQ(events.Count<AppliedScheme>(), 1);
  EXPECT_EQ(library().categoryList[2].uuid, category);
  const auto forYou = library().levelListDic.Get(library().categoryList[0].uuid, "0");
  Await(forYou->Expand(10));
  // Places in the link count from 1, so "~2" puts the picture at index 1.
  EXPECT_EQ((*forYou)[1]->id, "landscape-5");
  EXPECT_THAT(TakeReports(),
              AllOf(Contains("F deeplink_request"), Contains("F deeplink = \"" + query + '"'),
                    Contains(HasSubstr(query + R"(","apply_state":"1,1,1")"))));

  // With days=7 the stored link still works after six days and has lapsed after seven. It is not
  // reported as received again.
  LaunchAfter(days(6));
  EXPECT_EQ(Apply().adjust, (Adjust{1, 1, 1}));
  EXPECT_THAT(TakeReports(), Not(Contains(HasSubstr("deeplink_receive"))));
  LaunchAfter(days(1));
  EXPECT_EQ(Apply().adjust, (Adjust{0, 0, 0}));
}

TEST_F(DeepLinkTest, ABadPairEndsTheApplicationThere) {
  // A place must be a whole number of at least 1. The lowest 32-bit integer is included because
  // taking 1 from it to get an index would overflow.
  for (const char* pair : {"id=p1", "id=p1~x", "id=p1~0", "id=p1~-2147483648", "days=soon"}) {
    const LogCapture said;
    // Removes the link stored by the previous round, so that each round starts with its own.
    platform::Prefs().DeleteKey("DeepLinkScheme");
    settings.standIns.deferredLink = fmt::format("x://open?category=c&{}&days=9", pair);
    Launch();

    EXPECT_EQ(Apply().adjust, (Adjust{1, 0, 1})) << pair;
    EXPECT_TRUE(said.Contains("Failed to apply deep link params !!")) << pair;
    // No lifetime is stored although days=9 follows, so the pairs after the bad one are not
    // reached.
    EXPECT_FALSE(platform::Prefs().HasKey("DeepLinkSchemeLifetime")) << pair;
  }
}

TEST_F(DeepLinkTest, FacebooksLinkComesBeforeTheStores) {
  // The store's answer counts only when Facebook gives none. A reply whose data is not a string,
  // or that is not JSON, leaves an empty link.
  const struct {
    std::string facebook, storeReply, stored;
  } cases[] = {
      {"f://?a=1", R"({"data":"s://?a=1"})", "f://?a=1"},
      {"", R"({"data":"s://?a=1"})", "s://?a=1"},
      {"", R"({"data":7})", ""},
      {"", "<html>", ""},
  };
  for (const auto& [facebook, storeReply, stored] : cases) {
    platform::Prefs().DeleteKey("DeepLinkScheme");
    settings.standIns.deferredLink = facebook;
    AnswerStoreQueryWith(storeReply);
    Launch();
    EXPECT_EQ(StoredScheme(), stored) << storeReply;
  }
}

TEST_F(DeepLinkTest, ASilentSourceOnlyDelaysTheLink) {
  struct SilentFacebook : platform::LocalFacebook {
    using LocalFacebook::LocalFacebook;
    // This task never finishes, so the launch can get on only by giving up the wait.
    Task<AppLink> FetchDeferredAppLink() override { return never.task(); }
    TaskSource<AppLink> never;
  };
  AnswerStoreQueryWith(R"({"data":"s://?days=4"})");
  Launch([&] {
    platform::OutsideServices::Get().facebook = std::make_unique<SilentFacebook>(temp / "unused");
  });
  // Permission comes while the link is still awaited, so nothing is applied yet. Within 11 seconds
  // the store's link must take over.
  Fire(CanApplySchemeParams{});
  EXPECT_EQ(events.Count<AppliedScheme>(), 0);

  RunSeconds(11);
  RunUntilIdle();
  EXPECT_EQ(Apply().deepLink, "days=4");
}

class PushTest : public TrackingTest {
 protected:
  PushTest() { Launch(); }

  void Receive(std::string_view message) {
    // Clears the events first, so that the checks see only what this message causes.
    events.Clear();
    platform::WriteFileAtomically(platform::PushInbox::folder() / "a.json", message);
    RunSeconds(1);
  }
};

TEST_F(PushTest, AMessageWaitsForTheEndOfStartupAndOnlyItsFirstPairCounts) {
  // Game stands first in the text although Daily sorts before it, so the pairs must be taken in
  // the order written.
  Receive(R"({"from":"me","data":{"Game":"p42","Daily":"x"}})");
  EXPECT_TRUE(log.Contains("[K: Daily, V: x]"));
  EXPECT_EQ(events.Count<DeepLinkJump>(), 0);

  CompleteStartup();
  EXPECT_THAT(events.names(), ElementsAre("DeepLinkJump", "ResumeOnPush"));
  EXPECT_EQ(events.Last<DeepLinkJump>().viewType, ViewType::GameView);
  EXPECT_EQ(events.Last<DeepLinkJump>().parameter, "p42");
  EXPECT_THAT(TakeReports(), Contains(R"(F user_push {"link":"[Game:p42],"})"));
}

TEST_F(PushTest, AMessageWithoutATargetLeadsNowhere) {
  CompleteStartup();
  // A key that leads to no view still sends a jump, to ViewType::None, while empty data only
  // resumes the app.
  Receive(R"({"data":{"library":"c9"}})");
  EXPECT_EQ(events.Last<DeepLinkJump>().viewType, ViewType::None);
  Receive(R"({"data":{}})");
  EXPECT_THAT(events.names(), ElementsAre("ResumeOnPush"));

  // An empty target, a message without data, broken JSON and a bare number must cause no event at
  // all.
  for (const char* message :
       {R"({"data":{"Daily":""},"notification":{"title":"Hi"}})", R"({"from":"me"})", "[", "7"}) {
    Receive(message);
    EXPECT_THAT(events.names(), testing::IsEmpty()) << message;
  }
  EXPECT_EQ(log.Count("Firebase messaging unavailable"), 3);
}

}  // namespace
}  // namespace tessaly::test
