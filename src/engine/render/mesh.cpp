/*
 * Keeps a mesh's vertices and indices in GPU buffers and checks each write against counts held on
 * the CPU. The constructor sizes and zeroes the vertex buffer, then records in the vertex array
 * how its bytes map to shader inputs. Later calls give the same buffers new contents, so that
 * record stays valid. Resize sets the vertex count that Write and SetIndices check against, so it
 * must come first.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/render/gl/gpu.h"

namespace tessaly::inline engine {

Mesh::Mesh(std::span<const int> layout, std::size_t vertexCount)
    : _stride(std::reduce(layout.begin(), layout.end()) * sizeof(float)) {
  const GlSection section;
  Resize(vertexCount);
  // Resize leaves the new storage undefined, so the zeros have to be written.
  Write(std::vector<std::byte>(vertexCount * _stride), _stride, 0);

  glBindVertexArray(id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
  // The vertex array remembers this binding, so SetIndices needs to bind only the vertex array to
  // reach the index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.id());
  GLuint location = 0;
  std::size_t offset = 0;
  for (const int floats : layout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(_stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT: GL wants it so.
    // For a layout of {2, 4} the stride is 24 bytes and the attributes start at 0 and 8.
    offset += floats * sizeof(float);
  }
}

void Mesh::Resize(std::size_t vertexCount) {
  const GlSection section;
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * _stride), nullptr,
               GL_DYNAMIC_DRAW);
  _vertexCount = vertexCount;
  // Old indices could point past the new last vertex.
  _indexCount = 0;
}

void Mesh::Write(std::span<const std::byte> bytes, std::size_t stride, std::size_t first) {
  // Testing `first` before subtracting keeps the unsigned difference from wrapping. With 10
  // vertices and `first` at 8, two more fit.
  if (stride != _stride || first > _vertexCount || bytes.size() / stride > _vertexCount - first) {
    throw std::invalid_argument("The vertices do not fit the mesh");
  }
  const GlSection section;
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * stride), std::ssize(bytes),
                  bytes.data());
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices) {
  if (!indices.empty() && std::ranges::max(indices) >= _vertexCount) {
    throw std::invalid_argument("An index lies past the mesh's last vertex");
  }
  const GlSection section;
  glBindVertexArray(id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), GL_STATIC_DRAW);
  _indexCount = indices.size();
}

}  // namespace tessaly::inline engine
