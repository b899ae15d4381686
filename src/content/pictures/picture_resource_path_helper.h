#pragma once

#include <string>
#include <string_view>

namespace tessaly::content {

/// Whether a picture may have this id. Ids come from the server and name files, so an id must be
/// one plain file name, and none that the game uses for itself in the save or the cache folder.
bool IsValidPictureId(std::string_view id);
/// Gives the id back, or throws std::invalid_argument if it is not valid.
std::string_view CheckedPictureId(std::string_view id);

/// Where a picture's files are, in its own folder of the cache: those that come out of its package,
/// and the thumbnail and wallpaper that are saved from the player's work.
///
/// An id that is not valid throws std::invalid_argument.
struct PictureResourcePathHelper {
  static std::string Root();
  static std::string ParentFolder(std::string_view id, bool endWithSlash);

  static std::string Json(std::string_view id);
  static std::string Stencil(std::string_view id);
  static std::string Outline(std::string_view id);
  static std::string Colored(std::string_view id);
  static std::string Thumbnail(std::string_view id);
  static std::string Wallpaper(std::string_view id);
};

}  // namespace tessaly::content
