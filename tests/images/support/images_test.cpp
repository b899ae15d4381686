/*
 * Starts the image services on top of the content services and builds the atlas that thumbnails
 * are drawn into. The atlas is a named node under the root, looked up on each use, so it is found
 * again after a restart.
 */
#include "tests/images/support/images_test.h"

#include "frame/events/events.h"
#include "frame/events/global_event_service.h"
#include "images/loading/texture_prestore_service.h"

namespace tessaly::test {
namespace {

constexpr const char* kAtlasNode = "DynamicAtlas";

}  // namespace

void ImagesTest::RestartImages() {
  RestartContent();
  StartImages();
}

void ImagesTest::StartImages() {
  StartService<images::ResourceService>();
  StartService<images::ThumbnailTextureManager>(images::ThumbnailTextureManager::InitParam{
      .imageService = StartService<images::TextureManager>(),
      .dynamicAtlas = root().AddChild(kAtlasNode).Add<images::DynamicAtlas>(),
  });
  StartService<images::TexturePrestoreService>();
}

// The sheet has to be set before the texture is created, and the message goes out last, so its
// listeners find the atlas ready.
void ImagesTest::CreateAtlas(TexturePtr cardSheet) {
  atlas().SetSpriteSheet(std::move(cardSheet));
  atlas().CreateTexture();
  thumbnails().InitAtlas();
  Fire(UIAtlasTextureCreated{});
}

images::DynamicAtlas& ImagesTest::atlas() {
  return *root().Find(kAtlasNode)->Get<images::DynamicAtlas>();
}

}  // namespace tessaly::test
