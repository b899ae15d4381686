/*
 * Saves pictures, shares files and opens addresses through the file system and the platform's
 * launcher. The file work runs on the pool, and the coroutines turn a `FileError` from it into a
 * warning and, where there is an answer, a refusal; other exceptions go on to whoever awaits the
 * task. Saving and sweeping both find their folder through `AlbumFolder`, so they agree on where
 * an album lies.
 */
#include "platform/desktop/desktop_services.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/desktop/launcher.h"
#include "platform/files/user_folders.h"
#include "platform/net/web_address.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

/// Names come from the server, and must neither lead out of their folder nor hide in it.
std::string AsFileName(std::string name) {
  // As unsigned, the bytes of a UTF-8 letter are 0x80 or more and stay. As signed chars they would
  // be negative, count as less than a space and be replaced.
  std::ranges::replace_if(name, [](unsigned char c) { return c == '/' || c < ' '; }, '_');
  // Runs after the slashes are gone: "../a" is ".._a" by now and becomes "_.._a", and an empty
  // name becomes "_".
  if (name.empty() || name.starts_with('.')) name.insert(0, "_");
  return name;
}

/// Throws `FileError` if the user has no home.
Path AlbumFolder(const std::string& album) {
  const Path& configured = CurrentSettings().picturesDir;
  return (configured.empty() ? UserPicturesFolder() : configured) / AsFileName(album);
}

// `name` must already have been through `AsFileName`; the album's name goes through it in
// `AlbumFolder`.
void CopyIntoAlbum(const Path& image, const std::string& album, const std::string& name) {
  const Bytes content = ReadExistingFile(image);
  const Path folder = AlbumFolder(album);
  CreateFolder(folder);
  SweepDrafts(folder);

  Path file = folder / (name + ".png");
  // Writing is itself the test of whether a name is free, so no other program can take it between
  // a check and the write. "cat.png" is tried first, then "cat (2).png", then "cat (3).png".
  for (int copy = 2; !WriteNewFile(file, content); ++copy) {
    file = folder / fmt::format("{} ({}).png", name, copy);
  }
  Log::Info("Saved to the gallery: {}", file.string());
}

/// The other program reads at its leisure, when the game may have reused the original's name.
Path CopyForSharing(const ShareContent& content) {
  const Path folder = Platform::Get().dataFolder() / "Cache" / ".shared";
  Path copy = folder / (AsFileName(content.title) + content.file.extension().string());
  CreateFolder(folder);
  WriteFileAtomically(copy, ReadExistingFile(content.file));
  return copy;
}

}  // namespace

Task<GalleryPermission> SaveImageToGallery(Path image, std::string album, std::string name) {
  try {
    co_await RunOnPool([=] { CopyIntoAlbum(image, album, AsFileName(name)); });
    co_return GalleryPermission::Granted;
  } catch (const FileError& error) {
    Log::Warning("Not saved to the gallery. {}", error.what());
    co_return GalleryPermission::Denied;
  }
}

Task<> SweepAlbum(std::string album) {
  try {
    // A folder that is not there yet has nothing in it.
    co_await RunOnPool([album = std::move(album)] { SweepDrafts(AlbumFolder(album)); });
  } catch (const FileError& error) {
    Log::Warning("The album is not cleared. {}", error.what());
  }
}

Task<ShareResult> Share(ShareContent content) {
  try {
    // The step gets its own copy of `content`, which is still needed for the log after the wait.
    const Path copy = co_await RunOnPool([content] { return CopyForSharing(content); });
    Log::Info("Sharing \"{}\": {}", content.title, content.text);
    if (co_await Platform::Get().launcher().Open(copy)) co_return ShareResult::Shared;
  } catch (const FileError& error) {
    Log::Warning("Not shared. {}", error.what());
  }
  co_return ShareResult::NotShared;
}

void OpenBrowser(const std::string& url) {
  if (const auto address = WebAddress::Parse(url)) {
    // Nobody waits for the answer; `DesktopLauncher` logs a refusal itself.
    Platform::Get().launcher().Open(address->text).Detach();
  } else {
    Log::Warning("Not opened, because it is no http or https address: {}", url);
  }
}

void OpenStorePage(const std::string& intent) { Log::Info("Store page: {}", intent); }

}  // namespace tessaly::platform
