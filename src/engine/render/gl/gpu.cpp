#include "engine/render/gl/gpu.h"

#include <algorithm>
#include <string_view>

namespace tessaly::inline engine {
namespace {

bool DrawsInSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

}  // namespace

RenderStats RenderStats::Total() { return Gpu::Get().stats(); }

GlSection::GlSection() {
  if (_gpu._openSections++ == 0) _start = WorkTime::Now();
}

GlSection::~GlSection() {
  if (--_gpu._openSections > 0) return;
  _gpu._stats.inDriver = _gpu._stats.inDriver + (WorkTime::Now() - _start);
}

GpuObject::GpuObject(Kind kind) : _releaseQueue(Gpu::Get().releaseQueue()), _kind(kind) {
  const GlSection section;
  _releaseQueue->DeleteAll();
  if (kind == Kind::Texture) glGenTextures(1, &_id);
  if (kind == Kind::Buffer) glGenBuffers(1, &_id);
  if (kind == Kind::VertexArray) glGenVertexArrays(1, &_id);
}

GpuObject::~GpuObject() { _releaseQueue->Add(_kind, _id); }

void GpuReleaseQueue::Add(GpuObject::Kind kind, GLuint id) {
  const std::scoped_lock lock(_mutex);
  _objects.emplace_back(kind, id);
}

void GpuReleaseQueue::DeleteAll() {
  const std::scoped_lock lock(_mutex);
  for (const auto& [kind, id] : _objects) {
    _textureDeleted |= kind == GpuObject::Kind::Texture;
    if (kind == GpuObject::Kind::Texture) glDeleteTextures(1, &id);
    if (kind == GpuObject::Kind::Buffer) glDeleteBuffers(1, &id);
    if (kind == GpuObject::Kind::VertexArray) glDeleteVertexArrays(1, &id);
  }
  _objects.clear();
}

const Texture& Gpu::white() {
  if (!_white) {
    Bitmap pixel(1, 1);
    std::ranges::fill(pixel.pixels, 255);
    _white = Texture::Create(pixel);
  }
  return *_white;
}

void Gpu::BindTarget(const Texture* target, Int2 size) {
  const GlSection section;
  // Mesa's software driver opens one more queue for each pass that it has not finished, and a queue
  // keeps the textures of its last pass alive, deleted or not, until it is needed again.
  const bool samePass = std::exchange(_target, target) == target && target;
  if (!samePass && !_dryRun && DrawsInSoftware()) glFinish();
  if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
  // Also on the way to the window: a texture that stayed attached could not be freed.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         target ? target->id() : 0, 0);
  if (!target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  _releaseQueue->DeleteAll();
}

void Gpu::Clear(Color color) {
  if (_dryRun) return;
  const GlSection section;
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Gpu::ReadPixels(Int2 size) {
  Bitmap bitmap(size.x, size.y);
  {
    const GlSection section;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  bitmap.FlipRows();
  return bitmap;
}

}  // namespace tessaly::inline engine
