/*
 * Runs the content APIs against a sample server and checks what they ask for, what they keep on
 * disk and how a level list grows page by page. A test usually sets the server's answers with
 * `Watch` or `Publish`, awaits a task, then looks at the requests served, the log or the list.
 * Cache tests add `RestartContent`, so that the next load must start from the files, and
 * `StopServer`, so that an answer can come from nowhere else.
 */
#include <gmock/gmock.h>

#include "content/api/level_list_api.h"
#include "content/lists/level_list_dic.h"
#include "frame/util/utils.h"
#include "tests/content/support/content_test.h"
#include "tests/platform/support/failing_write.h"

namespace tessaly::content {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

/// An answer that lists the ids.
std::string Listing(const std::vector<std::string>& ids) {
  LevelListAnswer answer;
  answer.data.emplace();
  for (const std::string& id : ids) answer.data->push_back(PictureElementType{.paint_id = id});
  return JsonCodec<LevelListAnswer>::Encode(answer);
}

std::vector<std::string> IdsIn(const LevelList& list) {
  std::vector<std::string> ids;
  for (const PicturePtr& picture : list) ids.push_back(picture->id);
  return ids;
}

class CatalogueTest : public test::ContentTest {
 protected:
  std::shared_ptr<LevelList> ForYou() {
    return LevelListDic(api().LibraryViewLevelListApi()).Get("for-you", "1");
  }

  /// From now on every list on the server is this one.
  void Publish(std::vector<std::string> ids) {
    // The ids are captured by copy because the handler outlives this call. Both ends of the slice
    // are clamped to the list: with 7 ids, offset 4 and limit 4 give entries 4 to 6, and an offset
    // past the end gives an empty page.
    Watch([ids](const sample::Request& request, sample::Answer& answer) {
      const int size = static_cast<int>(ids.size());
      const int from = std::min(std::stoi(request.query.at("offset")), size);
      const int to = std::min(from + std::stoi(request.query.at("limit")), size);
      answer.body = Listing({ids.begin() + from, ids.begin() + to});
    });
  }

  // Hands back whatever the model holds after the load, which is empty when the load failed, so a
  // test can check for failure without a throw.
  std::optional<LaunchData> Launch() {
    auto& model = Framework::Model<LaunchDataModel>();
    Await(model.BuildLoadTask()());
    return model.launchData;
  }

  std::filesystem::path LaunchFile() const {
    return dataFolder / "Cache/apicache" / ("Launch" + Utils::GetPackageVersion() + ".data");
  }
};

TEST_F(CatalogueTest, EachEndpointIsAskedItsOwnQuery) {
  Watch();
  LoadLaunchData();
  Await(api().LibraryViewLevelListApi()->GetRequestData("3", 60, 20, 1, ""));
  Await(api().DailyViewLevelListApi()->GetRequestData("", 0, 40, 1, ""));
  Await(api().FixedIdInquireApi()->Run({"a&b=c"}));

  const std::string now = "1709812800";
  const auto time = Pair("timestamp", now);
  const auto zone = Pair("time_zone", "Etc/GMT");
  const auto version = Pair("version", Utils::GetPackageVersion());
  auto asked = served();
  ASSERT_EQ(asked.size(), 4u);
  // Request times depend on the clock, so a time within 600 seconds of `now` is rewritten to
  // exactly `now` for the matchers. One further off stays as it was and fails the comparison.
  for (sample::Request& request : asked) {
    for (auto& [name, value] : request.query) {
      const bool isTime = name == "timestamp" || name == "date";
      if (isTime && std::abs(std::stoll(value) - std::stoll(now)) < 600) value = now;
    }
  }
  EXPECT_EQ(asked[0].path, "/client/init_data/");
  EXPECT_THAT(asked[0].query, UnorderedElementsAre(Pair("app_info_id", "7"), version, time, zone));
  EXPECT_EQ(asked[1].path, "/client/category_paints/");
  EXPECT_THAT(asked[1].query, UnorderedElementsAre(Pair("category_id", "3"), time, zone,
                                                   Pair("limit", "20"), Pair("offset", "60")));
  EXPECT_EQ(asked[2].path, "/client/daily_paints/");
  EXPECT_THAT(asked[2].query, UnorderedElementsAre(Pair("app_info_id", "7"), time, zone,
                                                   Pair("limit", "40"), Pair("offset", "0")));
  EXPECT_EQ(asked[3].path, "/client/one_paint//");
  EXPECT_THAT(asked[3].query, UnorderedElementsAre(version, Pair("id1", "a&b=c"), Pair("id2", ""),
                                                   Pair("date", now)));
}

TEST_F(CatalogueTest, LaunchDataComeFromTheCacheAndAFreshAnswerShowsNextTime) {
  EXPECT_EQ(LoadLaunchData().categorys.at(0).language_name(), "For You");

  RestartContent();
  Watch([](const auto&, sample::Answer& answer) {
    answer.body = R"({"banner":[{"type":4,"url":"u","image":"i"}],"category":[{"id":17}]})";
  });
  // The server already sends category 17, yet the load still answers with what the first run
  // stored.
  EXPECT_EQ(LoadLaunchData().categorys.at(0).name, "For You");
  // The first success is the original load, the second the fresh answer arriving behind the cached
  // one. The server must not stop before that, or there would be nothing new to find after the
  // restart.
  RunUntil([this] { return log.Count("Request succeeded") == 2; });

  StopServer();
  RestartContent();
  const LaunchData& data = LoadLaunchData();
  EXPECT_EQ(data.categorys.at(0).id, "17");
  EXPECT_EQ(data.banners.at(0).linkType, Banner::LinkType::Theme);
  EXPECT_EQ(data.banners.at(0).languageImageAddress(), "i");
}

TEST_F(CatalogueTest, ABadAnswerGivesNothingAndIsNotCached) {
  const sample::Answer answers[] = {
      {.status = 404},    {.status = 500},  {.body = "{}", .cutAfter = 1},
      {.body = "<html>"}, {.body = "null"}, {.body = R"({"banner":[]})"},
  };
  for (const sample::Answer& bad : answers) {
    Watch([bad](const auto&, sample::Answer& answer) { answer = bad; });
    EXPECT_FALSE(Launch()) << bad.body;
    // A write that is still pending would escape the check below, so everything is allowed to
    // settle first.
    RunUntilIdle();
    EXPECT_TRUE(std::filesystem::is_empty(LaunchFile().parent_path())) << bad.body;
  }
}

TEST_F(CatalogueTest, ADamagedCacheCostsOnlyARequest) {
  for (const auto& file : {LaunchFile(), LaunchFile().parent_path() / "localApiCache.data"}) {
    Launch();
    // The damage is done between two restarts, so the run that meets the file has loaded nothing
    // from it before.
    RestartContent();
    platform::WriteFileAtomically(file, "damaged");
    RestartContent();
    EXPECT_TRUE(Launch()) << file;
  }
  // With no server left, this load succeeds only if the damaged files were replaced by good ones.
  StopServer();
  RestartContent();
  EXPECT_TRUE(Launch());
}

TEST_F(CatalogueTest, OneFailedSaveOfTheKeysDoesNotStopTheNext) {
  const test::FailingWrite failure(1, "localApiCache");
  Launch();
  RunUntilIdle();
  EXPECT_TRUE(failure.happened());
  // Another request gives the keys a second chance to be saved. The offline load at the end needs
  // the launch data's key to be in that save too.
  FetchPicture();

  StopServer();
  RestartContent();
  EXPECT_TRUE(Launch());
}

TEST_F(CatalogueTest, ANewRunCancelsTheOneBeforeIt) {
  const auto lookUp = api().FixedIdInquireApi();
  const auto first = lookUp->Run({"mandala-1"});
  const auto second = lookUp->Run({"mandala-2", "mandala-3"});
  // Checked without awaiting: starting the second run has already finished the first, with an
  // empty result.
  EXPECT_FALSE(first.result());
  EXPECT_EQ(Await(second)->pictures.at(1)->id, "mandala-3");
}

TEST_F(CatalogueTest, AListPagesToItsEndAndSharesItsPictures) {
  Watch();
  const auto list = ForYou();
  const Task<int> first = list->Expand(60);
  // This call arrives while the first page is still on its way, so it joins that request and
  // reports its 60 pictures, not the 5 it asked for.
  EXPECT_EQ(Await(list->Expand(5)), 60);
  EXPECT_EQ(first.result(), 60);
  EXPECT_EQ(Await(list->Expand(60)), 60);
  EXPECT_FALSE(list->endReached());
  EXPECT_LT(Await(list->Expand(60)), 60);
  EXPECT_TRUE(list->endReached());

  const Task<int> beyond = list->Expand(60);
  // Even at the end of the list the task does not finish at once. It gives 0 later, and sends no
  // request: only the three pages are counted below.
  EXPECT_FALSE(beyond.done());
  EXPECT_EQ(Await(beyond), 0);
  EXPECT_EQ(served().size(), 3u);
  EXPECT_GT(list->Length(), 120);
  // Compares pointers, so the list and the separate look-up must share one picture object, not
  // hold equal copies.
  EXPECT_EQ((*list)[0], FetchPicture());
}

TEST_F(CatalogueTest, AFailedPageIsAskedForAgain) {
  const auto list = ForYou();
  Watch([](const auto&, sample::Answer& answer) { answer.status = 503; });
  // A failure gives -1, distinct from the 0 of a finished list, and the next call asks for the
  // same page again.
  EXPECT_EQ(Await(list->Expand(2)), -1);
  EXPECT_FALSE(list->endReached());

  Publish({"a", "b", "c"});
  EXPECT_EQ(Await(list->Expand(2)), 2);
  EXPECT_THAT(IdsIn(*list), ElementsAre("a", "b"));
}

// Pages of two start at offsets 0, 2 and 4. Were the offset counted from the pictures kept, the
// second page would start at 1 and drop "../b" again, making more than two log lines.
TEST_F(CatalogueTest, ARefusedIdNeitherEndsTheListNorShiftsItsPages) {
  Publish({"a", "../b", "c", "apicache", "e"});
  const auto list = ForYou();
  while (!list->endReached()) Await(list->Expand(2));
  EXPECT_THAT(IdsIn(*list), ElementsAre("a", "c", "e"));
  EXPECT_EQ(log.Count("Dropped a picture"), 2);
}

TEST_F(CatalogueTest, AStoredFirstPageIsReplacedWithoutTheListEverBeingEmpty) {
  Await(ForYou()->Expand(60));
  RestartContent();
  Publish({"a", "b"});

  const auto list = ForYou();
  bool refreshed = false;
  EXPECT_EQ(Await(list->Expand(60, [&] { refreshed = true; })), 60);
  // Also stops if the list is ever seen empty, in which case the comparison of ids fails.
  RunUntil([&] { return refreshed || list->Length() == 0; });
  EXPECT_THAT(IdsIn(*list), ElementsAre("a", "b"));
  EXPECT_TRUE(list->endReached());
}

TEST_F(CatalogueTest, APinnedPictureShowsAtItsPlaceAlone) {
  Publish({"a", "b", "c", "d", "e", "f", "g"});
  // No page lists "x", so the player has to know it before it can be pinned.
  Await(player().RegisterLevels({std::make_shared<PictureData>("x")}));
  const auto list = ForYou();
  Await(list->Expand(4));

  // "d" is already loaded and trades places with "b". Place 5 is beyond the four loaded pictures,
  // so "x" waits for the next page and then pushes "f" back. An id that nobody knows changes
  // nothing.
  list->InsertLevelAt("d", 1);
  list->InsertLevelAt("x", 5);
  list->InsertLevelAt("unknown", 0);
  // A second place for "d" is refused, and the refused call leaves the order alone.
  EXPECT_THROW(list->InsertLevelAt("d", 0), std::invalid_argument);
  EXPECT_THAT(IdsIn(*list), ElementsAre("a", "d", "c", "b"));

  Await(list->Expand(4));
  EXPECT_THAT(IdsIn(*list), ElementsAre("a", "d", "c", "b", "e", "x", "f", "g"));
}

}  // namespace
}  // namespace tessaly::content
