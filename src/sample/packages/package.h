#pragma once

#include <string>
#include <string_view>

#include "sample/art/picture.h"

namespace tessaly::sample {

enum class PackageVersion { PdfOutline = 1, WebPOutline = 2 };

/// The picture's password-protected archive, as docs/server.md describes it.
std::string MakePackage(const Picture& picture, PackageVersion version, std::string_view salt);

/// A square PNG of the uncoloured picture; of a wallpaper, its middle.
std::string MakeThumbnail(const Picture& picture);

}  // namespace tessaly::sample
