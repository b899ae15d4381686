/*
 * Passes an image address to the loader for its kind and hands back the result. PNG goes through
 * the request queue, WebP and PDF through `JavaUtil`. PDF loads also pass a gate, a plain flag on
 * the service that is held across suspensions, so the service must outlive them and be called from
 * one thread.
 */
#include "images/loading/resource_service.h"

#include "content/requests/http_request.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "engine/render/render_texture.h"
#include "frame/exceptions.h"
#include "frame/framework.h"
#include "images/loading/java_util.h"

namespace tessaly::images {
namespace {

constexpr int kPriority = 5;
constexpr int kTimeOutSeconds = 15;
constexpr float kPdfPollSeconds = 0.016f;

ResourceLoadException LoadFailure(const content::Url& url, const std::string& descriptor) {
  return {url.address(), descriptor, ClassName(typeid(Texture))};
}

}  // namespace

Task<TexturePtr> ResourceService::RawLoad(content::Url url, PNG descriptor) {
  auto& requests = Framework::Service<content::AsyncRequestManager>();
  const auto request = requests.BuildRequest<content::HttpRequestTexture>(kPriority);
  request->createNonReadableTexture = descriptor.nonReadable;
  if (descriptor.createMipChain) request->mipCount = TextureOptions::kAllMips;
  request->timeOutSeconds = kTimeOutSeconds;
  request->SetUrl(url);
  co_await request->Run();

  // Disposes of the request on success and on a missing texture alike. The texture is held by its
  // own pointer before that happens.
  const ScopeGuard release([&request] { request->Dispose(); });
  TexturePtr texture = request->texture();
  if (!texture) throw LoadFailure(url, "PNG");
  co_return texture;
}

Task<TexturePtr> ResourceService::RawLoad(content::Url url, WEBP descriptor) {
  // The task is passed on as it is, so a failure arrives as std::runtime_error and not as
  // `ResourceLoadException`.
  return JavaUtil::LoadWebP(url.address(), descriptor.width, descriptor.height,
                            descriptor.useHalfPrecision, descriptor.mipCount);
}

Task<TexturePtr> ResourceService::RawLoad(content::Url url, PDF descriptor) {
  while (_pdfLoading) co_await Delay(kPdfPollSeconds);
  // Nothing suspends between the last check and this line, so no other load can slip in. If two
  // waiters wake together, the first sets the flag and the second finds it set and goes on
  // polling.
  _pdfLoading = true;
  const ScopeGuard openGate([this] { _pdfLoading = false; });

  try {
    co_return co_await JavaUtil::LoadPDF(url.address(), descriptor.width, descriptor.height,
                                         descriptor.mipCount);
  } catch (const std::exception& error) {
    Log::Exception(error);
    throw LoadFailure(url, "PDF");
  }
}

Task<Bitmap> ResourceService::RawLoadData(content::Url url, WEBP descriptor) {
  // The decoder brings the pixels' memory. Clearing that much here would cost several frames.
  const auto buffer = std::make_shared<Bitmap>();
  // Until the fill is over, the bitmap has its sides but no pixels to match them. The job shares
  // ownership of it.
  buffer->width = descriptor.width;
  buffer->height = descriptor.height;
  co_await JavaUtil::FillWebPData(buffer, url.address());
  co_return std::move(*buffer);
}

TexturePtr ResourceService::ResizeTexture(const TexturePtr& texture, int width, int height) const {
  const auto result = RenderTexture::Create(width, height, {.format = TextureFormat::R8});
  Material resize("resize_ink", BlendMode::Replace);
  resize.SetVector("_PixelSize", 1.0f / result->size());
  // A one-channel source already holds ink, so the shader is told to take its value as it is.
  resize.SetFloat("_IsInk", texture->options().format == TextureFormat::R8 ? 1 : 0);
  result->Draw(texture, result->bounds(), resize);
  return result;
}

}  // namespace tessaly::images
