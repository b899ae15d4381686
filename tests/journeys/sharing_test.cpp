#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/settings/function_switch.h"
#include "browse/library/library_view.h"
#include "browse/library/library_view_model.h"
#include "content/player/item_storage.h"
#include "economy/guides/engagement.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "sample/sample_server.h"
#include "tests/journeys/support/journey.h"
#include "tests/platform/support/sqlite_reader.h"

namespace tessaly::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr char kWithoutAds[] = R"({"standIns": {"adsAvailable": false}})";
constexpr char kStoredId[] = "5ca1ab1e5ca1ab1e";

/// A player of many days: their counts, a switch they turned off, and their id.
const StoredPreferences kLongTimePlayer = {
    {"LOG_SERVICE_GAME_START_COUNTER", "50"},
    {"LOG_SERVICE_PIC_FINISH_COUNT", "20"},
    {"LOG_SERVICE_ITEMUSE_COUNTER", "30"},
    {"USER_GAMETIME", "1000"},
    {"AUTO_FIND", "10"},
    {"AUTO_FILL", "10"},
    {"playerPrefIntValueKey", "50"},
    {"viberate_on", "0"},
    {"DEVICE_ID", kStoredId},
    {"GAME_LAUNCHED", "1"},
    {"NEW_USER", "1"},
    {"Beginner_package_delivered", "1"},
    {"LOG_SERVICE_DAY_ONE", "01/01/2020"},
    {"LOG_SERVICE_DAY_LAST", "01/01/2020"},
    {"LAST_LOGIN_DATE", "01/01/2020"},
};

/// Another program on the store as the game starts, as in the store's own table.
struct Holder {
  const char* name;
  /// What it runs before the game starts. It keeps the locks that these take.
  const char* takes;
  /// Whether it lets go only once the game waits for it; else it stays for the whole run.
  bool letsGoOnceWaitedFor;
  /// What it runs as the game plays, if it can.
  const char* meanwhile;
};

const Holder kHolders[] = {
    {"an idle connection for the whole run", "SELECT count(*) FROM preferences", false, nullptr},
    {"a reader while the game plays", "SELECT count(*) FROM preferences", false,
     "BEGIN; SELECT count(*) FROM preferences"},
    {"a program that locks the file for itself at the start and lets go",
     "PRAGMA locking_mode = EXCLUSIVE; INSERT INTO preferences VALUES ('its own', 1)", true,
     nullptr},
};

class SharingTheStore : public Journey {
 protected:
  /// The desktop's own device, which takes the player's id from the store.
  SharingTheStore() { device = nullptr; }

  std::filesystem::path store() const { return options.dataDir / "preferences.db"; }

  void Seed() {
    platform::CreateFolder(options.dataDir);
    platform::Preferences seed(store());
    for (const auto& [key, value] : kLongTimePlayer) {
      const bool number = value.find_first_not_of("0123456789") == std::string::npos;
      if (number) {
        seed.SetInt(key, std::stoi(value));
      } else {
        seed.SetString(key, value);
      }
    }
  }

  std::vector<nlohmann::json> Reports(const char* service) const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(options.dataDir / "Reports" / (std::string(service) + ".jsonl"));
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::vector<std::string> EventNames(const char* service) const {
    std::vector<std::string> names;
    for (const nlohmann::json& line : Reports(service)) {
      if (line.contains("event")) names.push_back(line["event"]);
    }
    return names;
  }

  /// A player who has played before sees the newest pictures first.
  static std::string FirstPicture() {
    std::string first;
    Driver::ForEachVisible([&](Node& node, Rect, int) {
      if (first.empty() && node.name().starts_with("Picture-")) first = node.name();
    });
    return first;
  }

  /// What the store holds after a run that started a picture, used an item, played half a minute
  /// and finished the picture.
  void ExpectTheRunAddedToTheLongTimePlayer() const {
    const StoredPreferences after = ReadBySqlite(store()).value();
    const auto at = [&](const char* key) { return after.count(key) ? after.at(key) : "none"; };
    EXPECT_EQ(at("LOG_SERVICE_GAME_START_COUNTER"), "51");
    EXPECT_EQ(at("LOG_SERVICE_PIC_FINISH_COUNT"), "21");
    EXPECT_EQ(at("LOG_SERVICE_ITEMUSE_COUNTER"), "31");
    EXPECT_GE(std::stoi(at("USER_GAMETIME")), 1030);
    EXPECT_EQ(at("AUTO_FIND"), "9");
    EXPECT_EQ(at("AUTO_FILL"), "10");
    EXPECT_EQ(at("playerPrefIntValueKey"), "51");
    EXPECT_EQ(at("viberate_on"), "0");
    EXPECT_EQ(at("DEVICE_ID"), kStoredId);
    EXPECT_EQ(at("LOG_SERVICE_DAY_ONE"), "01/01/2020");
  }

  void ExpectNoFirstRunReports() const {
    const std::vector<std::string> firebase = EventNames("firebase");
    for (const char* firstRun : {"first_pic_open", "pic_open_count_1", "pic_finish_count_1",
                                 "newuser_pic_finish_count_3", "first_loading"}) {
      EXPECT_THAT(firebase, Not(Contains(firstRun)));
    }
    EXPECT_THAT(EventNames("thinkingdata"), Not(Contains("first_loading")));
  }

  void FinishThePictureAndOpenTheSettings() {
    Play("paint all\nuntil PictureFinished\nwait 3");
    Play("back\nwait 1");
    RunUntil([] { return Shows("NavGallery"); });
    Play("tap NavGallery\nwait 1\ntap GallerySettings\nwait 1");
  }

  /// The player's id as attribution was told it, in order.
  std::vector<std::string> IdsReported() const {
    std::vector<std::string> ids;
    for (const nlohmann::json& line : Reports("appsflyer")) {
      if (line.value("property", "") == "customer_user_id") ids.push_back(line["value"]);
    }
    return ids;
  }

  /// The last value that analytics was given for a user property.
  std::string LastProperty(const char* service, const char* name) const {
    std::string value = "none";
    for (const nlohmann::json& line : Reports(service)) {
      if (line.value("property", "") == name) value = line["value"].dump();
    }
    return value;
  }

  /// The game's today, or a day before it, as the count of today's pictures stores its date.
  std::string Today(int daysBefore = 0) const {
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(clock.LocalNow()) -
                                          std::chrono::days(daysBefore));
    return fmt::format("{:04}:{:02}:{:02}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  }

  static std::string CategoryShown() {
    const auto* library = Stage::Get().root().GetAllInChildren<browse::LibraryView>().at(0);
    const auto& categories = Framework::Model<browse::LibraryViewModel>().categoryList;
    return categories[library->currentCategoryIndex()].name;
  }

  static int Items(ItemType type) {
    return Framework::Model<content::ItemStorage>().GetProxy(type).count();
  }
  static bool VibrationShownOn() {
    return Stage::Get().root().Find("SettingVibration")->Get<app::FunctionSwitch>()->on();
  }
};

TEST_F(SharingTheStore, ALongTimePlayerKeepsEveryCountChoiceAndIdBesideAnotherProgram) {
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    std::filesystem::remove_all(options.dataDir);
    Seed();
    SqliteHolder other(store(), holder.takes);

    if (holder.letsGoOnceWaitedFor) {
      Launch(kWithoutAds);
      RunUntil([&] { return log.Contains("Waiting for the preferences"); });
      EXPECT_FALSE(platform::Prefs().IsRead());
      other.LetGo();
      game().Until(EventTypes::Status_LaunchToHomeMenu);
      driver().RunSeconds(1);
      ASSERT_TRUE(driver().RunUntilIdle());
    } else {
      LaunchToLibrary(kWithoutAds);
      EXPECT_FALSE(log.Contains("Waiting for the preferences"));
    }
    EXPECT_EQ(Items(ItemType::AutoFind), 10) << "No beginner's items";
    EXPECT_EQ(Items(ItemType::AutoFill), 10);
    if (holder.meanwhile) other.Run(holder.meanwhile);

    // A picture started, an item used, half a minute played, and the picture finished.
    PlayUntil<PicturePrepareFinished>("tap " + FirstPicture());
    Play("paint 3\ntap Hint\nuntil UseAutoFind\nwait 31");
    EXPECT_EQ(Items(ItemType::AutoFind), 9);
    if (holder.meanwhile) {
      // Its transaction is still open: the game wrote beside it, and a reader reads that now.
      EXPECT_EQ(ReadBeside(store()).value().at("AUTO_FIND"), "9");
      other.Run("COMMIT");
    }
    FinishThePictureAndOpenTheSettings();
    EXPECT_FALSE(VibrationShownOn()) << "The stored switch is shown";
    Quit();
    other.LetGo();

    ExpectTheRunAddedToTheLongTimePlayer();
    if (holder.letsGoOnceWaitedFor) EXPECT_EQ(ReadBySqlite(store()).value().at("its own"), "1");
    ExpectNoFirstRunReports();
    const std::vector<std::string> ids = IdsReported();
    EXPECT_THAT(ids, Not(IsEmpty()));
    EXPECT_THAT(ids, Not(Contains(Not(std::string(kStoredId))))) << "Every report has the id";
  }
}

TEST_F(SharingTheStore, AStoreHeldPastTheWaitIsReadOnceItIsLetGoAndWhatThePlayerSeesFollows) {
  Seed();
  {
    // The deep link that the install retrieved: there was none.
    platform::Preferences seed(store());
    seed.SetString("DeepLinkScheme", "");
    seed.SetString("DeepLinkSchemeRetrieveDate", "01/01/2020");
  }
  SqliteHolder other(store(), kHolders[2].takes);
  options.preferenceWait = std::chrono::milliseconds(200);
  LaunchToLibrary(kWithoutAds);
  EXPECT_TRUE(log.Contains("This run plays as one that has played before"));
  EXPECT_FALSE(platform::Prefs().IsRead());
  EXPECT_EQ(Items(ItemType::AutoFind), 0) << "What it can read, and no beginner's items on top";
  EXPECT_EQ(CategoryShown(), "New") << "No newcomer's";

  // Played before the store can be read: a picture started, and half a minute.
  PlayUntil<PicturePrepareFinished>("tap " + FirstPicture());
  Play("paint 3\nwait 31");
  EXPECT_THAT(game().Fired<DailyStartup>(), IsEmpty()) << "Not told from dates it cannot read";
  other.LetGo();
  RunUntil([&] { return !game().Fired<PreferencesRead>().empty(); });
  Play("wait 0.5");
  EXPECT_EQ(game().Fired<DailyStartup>().size(), 1U) << "The day's first start, once it is read";
  EXPECT_EQ(LastProperty("firebase", "first_open_time"), R"("01/01/2020")");
  EXPECT_EQ(Items(ItemType::AutoFind), 10) << "The counts that the player sees follow the store";
  EXPECT_EQ(CategoryShown(), "New");
  EXPECT_EQ(Items(ItemType::AutoFill), 10);
  Play("tap Hint\nuntil UseAutoFind\nwait 2");
  EXPECT_EQ(Items(ItemType::AutoFind), 9);
  FinishThePictureAndOpenTheSettings();
  EXPECT_FALSE(VibrationShownOn()) << "The stored switch is shown once it is read";
  Quit();

  ExpectTheRunAddedToTheLongTimePlayer();
  ExpectNoFirstRunReports();
  EXPECT_EQ(ReadBySqlite(store()).value().at("DeepLinkSchemeRetrieveDate"), "01/01/2020")
      << "The link is not retrieved again, as at an install";
  // The id made for the run while the store could not be read, then the stored one for good.
  EXPECT_THAT(IdsReported(), ElementsAre(Not(std::string(kStoredId)), kStoredId));
}

TEST_F(SharingTheStore, NoFirstRunMilestoneGoesOutBetweenTheReadAndItsNewsOnTheMainThread) {
  Seed();
  SqliteHolder other(store(), kHolders[2].takes);
  options.preferenceWait = std::chrono::milliseconds(200);
  LaunchToLibrary(kWithoutAds);
  // The store is read, but the main thread has not heard of it yet, and so the counts that the
  // models keep are not those of the store.
  platform::Prefs().OnRead({});
  other.LetGo();
  RunUntil([] { return platform::Prefs().IsRead(); });

  PlayUntil<PicturePrepareFinished>("tap " + FirstPicture());
  Play("paint all\nuntil PictureFinished\nwait 3");
  EXPECT_THAT(game().Fired<PreferencesRead>(), IsEmpty());
  Quit();
  ExpectNoFirstRunReports();
}

TEST_F(SharingTheStore, APictureFinishedBeforeTheStoreIsReadCountsUnderTodayWithTodaysOthers) {
  struct Row {
    const char* what;
    int storedDaysBefore;
    int storedCount;
    /// Today's count once the store is read, and stored after the run.
    int today;
  };
  for (const Row& row : {Row{"stored today", 0, 2, 3}, Row{"stored on a day before", 1, 5, 1}}) {
    SCOPED_TRACE(row.what);
    Quit();
    std::filesystem::remove_all(options.dataDir);
    Seed();
    {
      platform::Preferences seed(store());
      seed.SetString("user_last_play_date", Today(row.storedDaysBefore));
      seed.SetInt("user_PaintToday_Count", row.storedCount);
    }
    SqliteHolder other(store(), kHolders[2].takes);
    options.preferenceWait = std::chrono::milliseconds(200);
    LaunchToLibrary(kWithoutAds);
    PlayUntil<PicturePrepareFinished>("tap " + FirstPicture());
    Play("paint all\nuntil PictureFinished\nwait 3");
    EXPECT_FALSE(platform::Prefs().IsRead());
    other.LetGo();
    RunUntil([&] { return !game().Fired<PreferencesRead>().empty(); });
    Play("wait 0.5");
    // The next finish of the day adds to this, as it reads it.
    EXPECT_EQ(economy::Engagement::user_PaintToday_Count(), row.today);
    Quit();

    const StoredPreferences after = ReadBySqlite(store()).value();
    EXPECT_EQ(after.at("user_PaintToday_Count"), std::to_string(row.today));
    EXPECT_EQ(after.at("user_last_play_date"), Today());
  }
}

TEST_F(SharingTheStore, AStoreReadWhileTheStartLoadsStartsTheDayOnceAndTheLibraryFollowsIt) {
  Seed();
  SqliteHolder other(store(), kHolders[2].takes);
  options.preferenceWait = std::chrono::milliseconds(200);
  Launch(kWithoutAds);
  // The start waits for its launch data, past the wait for the store.
  game().localServer()->Intercept([](const sample::Request& request, sample::Answer& answer) {
    answer.stall = request.path.starts_with("/client/init_data");
  });
  RunUntil([&] { return log.Contains("This run plays as one that has played before"); });
  other.LetGo();
  RunUntil([&] { return !game().Fired<PreferencesRead>().empty(); });
  EXPECT_THAT(game().Fired<State_OpenedGame>(), IsEmpty()) << "Still loading";
  game().localServer()->Intercept({});
  game().Until(EventTypes::Status_LaunchToHomeMenu);
  Play("wait 1");

  EXPECT_EQ(game().Fired<DailyStartup>().size(), 1U);
  EXPECT_EQ(game().Fired<ConsecutiveStartupInterrupted>().size(), 1U) << "Last in 2020";
  EXPECT_EQ(platform::Prefs().GetString("LAST_LOGIN_DATE"),
            platform::Prefs().GetString("LOG_SERVICE_DAY_LAST"));
  EXPECT_NE(platform::Prefs().GetString("LAST_LOGIN_DATE"), "01/01/2020");
  EXPECT_EQ(CategoryShown(), "New") << "Installed in 2020";
}

TEST_F(SharingTheStore, PaintingBesideAHeldWriteLockTakesTheFramesItTakesAloneAndLandsInOrder) {
  Seed();
  LaunchToLibrary(kWithoutAds);
  PlayUntil<PicturePrepareFinished>("tap " + FirstPicture());
  const auto paint = [&] {
    const std::size_t fills = game().Fired<Status_FilledArea>().size();
    driver().TakeFrameCosts();
    Play("paint 8");
    return std::pair(driver().TakeFrameCosts().size(),
                     game().Fired<Status_FilledArea>().size() - fills);
  };
  const auto alone = paint();
  const int piecesBefore = platform::Prefs().GetInt("user_PieceSum_Count");

  // A database browser whose edits are not yet written.
  SqliteHolder other(store(),
                     "BEGIN IMMEDIATE; UPDATE preferences SET value = value + 5 WHERE"
                     " key = 'LOG_SERVICE_GAME_START_COUNTER'");
  EXPECT_EQ(paint(), alone) << "Frames and strokes";
  EXPECT_EQ(platform::Prefs().LockWaitsOffItsThread(), 0) << "The game's thread never waited";
  EXPECT_EQ(platform::Prefs().GetInt("user_PieceSum_Count"), piecesBefore + 8);
  EXPECT_FALSE(platform::Prefs().AwaitStored(std::chrono::milliseconds(0)));
  other.Run("COMMIT");
  other.LetGo();
  ASSERT_TRUE(platform::Prefs().AwaitStored(std::chrono::minutes(1)));
  const StoredPreferences stored = ReadBySqlite(store()).value();
  EXPECT_EQ(stored.at("user_PieceSum_Count"), std::to_string(piecesBefore + 8));
  EXPECT_EQ(stored.at("LOG_SERVICE_GAME_START_COUNTER"), "56") << "Its own, and the run's";
}

TEST_F(SharingTheStore, ANewcomersStoreReadLateTurnsTheLibraryToTheirPicturesUnlessTheyMoved) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "as it opened");
    Quit();
    std::filesystem::remove_all(options.dataDir);
    Seed();
    {
      const std::chrono::year_month_day day(
          std::chrono::floor<std::chrono::days>(clock.LocalNow()) - std::chrono::days(2));
      platform::Preferences(store()).SetString(
          "LOG_SERVICE_DAY_ONE",
          fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(day.month()),
                      static_cast<unsigned>(day.day()), static_cast<int>(day.year())));
    }
    SqliteHolder other(store(), kHolders[2].takes);
    options.preferenceWait = std::chrono::milliseconds(200);
    LaunchToLibrary(kWithoutAds);
    EXPECT_EQ(CategoryShown(), "New");
    if (moved) Play("drag 600 900 100 900 0.3\nwait 1");
    const std::string chosen = CategoryShown();
    other.LetGo();
    RunUntil([&] { return !game().Fired<PreferencesRead>().empty(); });
    Play("wait 0.5");
    EXPECT_EQ(CategoryShown(), moved ? chosen : "For You");
  }
}

}  // namespace
}  // namespace tessaly::test
