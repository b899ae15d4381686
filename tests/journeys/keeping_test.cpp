#include <cstdio>

#include <gmock/gmock.h>

#include "content/player/play_record_codec.h"
#include "content/player/player_model.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "platform/files/preferences.h"
#include "sample/sample_server.h"
#include "tests/journeys/support/journey.h"
#include "tools/playtest/full_disk.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;

constexpr char kWithoutAds[] = R"({"standIns": {"adsAvailable": false}})";
const std::string kStarter(sample::kStarterPictureId);
/// Written at each start, and at each fill.
constexpr char kLastLogin[] = "LAST_LOGIN_DATE";
constexpr char kFills[] = "user_PieceSum_Count";

class KeepingWork : public Journey {
 protected:
  /// Runs a script with Debian's Python, whose msgpack module is not our writer, and returns what
  /// it prints. `file` is its argument.
  std::string Python(const std::string& script, const std::filesystem::path& file) {
    const std::filesystem::path program = folder / "script.py";
    platform::WriteFileAtomically(program, script);
    const std::string command =
        fmt::format("/usr/bin/python3 '{}' '{}'", program.native(), file.native());
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
  }

  /// Taps the heart of a visible card.
  void TapHeart(const std::string& id) {
    const Node* card = Driver::FindVisible("Picture-" + id);
    ASSERT_TRUE(card) << id;
    driver().Tap(card->worldRect().At({0.9f, 0.1f}));
    Play("until AddToFav\nwait 2");
  }

  static content::PlayerModel& player() { return Framework::Model<content::PlayerModel>(); }
  static std::vector<int> Fills() {
    return player().GetPictureData(kStarter)->progressData->playback;
  }

  void Open() { PlayUntil<PicturePrepareFinished>("tap Picture-" + kStarter); }
  void Leave() {
    Play("back\nwait 1");
    if (Shows("UrgeLeave")) Play("tap UrgeLeave");
    RunUntil([] { return Shows("NavGallery"); });
    Play("wait 1");
  }

  /// What the preferences hold once the game has quit.
  platform::Preferences Stored() {
    Quit();
    return platform::Preferences(options.dataDir / "preferences.db");
  }
};

TEST_F(KeepingWork, ARecordThatAnotherWriterDatedPastTheYear9999KeepsItsWorkWhenItIsSavedAgain) {
  // A picture that no list of the server holds, in progress, dated 9999-12-31T23:59:59 with a
  // fraction of four seconds.
  const std::filesystem::path file = options.dataDir / "Save" / "keepsake.data";
  platform::CreateFolder(file.parent_path());
  Python(R"(
import msgpack, struct, sys
# Its own timestamps refuse such a fraction, so the raw extension takes the place of a text.
date = b"\xc7\x0c\xff" + struct.pack(">Iq", 4_000_000_000, 253402300799)
picture = ["keepsake", "normal", "plain", "date", 0, 1, None, None, None, 0.5, False, None, 2]
record = [picture, None, None, 40, [3, 5], 77, False, False]
open(sys.argv[1], "wb").write(msgpack.packb(record).replace(msgpack.packb("date"), date))
)",
         file);

  // The gallery takes the picture from its record, and the heart saves that again.
  LaunchToLibrary(kWithoutAds);
  Play("tap NavGallery\nwait 1.5");
  TapHeart("keepsake");
  EXPECT_TRUE(log.Contains("is no date that a picture can have"));

  LaunchToLibrary(kWithoutAds);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
  EXPECT_THAT(player().inProgressList.ids(), ElementsAre("keepsake"));
  EXPECT_THAT(player().galleryFavouriteList.ids(), ElementsAre("keepsake"));
  const PicturePtr stored = content::DecodePlayRecord(platform::ReadExistingFile(file));
  EXPECT_EQ(stored->onlineDate, content::PictureData::kLastDate);
  EXPECT_EQ(stored->progressData->progress, 40);
  EXPECT_THAT(stored->progressData->playback, ElementsAre(3, 5));
  EXPECT_EQ(stored->progressData->playTime, 77);
  EXPECT_TRUE(stored->progressData->isFavorite);
  // The other writer's reader takes it too, which it would not have before.
  EXPECT_EQ(Python(R"(
import msgpack, sys
date = msgpack.unpackb(open(sys.argv[1], "rb").read())[0][3]
print(date.seconds, date.nanoseconds)
)",
                   file),
            "253402300799 999999900\n");

  Play("tap NavGallery\nwait 1.5");
  EXPECT_TRUE(Shows("Picture-keepsake"));
}

TEST_F(KeepingWork, OnADiskThatTakesNoWriteTheGameStillPlaysAndLosesNothingSavedBefore) {
  LaunchToLibrary(kWithoutAds);
  Open();
  Play("paint 5");
  Leave();
  const std::vector<int> saved = Fills();
  ASSERT_EQ(saved.size(), 5);
  const std::string firstDay = Stored().GetString(kLastLogin);
  const int fills = Stored().GetInt(kFills);

  for (const bool roomComesBack : {false, true}) {
    SCOPED_TRACE(roomComesBack ? "room comes back" : "the disk stays full");
    clock.MoveCalendar(std::chrono::days(1));
    std::string today;
    {
      const auto fullDisk = playtest::FullDisk(options.dataDir);
      LaunchToLibrary(kWithoutAds);
      EXPECT_FALSE(log.Contains("Waiting for the preferences")) << "No other program holds them";
      EXPECT_TRUE(platform::Prefs().IsRead());
      today = platform::Prefs().GetString(kLastLogin);
      EXPECT_NE(today, firstDay);
      EXPECT_TRUE(Shows("Picture-" + kStarter));
      Open();
      EXPECT_EQ(Fills(), saved);
      Play("paint 2");
      Leave();
      EXPECT_EQ(Fills().size(), saved.size() + 2);
      EXPECT_TRUE(log.Contains("No space left on device"));
      EXPECT_TRUE(log.Contains("kept in memory until they can be written"));
      if (!roomComesBack) {
        EXPECT_EQ(Stored().GetString(kLastLogin), firstDay);
        EXPECT_EQ(Stored().GetInt(kFills), fills);
        continue;
      }
    }
    // The next write stores the day of that start too, which the game writes only as it starts.
    Open();
    Play("paint 1");
    Leave();
    EXPECT_EQ(Stored().GetString(kLastLogin), today);
    EXPECT_EQ(Stored().GetInt(kFills), fills + 3);
  }

  LaunchToLibrary(kWithoutAds);
  Open();
  EXPECT_EQ(Fills().size(), saved.size() + 3);
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), Fills().begin()));
}

}  // namespace
}  // namespace tessaly::test
