// The only file that uses Poppler, which is licensed under the GPL.

#include "platform/codecs/pdf_page.h"

#include <algorithm>
#include <mutex>

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include "engine/core/log.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::platform {
namespace {

constexpr double kPointsPerInch = 72;
constexpr poppler::argb kWhite = 0xffffffff;
constexpr poppler::argb kBlack = 0xff000000;

/// Poppler sets up state for the whole process as it goes, not all of it under locks of its own.
std::unique_lock<std::mutex> LockPoppler() {
  static std::mutex mutex;
  return std::unique_lock(mutex);
}

void LogComplaint(const std::string& message, void*) { Log::Info("PDF: {}", message); }

/// Poppler only renders onto opaque paper. How far a pixel differs between white and black paper is
/// how much of the paper shows, and on black it is its own colour times its alpha.
void LiftOffPaper(const std::uint8_t* onWhite, const std::uint8_t* onBlack, std::uint8_t* pixel) {
  // Half-opaque red reads (255, 127, 127) on white and (128, 0, 0) on black. Green differs by 127,
  // so alpha is 128, and red comes back as (128 * 255 + 64) / 128 = 255. One channel is enough,
  // since the paper shows equally through all three. The max keeps alpha within 255 should black
  // paper give the brighter value.
  const int alpha = 255 - std::max(onWhite[1] - onBlack[1], 0);
  // Bare paper leaves the pixel as the new bitmap had it, and the division below never sees zero.
  if (alpha == 0) return;
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = std::min((onBlack[channel] * 255 + alpha / 2) / alpha, 255);
  }
  pixel[3] = alpha;
}

const std::uint8_t* Row(const poppler::image& image, int y) {
  // Rows may be padded, so the step is the image's own stride and not three times its width.
  return reinterpret_cast<const std::uint8_t*>(image.const_data()) +
         std::ptrdiff_t{y} * image.bytes_per_row();
}

}  // namespace

struct PdfPage::Document {
  Document(Bytes content, Int2 size) : bytes(std::move(content)) {
    poppler::set_debug_error_function(LogComplaint, nullptr);
    // Bytes without the PDF signature never reach Poppler. They end in the same error as a locked
    // or empty document.
    if (DetectImageFormat(bytes) == ImageFormat::Pdf) {
      document.reset(poppler::document::load_from_raw_data(
          reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    }
    if (document && !document->is_locked() && document->pages() > 0) {
      page.reset(document->create_page(0));
    }
    if (!page) throw FormatError("Not a PDF document with a page that can be read");

    glm::dvec2 points(page->page_rect().width(), page->page_rect().height());
    // Written as a negated test so that a NaN side is refused as well.
    if (!(points.x >= 1 && points.y >= 1)) throw FormatError("The PDF document's page has no size");
    // The rectangle describes the unturned page, so a quarter turn swaps its sides. An upright
    // page of 612 x 792 points at 1224 x 792 pixels then gets 144 dots per inch across and 72
    // down.
    const auto turn = page->orientation();
    if (turn == poppler::page::landscape || turn == poppler::page::seascape) {
      std::swap(points.x, points.y);
    }
    dotsPerInch = glm::dvec2(size) / points * kPointsPerInch;
  }

  poppler::image RenderOn(poppler::argb paper, Int2 topLeft, Int2 size) const {
    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing |
                              poppler::page_renderer::text_antialiasing);
    renderer.set_image_format(poppler::image::format_rgb24);
    renderer.set_paper_color(paper);
    // The mutex is not recursive, and the `PdfPage` constructor holds it while it builds a
    // `Document`. The constructor of `Document` must therefore not render.
    const auto lock = LockPoppler();
    poppler::image image = renderer.render_page(page.get(), dotsPerInch.x, dotsPerInch.y, topLeft.x,
                                                topLeft.y, size.x, size.y);
    if (!image.is_valid() || image.width() < size.x || image.height() < size.y) {
      throw FormatError("The PDF document's page cannot be rendered");
    }
    return image;
  }

  // Poppler reads these bytes in place. Members are destroyed in reverse order, so the page goes
  // first, then the document, then the bytes: keep this order.
  Bytes bytes;
  std::unique_ptr<poppler::document> document;
  std::unique_ptr<poppler::page> page;
  glm::dvec2 dotsPerInch;
};

PdfPage::PdfPage(Bytes document, Int2 size) : _size(size) {
  CheckImageSize(size.x, size.y);
  const auto lock = LockPoppler();
  _document = std::make_unique<Document>(std::move(document), size);
}

PdfPage::~PdfPage() = default;

Bitmap PdfPage::Render(Int2 topLeft, Int2 size) const {
  CheckImageSize(size.x, size.y);
  Bitmap piece(size.x, size.y);
  // Clips the piece to the page. On a page 500 wide, a left edge of -10 and a width of 100 give
  // page columns 0 up to 90, and a margin of 10 shifts them right within the piece.
  const Int2 from(std::max(topLeft.x, 0), std::max(topLeft.y, 0));
  const Int2 to(std::min(topLeft.x + size.x, _size.x), std::min(topLeft.y + size.y, _size.y));
  const Int2 onPage = to - from;
  if (onPage.x <= 0 || onPage.y <= 0) return piece;

  const poppler::image onWhite = _document->RenderOn(kWhite, from, onPage);
  const poppler::image onBlack = _document->RenderOn(kBlack, from, onPage);
  const Int2 margin = from - topLeft;
  for (int y = 0; y < onPage.y; ++y) {
    const std::uint8_t* white = Row(onWhite, y);
    const std::uint8_t* black = Row(onBlack, y);
    for (int x = 0; x < onPage.x; ++x, white += 3, black += 3) {
      LiftOffPaper(white, black, piece.At(margin.x + x, margin.y + y));
    }
  }
  return piece;
}

}  // namespace tessaly::platform
