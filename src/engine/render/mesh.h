#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>

#include "engine/render/gpu_object.h"

namespace tessaly::inline engine {

/// Triangles kept on the graphics card, for geometry that is too large to send every frame. A
/// vertex is a run of floats; its n-th attribute is the shader's `layout(location = n)` input.
/// Without indices, every three vertices are a triangle. Main thread only.
class Mesh {
 public:
  /// `layout` has the number of floats in each attribute. The vertices start out as zeros.
  Mesh(std::span<const int> layout, std::size_t vertexCount);

  std::size_t vertexCount() const { return _vertexCount; }
  std::size_t indexCount() const { return _indexCount; }
  unsigned id() const { return _vertexArray.id(); }

  /// Overwrites the vertices from `first` on. Throws std::invalid_argument when the records do not
  /// have the layout's size or do not fit.
  template <std::ranges::contiguous_range Vertices>
  void SetVertices(const Vertices& vertices, std::size_t first = 0) {
    Write(std::as_bytes(std::span(vertices)), sizeof(std::ranges::range_value_t<Vertices>), first);
  }

  /// Throws std::invalid_argument for an index past the last vertex.
  void SetIndices(std::span<const std::uint32_t> indices);

  /// Changes the number of vertices. Their content is then undefined, and the indices are dropped.
  void Resize(std::size_t vertexCount);

 private:
  void Write(std::span<const std::byte> bytes, std::size_t stride, std::size_t first);

  GpuObject _vertexArray{GpuObject::Kind::VertexArray};
  GpuObject _vertices{GpuObject::Kind::Buffer};
  GpuObject _indices{GpuObject::Kind::Buffer};
  std::size_t _stride = 0;
  std::size_t _vertexCount = 0;
  std::size_t _indexCount = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace tessaly::inline engine
