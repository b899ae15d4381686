#include "sample/routes.h"

#include <charconv>

#include "engine/core/log.h"
#include "sample/art/banners.h"
#include "sample/packages/encoding.h"
#include "sample/packages/package.h"

namespace tessaly::sample {
namespace {

constexpr std::size_t kDefaultPageSize = 60;
constexpr int kBannerWidth = 1100;

Answer NotFound() { return {.status = 404, .body = R"({"error":"not found"})"}; }

std::string Text(const Request& request, const std::string& name) {
  const auto found = request.query.find(name);
  return found == request.query.end() ? "" : found->second;
}

std::size_t Number(const Request& request, const std::string& name, std::size_t fallback) {
  const std::string text = Text(request, name);
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

Answer Post(const Request& request) {
  if (request.path == "/api/appsflyer/stat/log")
    return {.body = R"({"c":0,"d":"{\"id\":\"local-player\"}"})"};
  if (request.path == "/api/deeplink/query") return {.body = R"({"data":""})"};
  return NotFound();
}

std::string MakeBanner(const Banner& banner) {
  const Drawing drawing = banner.Draw();
  const int height = int(std::lround(kBannerWidth * drawing.height / Drawing::kWidth));
  return EncodePng(Render(drawing, kBannerWidth, height, {.shaded = true, .ink = 0x5A3558}));
}

}  // namespace

Answer Routes::Respond(const Request& request) const {
  try {
    return request.method == "POST" ? Post(request) : Get(request);
  } catch (const std::exception& error) {
    Log::Exception(error);
    return {.status = 500};
  }
}

Answer Routes::Get(const Request& request) const {
  const std::string path = request.path.substr(0, request.path.find_last_not_of('/') + 1);
  const Catalogue::Page page{Number(request, "offset", 0),
                             Number(request, "limit", kDefaultPageSize)};
  if (path == "/client/init_data") return {.body = _catalogue.Launch()};
  if (path == "/client/category_paints")
    return {.body = _catalogue.Category(Number(request, "category_id", 0), page)};
  if (path == "/client/daily_paints") return {.body = _catalogue.Daily(_today(), page)};
  if (path == "/client/one_paint")
    return {.body = _catalogue.LookUp({Text(request, "id1"), Text(request, "id2")})};
  return GetFile(path);
}

// A path reaches the disk only when it equals one built from a known name.
Answer Routes::GetFile(const std::string& path) const {
  const auto file = [&](const char* type, const std::function<std::string()>& make) {
    return Answer{.contentType = type, .body = _folder.Cached(path.substr(1), make)};
  };
  for (const Banner& banner : Banners()) {
    if (path == fmt::format("/banners/{}.png", banner.name))
      return file("image/png", [&] { return MakeBanner(banner); });
  }

  const std::string id = std::filesystem::path(path).stem();
  const std::optional<Picture> picture = Picture::Find(id);
  if (!picture) return NotFound();
  if (path == fmt::format("/thumbnails/{}.png", id))
    return file("image/png", [&] { return MakeThumbnail(*picture); });
  for (const auto version : {PackageVersion::PdfOutline, PackageVersion::WebPOutline}) {
    if (path == fmt::format("/packages/v{}/{}.zip", int(version), id)) {
      return file("application/zip",
                  [&] { return MakePackage(*picture, version, _folder.salt()); });
    }
  }
  return NotFound();
}

}  // namespace tessaly::sample
