#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/pictures/picture_play_record.h"
#include "content/pictures/render_specification.h"
#include "content/pictures/url.h"
#include "engine/core/time.h"
#include "frame/enums.h"
#include "frame/events/payloads.h"
#include "frame/model/state_change_notifier.h"

namespace tessaly::content {

enum class PictureUnlockType { None = 1, Video = 2, VIP = 4 };

/// One picture of the catalogue. The player model keeps one instance for each id and hands that to
/// every list, card and screen, so they all see the same play record. Once shared it belongs to the
/// main thread.
///
/// A text that is absent is not the same as an empty one: play records store the difference.
class PictureData : public IStateChangeNotifier {
 public:
  /// Dates count in ticks of 100 nanoseconds, as play records store them, so that a date which
  /// another writer stored comes back unchanged when the record is written again.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  using Date = std::chrono::sys_time<Ticks>;

  /// 1 January of the year 1, and the last tick of the year 9999: the range of the dates that a
  /// picture can have.
  static constexpr Date kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
  static constexpr Date kLastDate =
      std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - Ticks(1);

  /// Throws `DecodeError` outside the years 1 to 9999.
  static UtcTime DateFromUnixSeconds(std::int64_t seconds);

  PictureData() = default;
  explicit PictureData(std::string id) : id(std::move(id)) {}

  /// Takes over what the catalogue says of the other picture, except its `id`, `tag` and `test`.
  void Copy(const PictureData& source);

  void AddValueChangedListener(const Owner& owner,
                               std::function<void(IStateChangeNotifier&)> listener) {
    stateChangeListeners.Connect(owner, std::move(listener));
  }
  void RemoveValueChangedListener(const Owner& owner) { stateChangeListeners.Disconnect(owner); }

  /// Null while `sizeType` is absent. Built once: a later `sizeType` does not change it.
  const RenderSpecification* imageRenderSpecific() const;

  /// Nothing has been coloured.
  bool untouched() const { return untouched_forLoading() || progressData->playback.empty(); }
  /// It has never been opened.
  bool untouched_forLoading() const { return !progressData || progressData->progress < 0; }
  bool hasV2Url() const { return zipAddress_v2 && !zipAddress_v2->empty(); }
  bool localZipisV2() const { return localZipVersion == 2; }
  bool isWallpaper() const { return sizeType == "wallpaper"; }
  /// Its package holds a coloured reference image.
  bool isColored() const { return imageType == "colored"; }

  /// The square part of the canvas that a card shows, in texture coordinates.
  Vec2 minUV() const;
  Vec2 maxUV() const;

  /// Chooses what cards show: the player's saved work if there is any, else the server's thumbnail.
  /// The choice stands until a refresh is forced.
  void ValidateThumbnail(bool forceRefresh);
  /// The last choice, and the part of that image to show. Absent before the first.
  const std::optional<Url>& thumbnailUrl() const { return _thumbnailUrl; }
  Vec2 thumbnailMinUV() const { return _minUV; }
  Vec2 thumbnailMaxUV() const { return _maxUV; }

  std::string id;
  std::optional<std::string> sizeType;  ///< "normal" or "wallpaper".
  std::optional<std::string> imageType;
  Date onlineDate = kZeroDate;
  PictureSuperscriptType superscriptType = PictureSuperscriptType::None;
  PictureUnlockType unlockType{};
  std::optional<std::string> zipAddress;  ///< Of the older package format; never downloaded.
  std::optional<std::string> thumbnailImageAddress;
  std::optional<std::string> tag;
  float thumbnailClipPos = 0.5f;  ///< The middle of a wallpaper's square, from the top (0) down.
  bool isIP = false;
  std::optional<std::string> zipAddress_v2 = "";
  int localZipVersion = 1;

  // Play records do not store what follows.
  std::optional<std::string> categories;
  std::optional<std::string> test;
  /// Null until the picture is first saved or made a favourite. One that is finished while its
  /// saves fail keeps its record here all the same, in memory only.
  PlayRecordPtr progressData;

  /// Milliseconds that each step of preparing the last package took.
  int Time_Download = 0;
  int Time_UnZip = 0;
  int Time_parse = 0;

 private:
  mutable std::optional<RenderSpecification> _imageRenderSpecific;
  std::optional<Url> _thumbnailUrl;
  Vec2 _minUV;
  Vec2 _maxUV;
};

using Pictures = std::vector<PicturePtr>;

}  // namespace tessaly::content
