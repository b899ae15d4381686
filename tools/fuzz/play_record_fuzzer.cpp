// A picture's saved work.

#include "content/pictures/picture_data.h"
#include "content/player/play_record_codec.h"
#include "content/storage/decode_error.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

// The smallest record: no regions, groups or date, and a progress that is a marker rather than an
// amount of work done.
Bytes FavouriteOnly() {
  const auto picture = std::make_shared<content::PictureData>("mandala-7");
  content::PicturePlayRecord record(picture);
  record.progress = content::PicturePlayRecord::kFavouriteOnly;
  record.isFavorite = true;
  return content::EncodePlayRecord(record);
}

Bytes HalfColoured(content::PictureData::Date published) {
  const auto picture = std::make_shared<content::PictureData>("starter-1");
  picture->sizeType = "wallpaper";
  picture->zipAddress_v2 = "https://pictures.example/starter-1.zip";
  picture->onlineDate = published;
  content::PicturePlayRecord record(picture);
  using Region = content::PicturePlayRecord::RegionConfig;
  using Group = content::PicturePlayRecord::GroupConfig;
  // The empty slots here and among the groups make the codec keep gaps in place. Region 300 is
  // listed by group 3 and named again in the playback, so the three lists agree.
  record.regionConfigs = {Region{3, 12, 100.5f, 200, 10, 20, 30, 40}, std::nullopt,
                          Region{300, 8, 5, 5, 0, 2047, 0, 9}};
  record.groupConfigs = {Group{1, "#ff0000", {3}}, std::nullopt, Group{3, "#00ff7f", {300}}};
  record.playback = {300};
  record.progress = 50;
  record.playTime = 70'000;
  return content::EncodePlayRecord(record);
}

}  // namespace

// Between them, the three have a date in each of its three forms.
std::vector<Bytes> Seeds() {
  const content::PictureData::Date date = content::PictureData::DateFromUnixSeconds(1'609'459'200);
  // The first record sets no date, the second has one of whole seconds, and the third lies a
  // single tick past it.
  return {FavouriteOnly(), HalfColoured(date), HalfColoured(date + content::PictureData::Ticks(1))};
}

void Read(ByteView input) {
  PicturePtr picture;
  if (!Accepts<content::DecodeError>([&] { picture = content::DecodePlayRecord(input); })) return;

  // Whatever was loaded can be saved, and loses nothing on the way.
  const Bytes saved = content::EncodePlayRecord(*picture->progressData);
  // Outside Accepts, so a DecodeError is a finding here: the encoder must not write what the
  // decoder refuses.
  const PicturePtr again = content::DecodePlayRecord(saved);
  // Compared are two encodings, not the input with the first, since an input may spell the same
  // record in another way.
  Check(content::EncodePlayRecord(*again->progressData) == saved);
}

}  // namespace tessaly::fuzz
