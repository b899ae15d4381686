/*
 * Builds the paths of a picture's cached files and vets the ids they are made from. Each path
 * except the bare root goes through ParentFolder, which checks the id before it enters any text,
 * so an id that is not valid throws and yields no path. The id names the folder and, except for
 * the JSON, also starts the file name: "cat" gives cat/cat_region under the root.
 */
#include "content/pictures/picture_resource_path_helper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "frame/framework.h"
#include "frame/services/file_service.h"

namespace tessaly::content {
namespace {

/// Leaves room for the endings that a picture's files add.
constexpr std::size_t kLongestId = 200;

constexpr std::string_view kReservedNames[] = {
    "apicache",      "downloaded",     "temp_result.png", "playedPictureRegistry",
    "CompletedList", "InProgressList", "FavoriteList",
};

/// On a phone's shared storage, names that differ only in case are one file.
bool SameName(std::string_view a, std::string_view b) {
  // The letter is unsigned because std::tolower is undefined for negative values, which bytes
  // above 127 would be where char is signed.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Differing lengths count as unequal, so "Downloaded" matches a reserved name but "downloaded2"
  // does not.
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::string FileOf(std::string_view id, std::string_view ending) {
  return fmt::format("{}{}{}", PictureResourcePathHelper::ParentFolder(id, true), id, ending);
}

}  // namespace

// The length limit counts bytes, not characters, so an id in a non-Latin script reaches it sooner.
bool IsValidPictureId(std::string_view id) {
  const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
  const auto isThisId = [id](std::string_view name) { return SameName(name, id); };
  // A leading dot covers "." and "..", and the drafts of files that are being written.
  return !id.empty() && id.size() <= kLongestId && !id.starts_with('.') &&
         std::ranges::none_of(id, forbidden) && std::ranges::none_of(kReservedNames, isThisId);
}

std::string_view CheckedPictureId(std::string_view id) {
  // The debug format escapes control characters, so a rejected id with a line break still gives a
  // one-line message.
  if (!IsValidPictureId(id)) throw std::invalid_argument(fmt::format("{:?} is no picture id", id));
  return id;
}

std::string PictureResourcePathHelper::Root() {
  return Framework::Service<FileService>().cacheRoot();
}

std::string PictureResourcePathHelper::ParentFolder(std::string_view id, bool endWithSlash) {
  return fmt::format("{}/{}{}", Root(), CheckedPictureId(id), endWithSlash ? "/" : "");
}

std::string PictureResourcePathHelper::Json(std::string_view id) {
  return ParentFolder(id, true) + "detail.json";
}

std::string PictureResourcePathHelper::Stencil(std::string_view id) {
  return FileOf(id, "_region");
}

std::string PictureResourcePathHelper::Outline(std::string_view id) {
  return FileOf(id, "_origin");
}

std::string PictureResourcePathHelper::Colored(std::string_view id) {
  return FileOf(id, "_colored");
}

std::string PictureResourcePathHelper::Thumbnail(std::string_view id) {
  return FileOf(id, "_thumbnail");
}

std::string PictureResourcePathHelper::Wallpaper(std::string_view id) {
  return FileOf(id, "_wallpaper");
}

}  // namespace tessaly::content
