#pragma once

#include "images/atlas/thumbnail_texture_manager.h"
#include "images/cache/texture_manager.h"
#include "images/loading/resource_service.h"
#include "tests/content/support/content_test.h"

namespace tessaly::test {

/// A run with the content services and the image services registered. Images need a window:
/// call `OpenScreen`, and for thumbnails `CreateAtlas` after that.
class ImagesTest : public ContentTest {
 protected:
  ImagesTest() { StartImages(); }

  /// Ends the run and begins another on the same data folder, without a window.
  void RestartImages();
  /// The last step of that, for a test that has restarted the content services itself.
  static void StartImages();

  /// Creates the atlas for the thumbnail volume that is set by now, and announces it, as start-up
  /// does once the library is laid out.
  static void CreateAtlas(TexturePtr cardSheet = nullptr);

  static images::ResourceService& resources() {
    return Framework::Service<images::ResourceService>();
  }
  static images::TextureManager& textures() { return Framework::Service<images::TextureManager>(); }
  static images::ThumbnailTextureManager& thumbnails() {
    return Framework::Service<images::ThumbnailTextureManager>();
  }
  static images::DynamicAtlas& atlas();
};

}  // namespace tessaly::test
