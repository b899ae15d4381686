/*
 * Drives a picture's zip package from download to play record: the body is fetched, decrypted and
 * unpacked into the picture's cache folder, and its detail.json becomes the record's regions and
 * groups. Each test opens pictures through player().BuildPlayRecord and judges the record it
 * yields, or the class name of the exception it ends in. Three places hold state between openings:
 * the record attached to the picture, the files under Save and the files under Cache. The tests
 * damage, delete or replace one of these, often around RestartContent, and check what the next
 * opening reuses, fetches again or refuses.
 */
#include <cerrno>
#include <system_error>

#include <gmock/gmock.h>
#include <msgpack.hpp>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/requests/http_request.h"
#include "frame/exceptions.h"
#include "platform/formats/md5.h"
#include "sample/packages/encoding.h"
#include "tests/content/support/content_test.h"
#include "tests/platform/support/failing_write.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::content {
namespace {

// Adds one helper to the content fixture, so that a table of cases can name the expected failure
// as a plain string, with "none" for success.
class PackageTest : public test::ContentTest {
 protected:
  /// The class of the error that opening the picture ends in.
  std::string ErrorOfOpening(const PicturePtr& picture) {
    try {
      Await(player().BuildPlayRecord(picture));
      return "none";
    } catch (const std::exception& error) {
      // The reference is to a polymorphic base, so typeid yields the class that was thrown, not
      // std::exception.
      return ClassName(typeid(error));
    }
  }
};

TEST_F(PackageTest, APackageBecomesARecordThatIsAttachedOnceSaved) {
  const PicturePtr picture = FetchPicture();
  // Swaps the first five characters for "http", so an address that begins with https is turned
  // into a plain http one. The opening must succeed all the same.
  picture->zipAddress_v2->replace(0, 5, "http");
  // Held rather than awaited, because runningDownload() has to be seen while the build is under
  // way. It is already true when the call returns.
  const auto building = player().BuildPlayRecord(picture);
  EXPECT_TRUE(player().runningDownload());
  const PlayRecordPtr record = Await(building);

  EXPECT_FALSE(player().runningDownload());
  EXPECT_GT(record->regionConfigs.size(), record->groupConfigs.size());
  // Group numbers start at 1 while positions in the vector start at 0, so group n stands at n - 1.
  EXPECT_EQ(record->groupConfigs.at(0)->index, 1);
  EXPECT_TRUE(picture->localZipisV2());
  EXPECT_EQ(picture->progressData, nullptr);
  EXPECT_EQ(events.Last<PictureMetaParsed>().id, picture->id);
  const float speed = events.Last<PictureResourceDownlodaded>().downloadSpeed;
  EXPECT_TRUE(speed > 0 && std::isfinite(speed));
  EXPECT_FALSE(log.Contains(settings.packageSalt));

  Await(player().SavePlayRecord(record, true));
  // With the server gone, the second opening can succeed only from what is held locally. It must
  // return the very record that was saved, not an equal copy.
  StopServer();
  EXPECT_EQ(Await(player().BuildPlayRecord(picture)), record);
}

TEST_F(PackageTest, AFavouriteIsDownloadedIntoAndAPictureWithoutAPackageGivesNothing) {
  const PicturePtr picture = FetchPicture();
  const auto building = player().BuildPlayRecord(picture);
  // The toggle lands between the start and the end of the build. It attaches a record of its own
  // to the picture, and the build must then fill that record instead of handing out a second one,
  // or the mark and the groups would live in different objects.
  Await(player().ToggleFavourite(picture));
  EXPECT_EQ(Await(building), picture->progressData);
  EXPECT_EQ(picture->progressData->progress, PicturePlayRecord::kFavouriteOnly);
  EXPECT_FALSE(picture->progressData->groupConfigs.empty());

  // A picture built from an id alone has no package address, and opening it gives a null record,
  // not an exception.
  EXPECT_EQ(Await(player().BuildPlayRecord(std::make_shared<PictureData>("bare"))), nullptr);
}

TEST_F(PackageTest, AStartedPictureSurvivesTheLossOfTheCache) {
  const std::vector<int> playback = PlayPicture(FetchPicture(), 50)->playback;
  // Lets pending work finish before the folder is deleted, so that no late write brings part of
  // the cache back.
  RunUntilIdle();
  std::filesystem::remove_all(dataFolder / "Cache");
  RestartContent();

  Await(player().inProgressList.Expand(1));
  // Taken from the list and not from the variable of an earlier fetch, since the restarted player
  // has read its pictures anew from Save.
  const PicturePtr picture = player().inProgressList[0];
  const PlayRecordPtr record = Await(player().BuildPlayRecord(picture));
  EXPECT_EQ(record->playback, playback);
  EXPECT_EQ(record->progress, 50);
  // The record came from Save, but the package's files were deleted, so the opening must have
  // unpacked them again.
  EXPECT_TRUE(PackageLoader::IsUnpacked(*picture));
}

TEST_F(PackageTest, ARecordThatDecodesButCannotBePlayedIsMendedFromThePackage) {
  const PlayRecordPtr record = PlayPicture(FetchPicture(), 50);
  // A copy by value, because the next line spoils the record in place and the mending also happens
  // in place.
  const PicturePlayRecord sound = *record;
  // An index that matches no region: the record still decodes, but its first group cannot be
  // coloured.
  record->groupConfigs.at(0)->regionIndices.at(0) = 99'999;

  EXPECT_EQ(Await(player().BuildPlayRecord(record->data())), record);
  EXPECT_EQ(record->groupConfigs, sound.groupConfigs);
  EXPECT_EQ(record->playback, sound.playback);
}

TEST_F(PackageTest, ARecordWithNilRegionsOrGroupsKeepsItsWorkAndIsMendedWhereItCannotBePlayed) {
  const PlayRecordPtr sound = Await(player().BuildPlayRecord(FetchPicture()));
  const std::string id = sound->data()->id;
  const std::vector<int>& firstGroup = sound->groupConfigs.at(0)->regionIndices;
  // The first two regions of group 1 serve as the player's work, so that group must have at least
  // two regions for the iterators to be valid.
  const std::vector<int> playback(firstGroup.begin(), firstGroup.begin() + 2);

  // As another writer stores it, with a nil in place of a region or the first group, and with the
  // picture named by its id alone.
  const auto store = [&](bool nilGroup) {
    msgpack::sbuffer file;
    msgpack::packer packer(file);
    // The outer array has eight entries, in this order: the picture as an array holding only its
    // id, the regions, the groups, the progress, the playback, the play time and two flags. The
    // counts are written ahead of the contents, so each must match what is packed after it.
    packer.pack_array(8).pack_array(1).pack(id);
    // One slot more than there are regions. The nil packed after the loop fills it, at the end,
    // where no group refers to it.
    packer.pack_array(sound->regionConfigs.size() + 1);
    for (const auto& region : sound->regionConfigs) {
      packer.pack_array(9).pack(region->index).pack(region->fontSize).pack(region->centerX);
      packer.pack(region->centerY).pack_nil().pack(region->x_min).pack(region->x_max);
      packer.pack(region->y_min).pack(region->y_max);
    }
    packer.pack_nil();
    packer.pack_array(sound->groupConfigs.size());
    for (const auto& group : sound->groupConfigs) {
      // The nil takes the slot of group 1, so the number of entries still agrees with the array's
      // header.
      if (nilGroup && group->index == 1) {
        packer.pack_nil();
      } else {
        packer.pack_array(3).pack(group->index).pack(group->color).pack(group->regionIndices);
      }
    }
    // These values come back below as progress 50, the playback, playTime 321 and, from the last
    // flag, isFavorite.
    packer.pack(50).pack(playback).pack(321).pack(false).pack(true);
    platform::WriteFileAtomically(dataFolder / "Save" / (id + ".data"),
                                  std::string(file.data(), file.size()));
  };

  for (const bool nilGroup : {false, true}) {
    SCOPED_TRACE(nilGroup ? "a nil group" : "a nil region");
    store(nilGroup);
    RestartContent();
    // A nil is no reason to set the file aside as damaged; that would cost the player the work in
    // it.
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "Save" / (id + ".data.damaged")));
    EXPECT_THAT(player().inProgressList.ids(), testing::ElementsAre(id));
    EXPECT_THAT(player().galleryFavouriteList.ids(), testing::ElementsAre(id));

    const PicturePtr picture = FetchPicture();
    // Watching starts after the picture itself is fetched, so served() counts only what the
    // opening asks for.
    Watch();
    const PlayRecordPtr record = Await(player().BuildPlayRecord(picture));
    ASSERT_TRUE(record);
    EXPECT_EQ(record, picture->progressData);
    EXPECT_EQ(record->progress, 50);
    EXPECT_EQ(record->playback, playback);
    EXPECT_EQ(record->playTime, 321);
    EXPECT_TRUE(record->isFavorite);
    // Only the groups' hole keeps the picture from being played, and only it fetches the package.
    EXPECT_EQ(served().size(), nilGroup ? 1 : 0);
    EXPECT_EQ(record->groupConfigs, sound->groupConfigs);
    // With a nil region the record is played as stored: for N sound regions it has N + 1 entries,
    // the last without a value. With a nil group the regions are replaced from the package too,
    // which gives N entries, the last with a value.
    EXPECT_EQ(record->regionConfigs.size(), sound->regionConfigs.size() + (nilGroup ? 0 : 1));
    EXPECT_EQ(record->regionConfigs.back().has_value(), nilGroup);
  }
}

TEST_F(PackageTest, EachBadPackageGivesItsErrorAndWritesOnlyInItsOwnFolder) {
  const PicturePtr picture = FetchPicture();
  // Writes left over from fetching the picture must end here, or the interceptor below would count
  // them against the package.
  RunUntilIdle();
  // The zip password is the MD5, in hex, of the picture's id followed by the salt.
  const std::string password = platform::Md5Hex(picture->id + settings.packageSalt);
  const auto zip = [&](const std::string& name, const std::string& content) {
    return sample::Answer{.body = sample::EncodeZip({{name, content}}, password)};
  };
  // Groups are written as number:colour:regions and separated by semicolons. The regions text is
  // fixed and holds region 1 alone, so "1:ffffff:1" is valid while "1:ffffff:2" names an unknown
  // region. The doubled braces are fmt's escape for single ones.
  const auto metaJson = [](std::string_view groups) {
    return fmt::format(R"({{"indices":"{}","regions":":1:0,0,0,0:9:0,0"}})", groups);
  };
  const auto meta = [&](std::string_view groups) { return zip("detail.json", metaJson(groups)); };
  // As a server that packs with another tool sends it, under AES without a checksum.
  const Bytes other = test::ZipMadeBy("7z a -tzip -mem=AES256 -p" + password + " p.zip *",
                                      {{"detail.json", metaJson("1:ffffff:1")}});
  // And as a packaging script sends it, whose tool gives the sizes only after the data.
  const Bytes piped = test::ZipMadeBy("zip -q -P " + password + " - detail.json | cat > p.zip",
                                      {{"detail.json", metaJson("1:ffffff:1")}});
  const auto body = [](const Bytes& bytes) { return std::string(platform::AsText(bytes)); };
  struct Case {
    const char* what;
    sample::Answer answer;
    const char* error;
  };
  // The rows run in order on one picture. The last row follows three that open and must still
  // fail, which shows that a picture without an attached record has its package fetched again even
  // when its files are unpacked. In the row "hole" both groups are numbered 1, so number 2 is
  // missing.
  const Case cases[] = {
      {"not found", {.status = 404}, "NetworkException"},
      {"cut body", {.body = "abcdef", .cutAfter = 3}, "NetworkException"},
      {"no archive", {.body = "abcdef"}, "ZipFileException"},
      {"wrong password",
       {.body = sample::EncodeZip({{"detail.json", "{}"}}, "other")},
       "ZipFileException"},
      {"path escape", zip("../../../escaped", "x"), "ZipFileException"},
      {"absolute path", zip(temp / "escaped", "x"), "ZipFileException"},
      {"no meta file", zip("other", "x"), "PictureMetaException"},
      {"a folder for the outline",
       {.body = sample::EncodeZip(
            {{"detail.json", metaJson("1:ffffff:1")}, {picture->id + "_origin/x", "x"}}, password)},
       "ZipFileException"},
      {"no JSON", zip("detail.json", "{"), "PictureMetaException"},
      {"hole", meta("1:ffffff:1;1:ffffff:1"), "PictureMetaException"},
      {"unknown region", meta("1:ffffff:2"), "PictureMetaException"},
      {"region in two groups", meta("1:ffffff:1;2:000000:1"), "PictureMetaException"},
      {"no colour", meta("1:pink:1"), "PictureMetaException"},
      {"sound", meta("1:ffffff:1"), "none"},
      {"from another tool", {.body = body(other)}, "none"},
      {"from a pipe", {.body = body(piped)}, "none"},
      {"damaged under AES", {.body = body(test::WithBitFlipped(other, 20))}, "ZipFileException"},
  };

  const std::string folder = PictureResourcePathHelper::ParentFolder(picture->id, true);
  const platform::WriteInterceptor watch([&](const platform::Path& file) {
    // The test server writes below the same temporary folder, and its files are not the package's.
    if (file.native().starts_with((temp / "Server").native())) return;
    // Normalising resolves each ".." first; otherwise a path that climbs out of the folder would
    // still begin with the folder's name.
    EXPECT_THAT(file.lexically_normal().native(), testing::StartsWith(folder));
  });
  for (const Case& bad : cases) {
    Watch([answer = bad.answer](const auto&, sample::Answer& sent) { sent = answer; });
    // The log gathers over the whole test, so each row compares the count before and after.
    const int corrupted = log.Count("Corrupted resource package !");
    EXPECT_EQ(ErrorOfOpening(picture), bad.error) << bad.what;
    // The comparison yields 1 for a ZipFileException and 0 otherwise: the message appears once for
    // a bad archive and not at all for network or outline errors.
    EXPECT_EQ(log.Count("Corrupted resource package !") - corrupted,
              std::string_view(bad.error) == "ZipFileException")
        << bad.what;
    EXPECT_EQ(picture->progressData, nullptr);
    EXPECT_FALSE(player().runningDownload());
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "escaped"));
}

TEST_F(PackageTest, AFullDiskFailsTheOpeningButNotTheNext) {
  const PicturePtr picture = FetchPicture();
  // The failure is set for the second write below the picture's cache folder, so the opening
  // breaks with its files partly written. The next opening has to cope with that remainder.
  const test::FailingWrite failure(2, "Cache/starter-1/");
  EXPECT_EQ(ErrorOfOpening(picture), "ZipFileException");
  EXPECT_EQ(ErrorOfOpening(picture), "none");
}

TEST_F(PackageTest, AFullDiskIsNamedAsTheCauseAndOtherRefusalsAreNot) {
  const PicturePtr picture = FetchPicture();
  const struct {
    int code;
    UnpackFailure cause;
  } cases[] = {
      {ENOSPC, UnpackFailure::DiskFull},
      {EDQUOT, UnpackFailure::DiskFull},
      {EACCES, UnpackFailure::Damaged},
      {EROFS, UnpackFailure::Damaged},
  };
  for (const auto& refusal : cases) {
    // The generic category reads the number as an errno value, which is what the table holds.
    const std::error_code reason(refusal.code, std::generic_category());
    SCOPED_TRACE(reason.message());
    const platform::WriteInterceptor disk([&](const platform::Path& file) {
      if (file.native().find("Cache/starter-1/") == std::string::npos) return;
      // The error carries the code as well as the text, so the cause can be told without reading
      // the message.
      throw platform::FileError("Cannot write " + file.string() + ": " + reason.message(), reason);
    });
    try {
      Await(player().BuildPlayRecord(picture));
      // Reached only when nothing was thrown. An exception of another class is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << "It opened";
    } catch (const ZipFileException& error) {
      EXPECT_EQ(error.cause, refusal.cause);
      EXPECT_EQ(std::string_view(error.what()).ends_with("the disk is full"),
                refusal.cause == UnpackFailure::DiskFull);
    }
  }
}

TEST_F(PackageTest, APackageTakesThePlaceOfAllThatAnOlderLeftButThePlayersWork) {
  const PicturePtr picture = FetchPicture();
  const std::string& id = picture->id;
  const platform::Path folder = PictureResourcePathHelper::ParentFolder(id, false);
  EXPECT_EQ(ErrorOfOpening(picture), "none");
  // The clean result of one opening, kept as the measure for the later ones.
  auto unpacked = test::Contents(folder);
  // As an older version let a package leave it: a folder where a file belongs, and stray files
  // beside those of the player's work. A link leads out of the folder.
  std::filesystem::remove(folder / (id + "_origin"));
  // Each file holds its own name as its content, so a file that was replaced can be told from one
  // that was kept.
  for (const std::string& name :
       std::vector<std::string>{id + "_origin/x", "stray", "deep/er/stray", id + "_thumbnail",
                                id + "_wallpaper", "outside/kept"}) {
    const platform::Path file = (name.starts_with("outside") ? temp.path() : folder) / name;
    platform::CreateFolder(file.parent_path());
    platform::WriteFileAtomically(file, name);
  }
  // Clearing the folder must remove the link itself and not follow it, or the file kept outside
  // would be deleted.
  std::filesystem::create_directory_symlink(temp / "outside", folder / "link");
  EXPECT_EQ(ErrorOfOpening(picture), "none");
  // The thumbnail and the wallpaper are the player's work, so they are expected to outlive the new
  // package along with their content.
  unpacked[id + "_thumbnail"] = id + "_thumbnail";
  unpacked[id + "_wallpaper"] = id + "_wallpaper";
  EXPECT_EQ(test::Contents(folder), unpacked);
  EXPECT_TRUE(std::filesystem::exists(temp / "outside/kept"));

  // Discarding makes the next opening fetch the package again, whatever stands in its place.
  std::filesystem::remove(folder / (id + "_region"));
  // A folder now stands where the package puts a file, so discarding must cope with either kind.
  platform::CreateFolder(folder / (id + "_region/x"));
  PackageLoader::DiscardUnpacked(*picture);
  EXPECT_FALSE(PackageLoader::IsUnpacked(*picture));
  EXPECT_EQ(platform::ReadTextFile(folder / (id + "_thumbnail")), id + "_thumbnail");
  EXPECT_EQ(ErrorOfOpening(picture), "none");
  EXPECT_EQ(test::Contents(folder), unpacked);
}

TEST_F(PackageTest, NeitherAnUntrustedServerNorALocalFileIsASource) {
  const std::string address = *FetchPicture()->zipAddress_v2;
  // The file exists, so the refusal below cannot be put down to a missing file.
  platform::WriteFileAtomically(temp / "local.zip", "x");
  // The restart makes the content layer start without the certificate file, so the test server's
  // certificate has nothing to vouch for it.
  settings.caFile.clear();
  RestartContent();
  Watch();

  for (const std::string& source : {address, "file://" + (temp / "local.zip").native()}) {
    // A fresh object that never went through the player, so no attached record can answer in place
    // of the source.
    const auto picture = std::make_shared<PictureData>("starter-1");
    picture->zipAddress_v2 = source;
    EXPECT_EQ(ErrorOfOpening(picture), "NetworkException") << source;
  }
  // The connection is given up before a request is sent, so the server has nothing to show for
  // either source.
  EXPECT_TRUE(served().empty());
}

}  // namespace
}  // namespace tessaly::content
