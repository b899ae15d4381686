#include "tests/browse/support/browse_test.h"

#include "shell/theme/art.h"

namespace tessaly::test {

BrowseTest::BrowseTest() {
  // The library sizes the atlas; screens that are tested without it need room too.
  Framework::SetThumbnailRenderSpecifics(/*coverage=*/0.44f, /*volume=*/14);
  LoadLaunchData();
  Await(AddModel<browse::LibraryViewModel>().BuildLoadTask()());
}

void BrowseTest::CreateCardAtlas() { CreateAtlas(theme::GetSheet(theme::kCardSheet).texture()); }

std::vector<int> BrowseTest::PresentedIndexes() const {
  std::vector<int> indexes;
  for (const PictureInteraction& report : events.All<PictureInteraction>()) {
    if (report.interactionType == PictureInteraction::InteractionType::Present) {
      indexes.push_back(report.index);
    }
  }
  return indexes;
}

}  // namespace tessaly::test
