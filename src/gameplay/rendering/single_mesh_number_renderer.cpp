/*
 * Turns the numbers of a picture's regions into one vertex buffer, and from then on changes just
 * the index list that picks the glyphs to draw. `GenerateNumbers` lays the numbers out and groups
 * them by font size. Region listeners and `UpdateNumberAlpha` then merely raise `_choiceChanged`,
 * and the next `OnLayout` rebuilds the list, as it also does when the visible part of the node has
 * changed.
 */
#include "gameplay/rendering/single_mesh_number_renderer.h"

#include <ranges>
#include <string>

#include "engine/scene/stage.h"
#include "engine/text/font.h"
#include "gameplay/rendering/quad_indices.h"

namespace tessaly::gameplay {
namespace {

constexpr int kMinFontSize = 2;
constexpr int kMaxFontSize = 150;
constexpr int kUsualDigits = 2;
constexpr float kShrinkPerDigit = 0.8f;
/// A font size appears this far into its share of the detail levels.
constexpr float kRevealFraction = 0.4f;

constexpr Color kNumberColor = Color::FromBytes(67, 67, 67);
/// Half the height of a digit, in ems.
constexpr float kDigitMiddle = 0.35f;

/// The quads of a number, one em high and centred on the origin.
struct NumberTemplate {
  explicit NumberTemplate(int number) {
    Font& font = Font::Get(Font::kBold);
    const std::vector<ShapedGlyph> digits = font.Shape(std::to_string(number));
    length = static_cast<int>(digits.size());

    // Starts half the total advance left of the origin. Two digits that advance 0.6 each start at
    // -0.6, and the bounds reach from there to 0.6. The bounds are taken here because the loop
    // below moves the pen.
    Vec2 pen(0, -kDigitMiddle);
    for (const ShapedGlyph& digit : digits) pen.x -= digit.advance / 2;
    bounds = {pen, -pen};
    for (const ShapedGlyph& digit : digits) {
      const GlyphImage& image = font.ImageOf(digit.index);
      // The corners go round the quad, as `AppendQuadIndices` expects: its triangles 0-1-2 and
      // 2-3-0 share the diagonal from 0 to 2.
      for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 position = pen + digit.offset + image.quad.At(corner);
        corners.push_back({Vec3(position, Vertex::kGlyph), kNumberColor, image.uv.At(corner)});
      }
      pen.x += digit.advance;
    }
  }

  int length;
  Rect bounds;
  std::vector<Vertex> corners;
};

}  // namespace

SingleMeshNumberRenderer::SingleMeshNumberRenderer(Node& node) : MeshGraphic(node) {
  node.SetPivot(Anchor::kBottomLeft);
}

int SingleMeshNumberRenderer::TranslateFontSize(float recordFontSize, int length) {
  // Longer numbers are set smaller to fit the same region: a record size of 10 gives 20 for one
  // digit, 16 for two, and 12.8, cut to 12, for three.
  const float size = 2 * recordFontSize * std::pow(kShrinkPerDigit, float(length - 1));
  return static_cast<int>(std::clamp<float>(size, kMinFontSize, kMaxFontSize));
}

void SingleMeshNumberRenderer::GenerateNumbers(RegionMap& areas, Vec2 stencilSize,
                                               Vec2 rendererSize) {
  Reset();
  std::map<int, NumberTemplate> templates;
  std::vector<Vertex> vertices;
  vertices.reserve(areas.size() * kUsualDigits * kQuadCorners);
  for (auto& [index, region] : areas) {
    if (!region.plan) continue;
    // Regions with the same number share one template, so its digits are shaped once per picture.
    const NumberTemplate& text =
        templates.try_emplace(region.plan->index, region.plan->index).first->second;
    const float size = TranslateFontSize(region.data.fontSize, text.length);
    // The size is in stencil pixels, and the last factor turns it into renderer units: 12 becomes
    // 24 if the renderer is twice as large as the stencil.
    const Affine place = Affine::Compose(region.NormalizedCenter(stencilSize) * rendererSize, 0,
                                         size * rendererSize / stencilSize);

    const int start = static_cast<int>(vertices.size());
    for (const Vertex& corner : text.corners) vertices.push_back(corner.Transformed(place));
    AddNumber(region, {.vertexStart = start,
                       .vertexEnd = static_cast<int>(vertices.size()),
                       .bounds = place.Bounds(text.bounds),
                       .filled = region.filled()});
  }
  _glyphs = std::make_shared<Mesh>(Vertex::kLayout, vertices.size());
  _glyphs->SetVertices(vertices);
  _choiceChanged = true;
}

void SingleMeshNumberRenderer::AddNumber(Region& region, const NumberData& number) {
  // The listener may keep this reference, as a `std::map` does not move its entries when others
  // are added. The number itself is found by its place, since the vector can reallocate as it
  // grows. The region is held by reference too, and must outlive the connection.
  auto& numbers = _sortedNumberDatas[static_cast<int>(region.data.fontSize)].numbers;
  region.stateChangeListeners.Connect(_regionListeners,
                                      [this, &region, &numbers, place = numbers.size()](auto&) {
                                        numbers[place].filled = region.filled();
                                        _choiceChanged = true;
                                      });
  numbers.push_back(number);
}

void SingleMeshNumberRenderer::Reset() {
  // The listeners refer to the groups, so they end before the groups are cleared.
  _regionListeners.EndWork();
  _sortedNumberDatas.clear();
  _glyphs.reset();
  SetMesh(nullptr);
}

void SingleMeshNumberRenderer::UpdateNumberAlpha(float detailLevel) {
  // With 5 font sizes, a detail level of 0.5 gives 2.5. The ranks 0, 1 and 2 leave 2.5, 1.5 and
  // 0.5, all at least 0.4, so the three largest sizes are shown.
  const float level = detailLevel * static_cast<float>(_sortedNumberDatas.size());
  float rank = 0;
  for (auto& [fontSize, group] : _sortedNumberDatas | std::views::reverse) {
    const bool shown = level - rank++ >= kRevealFraction;
    _choiceChanged |= std::exchange(group.shown, shown) != shown;
  }
}

float SingleMeshNumberRenderer::GetNormalizedLevel(int fontSize) const {
  const auto group = _sortedNumberDatas.find(std::clamp(fontSize, kMinFontSize, kMaxFontSize));
  if (group == _sortedNumberDatas.end()) return 0;
  const float smaller = std::distance(_sortedNumberDatas.begin(), group);
  // This is the end of the size's share, a little after it first appears. The largest of 5 sizes
  // has 4 smaller ones and gives 1 - 4 / 5 = 0.2, while `UpdateNumberAlpha` reveals it from 0.4 /
  // 5 = 0.08.
  return 1 - smaller / static_cast<float>(_sortedNumberDatas.size());
}

void SingleMeshNumberRenderer::OnLayout() {
  if (!_glyphs) return;
  const Rect screen{Vec2(0), Stage::Get().screenSize()};
  const Rect view = node().worldMatrix().Inverse().Bounds(screen);
  // The flag is tested first so that it is cleared even if the view has moved as well; otherwise
  // the next layout would choose again for nothing.
  if (std::exchange(_choiceChanged, false) || view != _chosenFor) ChooseNumbers(view);
}

void SingleMeshNumberRenderer::ChooseNumbers(const Rect& view) {
  _chosenFor = view;
  std::vector<std::uint32_t> indices;
  for (const auto& [fontSize, group] : _sortedNumberDatas) {
    if (!group.shown) continue;
    for (const NumberData& number : group.numbers) {
      if (number.filled || !number.bounds.Overlaps(view)) continue;
      AppendQuadIndices(indices, number.vertexStart, number.vertexEnd);
    }
  }
  _glyphs->SetIndices(indices);
  // A mesh without indices would draw all of its vertices.
  SetMesh(indices.empty() ? nullptr : _glyphs);
}

}  // namespace tessaly::gameplay
