/*
 * Turns decoded answers into the game's records, with one small converter for each kind of
 * element. Null arrays and null elements go through `Required`, which throws and so fails the
 * whole answer, while absent texts become empty or stay absent. Only a picture with a refused id
 * is left out and counted instead.
 */
#include "content/api/answers.h"

#include <array>

#include <fmt/format.h>

#include "content/pictures/picture_resource_path_helper.h"
#include "engine/core/log.h"

namespace tessaly::content {
namespace {

// Gives a reference into the optional itself, so the answer must outlive its use.
template <class T>
const T& Required(const std::optional<T>& value, std::string_view what) {
  if (!value) throw DecodeError(fmt::format("The answer lacks {}", what));
  return *value;
}

// The code is the index. One outside the table, negative or too large, gives `None`, so an
// unfamiliar code does not fail the answer.
template <class T, std::size_t N>
T LookUp(const std::array<T, N>& table, int code) {
  return code >= 0 && code < std::ssize(table) ? table[code] : T::None;
}

Banner ToBanner(const BannerElementType& element) {
  Banner banner;
  banner.imageAddress = element.image.value_or("");
  banner.uri = element.url.value_or("");
  // Not checked against the named values: the number is kept as it came.
  banner.linkType = static_cast<Banner::LinkType>(element.type);
  banner.SetLanguageImageAddress(element.language_image.value_or(""));
  return banner;
}

Category ToCategory(const CategroyElementType& element) {
  Category category;
  category.id = std::to_string(element.id);
  category.uuid = element.category_uid.value_or("");
  category.name = element.category_name.value_or("");
  category.SetLanguageName(element.language_category_name.value_or(""));
  return category;
}

// `paint_id` must be present, since it is dereferenced without a test. A date out of range throws
// from here, and so fails the whole page.
PicturePtr ToPicture(const PictureElementType& element) {
  auto picture = std::make_shared<PictureData>(*element.paint_id);
  picture->sizeType = element.size;
  picture->imageType = element.color;
  picture->categories = element.category_names;
  picture->thumbnailImageAddress = element.i512_url;
  picture->zipAddress_v2 = element.zip_file_v2;
  picture->superscriptType = convertSuperscriptType(element.corner_marker);
  picture->unlockType = convertUnlockType(element.unlock_type);
  picture->onlineDate = PictureData::DateFromUnixSeconds(element.online_date);
  picture->test = "0";
  return picture;
}

}  // namespace

LaunchData ConvertLaunchAnswer(const LaunchAnswer& answer) {
  LaunchData data;
  for (const auto& element : Required(answer.banner, "its banners")) {
    data.banners.push_back(ToBanner(Required(element, "a banner")));
  }
  for (const auto& element : Required(answer.category, "its categories")) {
    data.categorys.push_back(ToCategory(Required(element, "a category")));
  }
  return data;
}

PicturePage ConverElements(const JsonArray<PictureElementType>& elements) {
  PicturePage page;
  for (const auto& element : Required(elements, "its pictures")) {
    const std::string id = Required(element, "a picture").paint_id.value_or("");
    if (IsValidPictureId(id)) {
      page.pictures.push_back(ToPicture(*element));
    } else {
      Log::Warning("Dropped a picture whose id cannot name a file: {:?}", id);
      // If one of 20 entries is refused, the page has 19 pictures, `dropped` is 1 and
      // `entryCount()` is still 20.
      ++page.dropped;
    }
  }
  return page;
}

PictureSuperscriptType convertSuperscriptType(int cornerMarker) {
  using enum PictureSuperscriptType;
  // The order is the server's numbering, so entries must keep their places: 5 gives `Hot`, while 4
  // and anything past 9 give `None`.
  return LookUp(std::array{New, Speical, Jigsaw, Animation, None, Hot, Helloween, Christmas,
                           Valentine, Wallpaper},
                cornerMarker);
}

PictureUnlockType convertUnlockType(int unlockType) {
  using enum PictureUnlockType;
  return LookUp(std::array{None, Video, VIP}, unlockType);
}

}  // namespace tessaly::content
