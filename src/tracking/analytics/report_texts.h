#pragma once

// How reports word the game's enumerations and the facts of the device.

#include <optional>
#include <string>
#include <string_view>

#include "frame/enums.h"
#include "frame/events/payloads.h"

namespace tessaly::tracking {

/// For a parameter that goes without a value when there is nothing to say.
std::optional<std::string> UnlessEmpty(std::string_view text);

/// "8GB".
std::string MemoryText();
/// "750 x 1334 @ 60Hz".
std::string ResolutionText();
int NetworkCode();

/// The enumerator's name, or its number if it has none.
std::string ViewName(ViewType view);
/// As `Utils::GetLocationString`, but nothing for a view that is no main page.
std::optional<std::string> GetLocationString(ViewType view);
std::string GetLocationStringForPurchaseViewShow(ViewType view);
std::string GetBannerLinkTypeString(BannerLinkType link);
std::optional<std::string> GetGalleryTabString(GalleryTab tab);

/// It opens without a video or a privilege.
bool IsFree(const content::PictureData& picture);
/// AppsFlyer's word for that.
const char* LockText(const content::PictureData& picture);

}  // namespace tessaly::tracking
