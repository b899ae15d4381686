/*
 * Pins down the formats that the content code reads and writes: stored play records, JSON answers,
 * package meta files and addresses, and finally how a picture picks its canvas and thumbnail. Play
 * records are compared as hex text, mostly in both directions: bytes are decoded, encoded again
 * and compared, so a field lost on either side shows. Many of those tests start from one sample,
 * `PlayedPicture`, and its stored form `kPlayedRecord`, and swap single runs of bytes with
 * `PlayedRecordWith`. Malformed input is expected to end in `DecodeError`, while dates out of
 * range are moved to the nearest valid one.
 */
#include <gmock/gmock.h>

#include "content/api/answers.h"
#include "content/api/query.h"
#include "content/packages/meta_file_parser.h"
#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/play_record_codec.h"
#include "platform/files/files.h"
#include "tests/engine/support/log_capture.h"
#include "tests/frame/support/frame_test.h"

namespace tessaly::content {
namespace {

using platform::AsBytes;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Hex(const Bytes& bytes) {
  std::string text;
  for (const auto byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : " ", byte);
  return text;
}

Bytes FromHex(const std::string& text) {
  Bytes bytes;
  // Steps over two digits and one separator at a time, so the text must have exactly one space
  // between bytes. Empty text gives no bytes.
  for (std::size_t at = 0; at < text.size(); at += 3) {
    bytes.push_back(std::stoi(text.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// Must stay in step with `kPlayedRecord`: a value changed here changes the bytes that several
// tests expect.
PicturePtr PlayedPicture() {
  auto picture = std::make_shared<PictureData>("p");
  picture->sizeType = "normal";
  picture->onlineDate = std::chrono::sys_days(std::chrono::year(2021) / 1 / 1);
  picture->superscriptType = PictureSuperscriptType::Hot;
  picture->unlockType = PictureUnlockType::VIP;
  picture->tag = "t";
  // Set to show that it is left out of the record: after reading back, the field is empty.
  picture->categories = "not stored";

  PicturePlayRecord& record =
      *(picture->progressData = std::make_shared<PicturePlayRecord>(picture));
  record.regionConfigs = {PicturePlayRecord::RegionConfig{3, 12, 100.5f, 200, 10, 20, 30, 40}};
  record.groupConfigs = {PicturePlayRecord::GroupConfig{1, "#ff0000", {3, 5}}};
  record.progress = -1;
  record.playback = {100, 200};
  record.playTime = 1000;
  record.isFavorite = true;
  return picture;
}

// Runs decoding and conversion together, so a test sees that an answer was refused but not which
// of the two steps refused it.
PicturePage PageOf(std::string_view json) {
  return ConverElements(JsonCodec<LevelListAnswer>::Decode(AsBytes(json)).value().data);
}

PictureMeta MetaOf(JsonText indices, JsonText regions) {
  return MetaFileParser::ParseMeta({.indices = indices, .regions = regions});
}

/// The record of `PlayedPicture`, as it is stored.
constexpr std::string_view kPlayedRecord =
    "98 9d a1 70 a6 6e 6f 72 6d 61 6c c0 d6 ff 5f ee 66 00 05 04 c0 c0 a1 74 "
    "ca 3f 00 00 00 c2 a0 01 "
    "91 99 03 ca 41 40 00 00 ca 42 c9 00 00 ca 43 48 00 00 c0 0a 14 1e 28 "
    "91 93 01 a7 23 66 66 30 30 30 30 92 03 05 "
    "ff 92 64 cc c8 cd 03 e8 c2 c3";

/// That record with runs of its bytes replaced.
std::string PlayedRecordWith(
    std::initializer_list<std::pair<std::string_view, std::string_view>> replacements) {
  // Replaces the first match of each part, in the order given, and a replacement may differ in
  // length. A part that does not occur makes `std::string::replace` throw `std::out_of_range`, so
  // a mistyped part cannot pass unnoticed.
  std::string bytes(kPlayedRecord);
  for (const auto& [part, replacement] : replacements) {
    bytes.replace(bytes.find(part), part.size(), replacement);
  }
  return bytes;
}

TEST(PlayRecordFile, IsTheseBytesAndReadsBackToThem) {
  const std::string expected(kPlayedRecord);
  EXPECT_EQ(Hex(EncodePlayRecord(*PlayedPicture()->progressData)), expected);

  const PicturePtr read = DecodePlayRecord(FromHex(expected));
  // Encoding what was read compares all stored fields at once, without naming them.
  EXPECT_EQ(Hex(EncodePlayRecord(*read->progressData)), expected);
  EXPECT_EQ(read->categories, std::nullopt);
}

TEST(PlayRecordFile, WritesEachDateInItsShortestFormAndNoGroupsAsNil) {
  const std::pair<PictureData::Date, std::string> cases[] = {
      {UtcTime(std::chrono::milliseconds(1500)), "d7 ff 77 35 94 00 00 00 00 01"},
      {UtcTime(std::chrono::seconds(1LL << 32)), "d7 ff 00 00 00 01 00 00 00 00"},
      {PictureData::kZeroDate, "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00"},
  };
  for (const auto& [date, form] : cases) {
    const auto picture = std::make_shared<PictureData>("p");
    picture->onlineDate = date;
    const Bytes bytes = EncodePlayRecord(PicturePlayRecord(picture));
    EXPECT_THAT(Hex(bytes), HasSubstr(form));
    EXPECT_THAT(Hex(bytes), testing::EndsWith("c0 c0 00 90 00 c2 c2"));
    // The date must survive exactly, whichever of the forms was chosen for it.
    EXPECT_EQ(DecodePlayRecord(bytes)->onlineDate, date);
  }
}

TEST(PlayRecordFile, KeepsTheHundredNanosecondTicksOfADateAndCutsWhatIsFiner) {
  using namespace std::chrono;
  using Tick = PictureData::Ticks;  // 100 ns
  const sys_seconds newYear = sys_days(year(2021) / 1 / 1);
  constexpr std::string_view kNewYear = "d6 ff 5f ee 66 00";
  // `stored` is put into the sample record, `date` is what must be read from it and `written` is
  // what encoding gives back. The last two cases are the ones where `written` differs. In the
  // last, a moment less than a tick before the epoch becomes one whole tick before it, where
  // cutting toward zero would give the epoch itself.
  const struct {
    const char* stored;
    const char* written;
    PictureData::Date date;
  } cases[] = {
      {"d7 ff 00 00 01 90 5f ee 66 00", "d7 ff 00 00 01 90 5f ee 66 00", newYear + Tick(1)},
      {"c7 0c ff 3b 9a c9 9c ff ff ff ff ff ff ff ff",
       "c7 0c ff 3b 9a c9 9c ff ff ff ff ff ff ff ff", sys_seconds() - Tick(1)},
      {"c7 0c ff 00 00 01 f4 00 00 00 04 00 00 00 00",
       "c7 0c ff 00 00 01 f4 00 00 00 04 00 00 00 00", sys_seconds(seconds(1LL << 34)) + Tick(5)},
      // Finer fractions go down to the tick that they fall in.
      {"d7 ff 1d 6f 34 54 5f ee 66 00", "d7 ff 1d 6f 32 f0 5f ee 66 00", newYear + Tick(1'234'567)},
      {"c7 0c ff 3b 9a c9 ff ff ff ff ff ff ff ff ff",
       "c7 0c ff 3b 9a c9 9c ff ff ff ff ff ff ff ff", sys_seconds() - Tick(1)},
  };
  for (const auto& [stored, written, date] : cases) {
    SCOPED_TRACE(stored);
    const PicturePtr picture = DecodePlayRecord(FromHex(PlayedRecordWith({{kNewYear, stored}})));
    EXPECT_EQ(picture->onlineDate, date);
    EXPECT_EQ(Hex(EncodePlayRecord(*picture->progressData)),
              PlayedRecordWith({{kNewYear, written}}));
  }
}

TEST(PlayRecordFile, ReadsADateThatNoPictureCanHaveAsTheNearestOneAndWritesThatBackUnchanged) {
  using namespace std::chrono;
  using Tick = PictureData::Ticks;
  const sys_seconds newYear = sys_days(year(2021) / 1 / 1);
  constexpr std::string_view kNewYear = "d6 ff 5f ee 66 00";
  constexpr PictureData::Date kLast = PictureData::kLastDate;
  constexpr char kLastForm[] = "c7 0c ff 3b 9a c9 9c 00 00 00 3a ff f4 41 7f";
  constexpr char kFirstForm[] = "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00";
  // An oversized fraction is not carried into the seconds: 4e9 ns would be four seconds, but the
  // date stays in its own second at the last tick, so `newYear` becomes `newYear` plus 0.9999999
  // s. Seconds out of range go to `kLastDate` or `kZeroDate`.
  const struct {
    const char* what;
    const char* stored;
    const char* written;
    PictureData::Date date;
  } cases[] = {
      {"9999-12-31T23:59:59 and 4e9 ns", "c7 0c ff ee 6b 28 00 00 00 00 3a ff f4 41 7f", kLastForm,
       kLast},
      {"a fraction of 4e9 ns", "c7 0c ff ee 6b 28 00 00 00 00 00 5f ee 66 00",
       "d7 ff ee 6b 26 70 5f ee 66 00", newYear + seconds(1) - Tick(1)},
      {"a packed fraction of 2^30 - 1 ns", "d7 ff ff ff ff fc 5f ee 66 00",
       "d7 ff ee 6b 26 70 5f ee 66 00", newYear + seconds(1) - Tick(1)},
      {"the year 10000", "c7 0c ff 00 00 00 00 00 00 00 3a ff f4 41 80", kLastForm, kLast},
      {"the most seconds", "c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff", kLastForm, kLast},
      {"a nanosecond before the year 1", "c7 0c ff 3b 9a c9 ff ff ff ff f1 88 6e 08 ff", kFirstForm,
       PictureData::kZeroDate},
      {"the fewest seconds", "c7 0c ff 00 00 00 00 80 00 00 00 00 00 00 00", kFirstForm,
       PictureData::kZeroDate},
  };
  for (const auto& [what, stored, written, date] : cases) {
    SCOPED_TRACE(what);
    // Made anew for each case, so that the counts below start from zero.
    const test::LogCapture log;
    const PicturePtr picture = DecodePlayRecord(FromHex(PlayedRecordWith({{kNewYear, stored}})));
    EXPECT_EQ(picture->onlineDate, date);
    EXPECT_EQ(log.Count("is no date that a picture can have"), 1);
    const Bytes bytes = EncodePlayRecord(*picture->progressData);
    EXPECT_EQ(Hex(bytes), PlayedRecordWith({{kNewYear, written}}));
    // Reads the corrected record a second time. The log count must still be 1 afterwards, which
    // shows that the corrected date was accepted without another complaint.
    EXPECT_EQ(Hex(EncodePlayRecord(*DecodePlayRecord(bytes)->progressData)), Hex(bytes));
    EXPECT_EQ(log.Count("is no date"), 1) << "A date that is written must read back as it is";
  }
}

TEST(PlayRecordFile, WritesOnlyDatesThatItReadsBackAsTheyAre) {
  constexpr PictureData::Date kLastDate = PictureData::kLastDate;
  constexpr PictureData::Date kZeroDate = PictureData::kZeroDate;
  using Tick = PictureData::Ticks;
  // Each pair is the date held in memory and the date found after writing and reading. Here the
  // writer does the clamping: three seconds past `kLastDate` is stored as `kLastDate`, one tick
  // before `kZeroDate` as `kZeroDate`. `Date::min()` and `Date::max()` leave no room for
  // arithmetic that steps outward before the clamp.
  const std::pair<PictureData::Date, PictureData::Date> cases[] = {
      {kLastDate, kLastDate},
      {kLastDate + std::chrono::seconds(3), kLastDate},
      {kZeroDate, kZeroDate},
      {kZeroDate - Tick(1), kZeroDate},
      {PictureData::Date::min(), kZeroDate},
      {PictureData::Date::max(), kLastDate},
  };
  for (const auto& [held, written] : cases) {
    SCOPED_TRACE(held.time_since_epoch().count());
    const auto picture = std::make_shared<PictureData>("p");
    picture->onlineDate = held;
    const Bytes bytes = EncodePlayRecord(PicturePlayRecord(picture));
    const PicturePtr read = DecodePlayRecord(bytes);
    EXPECT_EQ(read->onlineDate, written);
    EXPECT_EQ(EncodePlayRecord(*read->progressData), bytes);
  }
}

TEST(PlayRecordFile, ReadsNilRegionsAndGroupsAsAbsentAndWritesThemBack) {
  // Another writer leaves nil where its package describes no such region or numbers no such group.
  const std::string stored =
      PlayedRecordWith({{"91 99 03", "92 c0 99 03"}, {"91 93 01", "92 c0 93 02"}});
  const PicturePtr picture = DecodePlayRecord(FromHex(stored));
  const PicturePlayRecord& record = *picture->progressData;
  // Absent entries count toward the size, so the entries after them keep their index.
  ASSERT_EQ(record.regionConfigs.size(), 2);
  ASSERT_EQ(record.groupConfigs.size(), 2);
  EXPECT_EQ(record.regionConfigs[0], std::nullopt);
  EXPECT_EQ(record.regionConfigs[1], PlayedPicture()->progressData->regionConfigs[0]);
  EXPECT_EQ(record.groupConfigs[0], std::nullopt);
  EXPECT_EQ(record.groupConfigs[1], (PicturePlayRecord::GroupConfig{2, "#ff0000", {3, 5}}));
  // The absent entries must be written back in place too. Dropping them would move later regions
  // and groups to other positions.
  EXPECT_EQ(Hex(EncodePlayRecord(record)), stored);
}

// An array that announces fewer entries than the reader knows is complete and is accepted, and
// surplus entries are passed over. That differs from bytes that end before the announced entries
// do, which the next test refuses.
TEST(PlayRecordFile, ToleratesShortAndLongArraysAndOtherNumberForms) {
  const PicturePtr picture = DecodePlayRecord(FromHex(
      "94 91 a1 70 91 9a d1 00 07 0c 01 cb 40 00 00 00 00 00 00 00 a1 78 01 02 03 04 c3 c0 2a"));
  EXPECT_EQ(picture->localZipVersion, 1);
  EXPECT_EQ(picture->zipAddress_v2, "");
  EXPECT_EQ(picture->progressData->progress, 42);
  EXPECT_THAT(picture->progressData->regionConfigs,
              ElementsAre(PicturePlayRecord::RegionConfig{7, 12, 1, 2, 1, 2, 3, 4}));
}

TEST(PlayRecordFile, RefusesWhatIsCutShortOrOfTheWrongKind) {
  const Bytes whole = EncodePlayRecord(*PlayedPicture()->progressData);
  // Tries every proper prefix, from no bytes to all but the last, so a record cut off at any point
  // is refused and not read in part.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(DecodePlayRecord(std::span(whole).first(size)), DecodeError) << size;
  }
  for (const char* hex : {"c0", "90", "91 c0", "92 90 91 a1 31", "94 90 c0 c0 a1 31",
                          "94 90 c0 c0 ce ff ff ff ff", "dd ff ff ff ff", "91 94 c0 c0 c0 01"}) {
    EXPECT_THROW(DecodePlayRecord(FromHex(hex)), DecodeError) << hex;
  }
}

TEST(Answers, AnEntryBecomesAPicture) {
  const PicturePage page = PageOf(R"({"data":[{"paint_id":"a"},
    {"extra":{"x":[1]},"size":"x","size":"wallpaper","paint_id":"b","color":"colored",
     "online_date":86400,"corner_marker":4,"unlock_type":2,"i512_url":"t","category_names":"c",
     "zip_file_v2":"z"}]})");
  // This entry has nothing but an id, so these are the defaults for fields an answer leaves out.
  // The missing zip address stays absent and does not become an empty string.
  const PictureData& bare = *page.pictures.at(0);
  EXPECT_EQ(bare.superscriptType, PictureSuperscriptType::New);
  EXPECT_EQ(bare.unlockType, PictureUnlockType::None);
  EXPECT_EQ(bare.zipAddress_v2, std::nullopt);
  EXPECT_EQ(bare.test, "0");

  // The unknown "extra" is skipped along with its nested content, and of the two "size" values the
  // later one counts.
  const PictureData& full = *page.pictures.at(1);
  EXPECT_TRUE(full.isWallpaper() && full.isColored() && full.hasV2Url());
  // The date arrives as seconds since the epoch: 86400 is one day.
  EXPECT_EQ(full.onlineDate, UtcTime(std::chrono::days(1)));
  EXPECT_EQ(full.unlockType, PictureUnlockType::VIP);
  EXPECT_EQ(full.thumbnailImageAddress, "t");
  EXPECT_EQ(full.categories, "c");

  std::vector<int> badges;
  // The twelve codes from -1 to 10 include one outside each end. Those two and code 4, which has
  // no badge, give 0. Codes 0 to 3 give 1 to 4, and codes 5 to 9 give their own number.
  for (int code = -1; code <= 10; ++code) badges.push_back(int(convertSuperscriptType(code)));
  EXPECT_THAT(badges, ElementsAre(0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 0));
}

// Values are not coerced: a number as an id, a quoted number and 1.5 for a whole number are all
// refused. 2147483648 is one more than a 32-bit int holds, and 9000000000000000000 seconds fits 64
// bits but not a date counted in 100 ns ticks.
TEST(Answers, OneBadValueFailsTheWholeAnswer) {
  for (const char* json :
       {"", "[]", "{}", R"({"data":null})", R"({"data":{}})", R"({"data":[null]})",
        R"({"data":[{"paint_id":7}]})", R"({"data":[{"corner_marker":"1"}]})",
        R"({"data":[{"corner_marker":1.5}]})", R"({"data":[{"unlock_type":null}]})",
        R"({"data":[{"unlock_type":2147483648}]})",
        R"({"data":[{"paint_id":"a","online_date":9000000000000000000}]})"}) {
    EXPECT_THROW(PageOf(json), DecodeError) << json;
  }
}

TEST(Answers, RecordsAreWrittenInTheOrderOfTheirFields) {
  const std::string json =
      R"({"type":"t","task":[{"condition_int":1,"reward_int":2,"reward_type":null},null]})";
  using Codec = JsonCodec<AchievementElementType>;
  // The text must come back unchanged, so a null field is written as null and a null entry keeps
  // its place in the array.
  EXPECT_EQ(Codec::Encode(Codec::Decode(AsBytes(json))), json);
}

// A picture's id names its folder under the cache, as the thumbnail test below shows. A separator
// or ".." would lead out of that folder, and a reserved name would collide with the game's own
// files.
TEST(Answers, AnIdMustBeOnePlainFileNameThatTheGameDoesNotUse) {
  for (const char* id : {"a-1", "a.b", "猫 7"}) EXPECT_TRUE(IsValidPictureId(id)) << id;
  for (const char* id : {"", ".", "..", "../x", "a/b", "a\\b", "a\nb", "apicache", "downloaded",
                         "temp_result.png", "completedlist", "playedPictureRegistry"}) {
    EXPECT_FALSE(IsValidPictureId(id)) << id;
  }
  // Common file systems allow at most 255 bytes in a name, so 300 letters cannot become a folder.
  EXPECT_FALSE(IsValidPictureId(std::string(300, 'a')));
}

TEST(MetaFile, GivesGroupsInNumberOrderAndRegionsInFileOrder) {
  const PictureMeta meta = MetaOf("2:00ff00:9;1:ff0000:4,7:ignored",
                                  "x:9:1,2,3,4,5:12.9:5.5,6,7:more;:4:0,0,0,0:-3.5:0,0;"
                                  ":7:0,0,0,0:0:0,0");
  using Record = PicturePlayRecord;
  // Group 1 comes first although the text lists 2 first, each colour gains a "#", and the surplus
  // field is ignored.
  EXPECT_THAT(meta.groupConfigs, ElementsAre(Record::GroupConfig{1, "#ff0000", {4, 7}},
                                             Record::GroupConfig{2, "#00ff00", {9}}));
  // Regions keep the order 9, 4, 7 of the text. The four numbers 1,2,3,4 land in the record as 1,
  // 3, 4, 2, and the decimal is cut toward zero: 12.9 gives 12 and -3.5 gives -3.
  EXPECT_THAT(meta.regionConfigs,
              ElementsAre(Record::RegionConfig{9, 12, 5.5f, 6, 1, 3, 4, 2},
                          Record::RegionConfig{4, -3}, Record::RegionConfig{7}));
}

TEST(MetaFile, RefusesWhatWouldCrashTheGameLater) {
  const std::string region = ":1:0,0,0,0:9:0,0";
  // Group numbers must run from 1 without gap or repeat, so 0, a jump from 1 to 3 and a second 1
  // are refused. A region may be claimed once, by one group, and must exist: region 3 does not.
  for (const char* groups : {"", "1:ffffff:1;", "1:ffffff", "1:ffffff:", "0:ffffff:1",
                             "1:ffffff:1;3:ffffff:2", "1:ffffff:1;1:ffffff:2", "1:ffffff:3",
                             "1:ffffff:1,1", "1:ffffff:1;2:ffffff:1", "1:fff:1"}) {
    EXPECT_THROW(MetaOf(groups, region + ";:2:0,0,0,0:9:0,0"), DecodeError) << groups;
  }
  // The groups are valid here, so the regions cause the refusal: missing numbers, an id with a
  // letter, or the same region twice. `nan` and 1e30 have no int to be cut to, and converting them
  // in C++ would be undefined.
  for (const std::string& regions : std::vector<std::string>{
           ":1:0,0,0:9:0,0", ":1:0,0,0,0:9:0", ":1:0,0,0,0:nan:0,0", ":1:0,0,0,0:1e30:0,0",
           ":1x:0,0,0,0:9:0,0", region + ";" + region}) {
    EXPECT_THROW(MetaOf("1:ffffff:1", regions), DecodeError) << regions;
  }
  EXPECT_THROW(MetaOf("1:ffffff:1", std::nullopt), DecodeError);
}

TEST(Addresses, HashTheirUtf16Units) {
  // With no units to mix in, the result is 5381 + 5381 * 1566083941, which kept to 32 bits is
  // 371857150.
  EXPECT_EQ(Url("").hashCode(), 371857150);
  EXPECT_EQ(Url("abc").hashCode(), 1099313834);
  EXPECT_EQ(LocalUrl("/a").hashCode(), Url("file:///a").hashCode());
  // The emoji lies outside the basic plane, so UTF-16 holds it as two units, 0xd83c and 0xdfa8.
  // The first goes into one half of the hash and the second into the other. The unsigned factor
  // makes the product and the sum wrap at 32 bits, where signed overflow would be undefined.
  const std::uint32_t pair = ((5381 * 33) ^ 0xd83c) + ((5381 * 33) ^ 0xdfa8) * 1566083941u;
  EXPECT_EQ(Url("🎨").hashCode(), static_cast<std::int32_t>(pair));
}

TEST(Addresses, ChangeOnlyWhereTheyMust) {
  // Only the scheme at the start is replaced. The later "http" in the path stays, and so does the
  // one inside a file address.
  EXPECT_EQ(UpgradeToHttps("http://a/http/https"), "https://a/http/https");
  EXPECT_EQ(UpgradeToHttps("file:///http://a"), "file:///http://a");
  // Letters, "/" and "." pass through, while characters with a meaning in a query are escaped. "é"
  // is escaped as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(QueryValue("Etc/GMT.1 &=#+%é"), "Etc/GMT.1%20%26%3D%23%2B%25%C3%A9");
}

using PictureDataTest = test::FrameTest;

TEST_F(PictureDataTest, TheCanvasFollowsTheFirstSizeType) {
  PictureData picture;
  EXPECT_EQ(picture.imageRenderSpecific(), nullptr);
  picture.sizeType = "wallpaper";
  EXPECT_EQ(picture.imageRenderSpecific()->thumbnailSaveSize, Vec2(512, 2.0185184f * 512));
  picture.sizeType = "normal";
  // The specification was settled while the size type was "wallpaper", so the later change to
  // "normal" does not replace it.
  EXPECT_EQ(picture.imageRenderSpecific()->maxScale, 10);
  EXPECT_EQ(RenderSpecification::BuildByStringType("Normal"), RenderSpecification{});
}

TEST_F(PictureDataTest, APlayedPictureShowsItsSavedThumbnailIfThatIsThere) {
  const PicturePtr picture = PlayedPicture();
  picture->progressData->progress = 10;
  picture->sizeType = "wallpaper";
  picture->thumbnailImageAddress = "https://host/p.png";
  picture->ValidateThumbnail(false);
  EXPECT_EQ(picture->thumbnailUrl()->address(), "https://host/p.png");
  EXPECT_EQ(picture->thumbnailMinUV(), Vec2(0, 0));

  platform::CreateFolder(dataFolder / "Cache/p");
  // An empty file is enough, because the choice depends on the thumbnail being there and not on
  // its content.
  platform::WriteFileAtomically(dataFolder / "Cache/p/p_thumbnail", "");
  // Without the argument `true`, the remote address chosen earlier stays in use even though the
  // saved file now exists.
  picture->ValidateThumbnail(false);
  EXPECT_FALSE(picture->thumbnailUrl()->isLocal());
  picture->ValidateThumbnail(true);
  EXPECT_TRUE(picture->thumbnailUrl()->isLocal());
  // The saved wallpaper thumbnail is tall, so a middle band is shown: from 550 to 1630 of 2180 is
  // 1080 high, with 550 left over on either side.
  EXPECT_FLOAT_EQ(picture->thumbnailMinUV().y, 550.0f / 2180);
  EXPECT_FLOAT_EQ(picture->thumbnailMaxUV().y, 1630.0f / 2180);
}

}  // namespace
}  // namespace tessaly::content
