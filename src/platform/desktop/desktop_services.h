#pragma once

#include <string>

#include "engine/async/task.h"
#include "platform/files/files.h"

// What a phone offers its applications, by the desktop's means. Main thread only. Answers come on a
// later frame, and a failure is an answer and a line in the log, never an error.

namespace tessaly::platform {

/// A desktop never needs to ask first; it denies when the picture could not be written.
enum class GalleryPermission { Denied, Granted, ShouldAsk };

/// Copies a PNG file into the album's folder among the user's pictures, as "name.png" or else
/// "name (2).png" and so on: nothing there is ever replaced.
Task<GalleryPermission> SaveImageToGallery(Path image, std::string album, std::string name);

/// Clears the album's folder, on the pool, of what a save that was killed left there (its draft,
/// and where the file system has neither links nor rename flags, its claim and the empty file that
/// held the name: see `WriteNewFile`), as taking the data folder clears that. For the start: FAT
/// and exFAT show such files to Windows and Android, and they would otherwise stay until the next
/// save. Never fails.
Task<> SweepAlbum(std::string album);

struct ShareContent {
  Path file;
  std::string title;
  std::string text;
};

enum class ShareResult { Shared, NotShared };

/// Hands a copy of the file, named after the title, to the desktop's default application.
Task<ShareResult> Share(ShareContent content);

/// Opens an http or https address in the system's browser, and refuses any other.
void OpenBrowser(const std::string& url);

/// There is no store here, so the intent ("market://details?id=...") is only logged.
void OpenStorePage(const std::string& intent);

}  // namespace tessaly::platform
