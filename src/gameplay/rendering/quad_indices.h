#pragma once

#include <cstdint>
#include <vector>

namespace tessaly::gameplay {

inline constexpr int kQuadCorners = 4;

/// Appends two triangles for every four vertices of the range.
inline void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::uint32_t vertexStart,
                              std::uint32_t vertexEnd) {
  for (std::uint32_t quad = vertexStart; quad < vertexEnd; quad += kQuadCorners) {
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(quad + corner);
  }
}

}  // namespace tessaly::gameplay
