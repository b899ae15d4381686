#pragma once

#include <memory>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace tessaly::platform {

/// The first page of a PDF document, stretched to a size in pixels and rendered piece by piece.
/// Bare paper is clear. Any thread, but one at a time. Throws `FormatError`.
class PdfPage {
 public:
  PdfPage(Bytes document, Int2 size);
  ~PdfPage();

  /// `topLeft` counts from the page's top left corner. What lies off the page is clear.
  Bitmap Render(Int2 topLeft, Int2 size) const;

 private:
  struct Document;

  std::unique_ptr<Document> _document;
  Int2 _size;
};

}  // namespace tessaly::platform
