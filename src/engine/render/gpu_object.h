#pragma once

#include <memory>

namespace tessaly::inline engine {

class GpuReleaseQueue;

/// Owns one object of the graphics driver. It may be destroyed on any thread, and after the window
/// has closed: the object is only queued here, and deleted by the main thread if the run goes on.
class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray };

  explicit GpuObject(Kind kind);
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject();

  unsigned id() const { return _id; }

 private:
  std::shared_ptr<GpuReleaseQueue> _releaseQueue;
  Kind _kind;
  unsigned _id = 0;
};

}  // namespace tessaly::inline engine
