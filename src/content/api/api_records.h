#pragma once

// The JSON that the content server speaks, one record for each kind of object. Every field is
// named as its key, and keys are written in the order of the fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/storage/decode_error.h"

namespace tessaly::content {

using JsonText = std::optional<std::string>;
/// The array may be null, and so may each of its elements.
template <class T>
using JsonArray = std::optional<std::vector<std::optional<T>>>;

struct BannerElementType {
  int id = 0;
  JsonText link_name;
  int type = 0;
  JsonText url, image, language_image;
};

struct CategroyElementType {
  int id = 0;
  JsonText category_uid, category_name, language_category_name;
};

struct LaunchAnswer {
  JsonArray<BannerElementType> banner;
  JsonArray<CategroyElementType> category;
};

struct PictureElementType {
  JsonText paint_id, size, color;
  std::int64_t online_date = 0;  ///< Unix seconds.
  int corner_marker = 0;
  int unlock_type = 0;
  JsonText i512_url, category_names, zip_file_v2;
};

struct LevelListAnswer {
  JsonArray<PictureElementType> data;
};

/// "detail.json" of a picture's package.
struct MetaFile {
  JsonText size, axis, indices, regions;
};

struct HighlightElementType {
  JsonText name;
  int style = 0;
  JsonText color, backround;
  int size = 0;
  int scale = 0;
};

/// The highlight patterns that ship with the game.
struct LocalHighlightData {
  JsonArray<HighlightElementType> highlight;
};

// The server knows the following, but no endpoint that the game calls sends them.

struct ExplainRadio {
  JsonText data;
  int type = 0;
};

struct PropsRadio {
  int configid = 0;
  JsonText imge_term, props_type;
  int term_count = 0;
  int props_count = 0;
  int term_scope = 0;
};

struct CollectionElementType {
  JsonText special_id, name, description, thumbnail, background_image;
  JsonText language_name, language_description, language_thumbnail, center, language;
  int sort = 0;
  int status = 0;
  JsonArray<ExplainRadio> explain_radio;
  JsonArray<PropsRadio> props_radio;
};

struct NewChannelElementType {
  JsonArray<std::string> newlist;
};

struct AchiTaskElementData {
  int condition_int = 0;
  int reward_int = 0;
  JsonText reward_type;
};

struct AchievementElementType {
  JsonText type;
  JsonArray<AchiTaskElementData> task;
};

struct LevelRewardIamgeAddress {
  JsonText data;
};

/// Reads and writes any record above, and `RenderSpecification`. Any thread.
template <class Record>
struct JsonCodec {
  /// Absent for a JSON null. Unknown keys are skipped and missing ones keep their defaults.
  /// Malformed JSON, a value of the wrong kind and a number that does not fit throw `DecodeError`.
  static std::optional<Record> Decode(std::span<const std::uint8_t> json);
  static std::string Encode(const std::optional<Record>& record);
};

}  // namespace tessaly::content
