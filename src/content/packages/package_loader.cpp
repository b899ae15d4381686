/*
 * Carries a picture's package from the server to its folder. `Load` runs three steps in turn:
 * `Download` gets the archive into memory, `Unpack` extracts it on the pool, and `ReadMeta` parses
 * the meta file that came out. Each step needs the one before it, and a step that throws ends the
 * load. The static methods work on the folder alone: one checks for the images, the other removes
 * unpacked files.
 */
#include "content/packages/package_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/requests/http_request.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"
#include "frame/util/utils.h"
#include "platform/files/files.h"
#include "platform/formats/zip.h"
#include "platform/platform.h"

namespace tessaly::content {
namespace {

using Paths = PictureResourcePathHelper;

constexpr int kPriority = 5;
constexpr int kRetryTimes = 3;
constexpr int kTimeOutSeconds = 15;

// 3 MB in 2500 ms is reported as 2 s and 1.5 MB/s; the same in 500 ms as 0 s and 6 MB/s.
void ReportDownload(std::size_t bytes, int milliseconds) {
  const float megabytes = static_cast<float>(bytes) / 1024 / 1024;
  // At least 1 ms, or a download timed at 0 ms would divide by zero.
  const float seconds = static_cast<float>(std::max(milliseconds, 1)) / 1000;
  const float wholeSeconds = std::floor(seconds);
  // Below a second, the speed goes by the exact time so that it stays finite.
  const float divisor = wholeSeconds > 0 ? wholeSeconds : seconds;
  Fire(PictureResourceDownlodaded{.downloadedSize = megabytes,
                                  .downloadTime = wholeSeconds,
                                  .downloadSpeed = megabytes / divisor});
}

/// What a picture reads from its folder that comes out of its package.
std::array<std::string, 4> PackageFiles(const std::string& id) {
  return {Paths::Json(id), Paths::Stencil(id), Paths::Outline(id), Paths::Colored(id)};
}

Task<> Unpack(PicturePtr picture, Bytes archive) {
  Log::Info("Process resource package...");
  const Stopwatch stopwatch;
  const std::string folder = Paths::ParentFolder(picture->id, true);
  Log::Info("{}", folder);

  Log::Info("Inflate package...");
  try {
    // The job gets copies of the id and the folder and takes over the archive, so it reads nothing
    // of the picture on the pool thread.
    co_await RunOnPool([archive = std::move(archive), folder, id = picture->id] {
      const std::string& sZipKeySuffix = platform::CurrentSettings().packageSalt;
      // What the picture reads from its folder must not come out of the package as a folder.
      std::vector<platform::Path> files;
      for (const std::string& path : PackageFiles(id)) {
        files.push_back(platform::Path(path).filename());
      }
      // The package takes the place of all that the folder held but the player's work.
      const platform::Path kept[] = {platform::Path(Paths::Thumbnail(id)).filename(),
                                     platform::Path(Paths::Wallpaper(id)).filename()};
      platform::ExtractZip(archive, folder, Utils::ToMD5String(id + sZipKeySuffix), files, kept);
    });
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Log::Info("Corrupted resource package !");
    const auto* refused = dynamic_cast<const platform::FileError*>(&error);
    throw ZipFileException(refused && refused->diskFull() ? UnpackFailure::DiskFull
                                                          : UnpackFailure::Damaged);
  }
  picture->Time_UnZip = stopwatch.elapsedMilliseconds();
}

// Any failure to read or parse, from a missing file to a bad region, leaves as one
// `PictureMetaException`; the cause is only in the log.
Task<PictureMeta> ReadMeta(PicturePtr picture) {
  Log::Info("Parse meta file...");
  const Stopwatch stopwatch;
  PictureMeta meta;
  try {
    meta = co_await RunOnPool([path = Paths::Json(picture->id)] {
      const std::optional<Bytes> json = FileService::ReadAllBytes(path);
      if (!json) throw DecodeError("The package has no meta file");
      return MetaFileParser::ParseMeta(MetaFileParser::ParseJsonBytes(*json));
    });
  } catch (const std::exception& error) {
    constexpr std::string_view kRule = "========================";
    Log::Write(LogLevel::Info, kRule);
    Log::Exception(error, LogLevel::Info);
    Log::Write(LogLevel::Info, kRule);
    Log::Info("Failed to parse meta file !");
    throw PictureMetaException();
  }
  picture->Time_parse = stopwatch.elapsedMilliseconds();
  Fire(PictureMetaParsed{.time = picture->Time_parse / 1000, .id = picture->id});
  co_return meta;
}

}  // namespace

Task<PictureMeta> PackageLoader::Load(PicturePtr picture) {
  // The archive is complete in memory before `Unpack` starts, so a failed download leaves the
  // folder as it was.
  co_await Unpack(picture, co_await Download(picture));
  co_return co_await ReadMeta(picture);
}

std::shared_ptr<const HttpRequest> PackageLoader::runningDownload() const {
  using enum HttpRequest::State;
  // The weak reference does not keep a request alive. One that has ended but still exists is told
  // apart by its state.
  const auto request = _download.lock();
  return request && (request->state() == Pending || request->state() == Running) ? request
                                                                                 : nullptr;
}

// The meta file is not looked for. The coloured image counts only for a coloured picture, and a
// path that cannot be examined counts as missing.
bool PackageLoader::IsUnpacked(const PictureData& picture) {
  const auto exists = [](const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
  };
  return exists(Paths::Stencil(picture.id)) && exists(Paths::Outline(picture.id)) &&
         (!picture.isColored() || exists(Paths::Colored(picture.id)));
}

void PackageLoader::DiscardUnpacked(const PictureData& picture) {
  // Without this address nothing could be fetched again, so the files stay.
  if (!picture.hasV2Url()) return;
  Log::Warning("Discarding the unpacked images of {}", picture.id);
  // The next package replaces all the rest. Even a folder that an older version let a package
  // leave where one of these belongs goes, and no link is followed.
  for (const std::string& path : PackageFiles(picture.id)) {
    std::error_code ignored;
    // With an error code, a failed removal does not throw, and the loop goes on to the next path.
    std::filesystem::remove_all(path, ignored);
  }
}

Task<Bytes> PackageLoader::Download(PicturePtr picture) {
  Log::Info("Fecth picture resource package...");
  const Stopwatch stopwatch;
  const auto request =
      Framework::Service<AsyncRequestManager>().BuildRequest<HttpRequest>(kPriority);
  // Also runs when the request fails and the code below throws.
  const ScopeGuard release([&request] { request->Dispose(); });
  request->retryTimes = kRetryTimes;
  request->timeOutSeconds = kTimeOutSeconds;
  request->SetUrl(RemoteUrl(picture->zipAddress_v2.value_or("")));
  // Set before the run, so that `runningDownload` sees the request while it still waits.
  _download = request;

  co_await request->Run();
  // Stored before the check, so a failed download is timed too.
  picture->Time_Download = stopwatch.elapsedMilliseconds();
  if (!request->succeeded()) {
    Log::Info("Failed to fetch resource package from: [{}]", request->url);
    throw NetworkException();
  }
  ReportDownload(request->data()->size(), picture->Time_Download);
  // The bytes are taken before the guard disposes of the request.
  co_return *request->data();
}

}  // namespace tessaly::content
