#include "sample/packages/regions.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace tessaly::sample {
namespace {

/// Pixels side by side that show one shape. Working on these is many times quicker than on pixels.
struct Run {
  int y, left, right;
  std::uint32_t shape;
};

/// Sets of runs that belong together, each known by one of its members.
class Pieces {
 public:
  explicit Pieces(std::size_t runs) : _parents(runs) {
    std::iota(_parents.begin(), _parents.end(), 0);
  }

  int Of(int run) {
    while (_parents[run] != run) run = _parents[run] = _parents[_parents[run]];
    return run;
  }

  void Join(int run, int host) { _parents[Of(run)] = Of(host); }

 private:
  std::vector<int> _parents;
};

std::vector<Run> RunsOf(const Raster& shapes) {
  std::vector<Run> runs;
  for (int y = 0; y < shapes.height; ++y) {
    const std::uint32_t* row = &shapes.pixels[std::size_t(y) * shapes.width];
    for (int left = 0, x = 1; x <= shapes.width; ++x) {
      if (x < shapes.width && row[x] == row[left]) continue;
      runs.push_back({y, left, x - 1, row[left] & 0xFFFFFF});
      left = x;
    }
  }
  return runs;
}

/// Calls `touch(a, b, length)` for every two runs that share an edge.
void ForEachBorder(const std::vector<Run>& runs, const auto& touch) {
  for (int run = 1, above = 0; run < std::ssize(runs); ++run) {
    const Run& own = runs[run];
    if (own.left > 0) touch(run, run - 1, 1);
    if (own.y == 0) continue;
    for (;; ++above) {
      const Run& other = runs[above];
      touch(run, above, std::min(own.right, other.right) - std::max(own.left, other.left) + 1);
      if (other.right < own.right) continue;
      above += other.right == own.right;
      break;
    }
  }
}

/// Each pixel's distance to the nearest ink or edge of the canvas, in thirds of a pixel: a step
/// straight counts 3 and a diagonal one 4. Every shape is outlined, so ink marks all its borders.
constexpr int kStraight = 3, kDiagonal = 4;

std::vector<std::uint16_t> Clearances(const Raster& outline, int width, int height) {
  constexpr std::uint16_t kFar = 30'000;
  std::vector<std::uint16_t> distances(std::size_t(width) * height);
  for (int y = 1; y < height - 1; ++y) {
    const std::uint32_t* ink =
        &outline.pixels[std::size_t(y * outline.height / height) * outline.width];
    const int step = (outline.width << 16) / width;
    for (int x = 1; x < width - 1; ++x) {
      distances[y * width + x] = (ink[x * step >> 16] & 255) < 160 ? 0 : kFar;
    }
  }
  for (const int way : {1, -1}) {
    std::uint16_t* pixel = way > 0 ? &distances[width + 1] : &distances[(height - 1) * width - 2];
    for (int left = (height - 2) * width - 2; left > 0; --left, pixel += way) {
      const std::uint16_t* behind = pixel - way * width;
      const int straight = std::min(int(pixel[-way]), int(behind[0])) + kStraight;
      const int diagonal = std::min(int(behind[-1]), int(behind[1])) + kDiagonal;
      *pixel = std::min(int(*pixel), std::min(straight, diagonal));
    }
  }
  return distances;
}

/// Each piece's colour and the place for its number, stored under the run that stands for it.
std::vector<Region> Measure(const std::vector<Run>& runs, Pieces& pieces, const ShapeMap& shapes,
                            const Raster& outline) {
  const int width = shapes.raster.width;
  const auto distances = Clearances(outline, width, shapes.raster.height);
  std::vector<Region> measured(runs.size());
  for (int i = 0; const Run& run : runs) {
    const std::uint16_t* row = &distances[std::size_t(run.y) * width];
    const std::uint16_t* best = std::max_element(row + run.left, row + run.right + 1);
    Region& piece = measured[pieces.Of(i++)];
    if (const double clearance = double(*best) / kStraight; clearance >= piece.clearance) {
      piece = {.color = shapes.colors[run.shape],
               .labelX = int(best - row),
               .labelY = run.y,
               .clearance = clearance};
    }
  }
  return measured;
}

/// Gives each sliver to the roomy neighbour with which it shares the longest border, preferring
/// one of its own colour. Says whether any was given: those among other slivers need another round.
bool AbsorbSlivers(const std::vector<Run>& runs, Pieces& pieces,
                   const std::vector<Region>& measured, double minClearance) {
  constexpr int kSameColorWeight = 4;
  std::map<int, std::map<int, int>> borders;
  ForEachBorder(runs, [&](int a, int b, int length) {
    a = pieces.Of(a);
    b = pieces.Of(b);
    if (measured[a].clearance > measured[b].clearance) std::swap(a, b);
    if (measured[a].clearance >= minClearance || measured[b].clearance < minClearance) return;
    borders[a][b] += length * (measured[a].color == measured[b].color ? kSameColorWeight : 1);
  });
  for (const auto& [sliver, hosts] : borders) {
    pieces.Join(sliver,
                std::ranges::max_element(hosts, {}, [](auto host) { return host.second; })->first);
  }
  return !borders.empty();
}

}  // namespace

RegionMap FindRegions(const ShapeMap& shapes, const Raster& outline, double minClearance) {
  const std::vector<Run> runs = RunsOf(shapes.raster);
  Pieces pieces(runs.size());
  ForEachBorder(runs, [&](int a, int b, int) {
    if (runs[a].shape == runs[b].shape) pieces.Join(a, b);
  });
  const std::vector<Region> measured = Measure(runs, pieces, shapes, outline);
  while (AbsorbSlivers(runs, pieces, measured, minClearance)) {
  }

  RegionMap map;
  map.owners.reserve(shapes.raster.pixels.size());
  std::vector<int> places(runs.size(), -1);
  for (int i = 0; const Run& run : runs) {
    const int piece = pieces.Of(i++);
    if (places[piece] < 0) {
      places[piece] = int(map.regions.size());
      Region& found = map.regions.emplace_back(measured[piece]);
      found.left = run.left;
      found.top = run.y;
    }
    Region& region = map.regions[places[piece]];
    region.left = std::min(region.left, run.left);
    region.right = std::max(region.right, run.right);
    region.bottom = run.y;
    map.owners.insert(map.owners.end(), run.right - run.left + 1, places[piece]);
  }
  return map;
}

}  // namespace tessaly::sample
