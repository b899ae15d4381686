#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tessaly::test {

/// A document of one page, `width` by `height` points, that `drawing` paints: the page's content
/// stream, in points up and to the right from the bottom left corner.
inline std::string OnePagePdf(int width, int height, std::string_view drawing) {
  return fmt::format(
      "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
      "2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj\n"
      "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 {} {}]/Contents 4 0 R>> endobj\n"
      "4 0 obj <</Length {}>> stream\n{}\nendstream endobj\ntrailer <</Root 1 0 R/Size 5>>\n",
      width, height, drawing.size(), drawing);
}

}  // namespace tessaly::test
