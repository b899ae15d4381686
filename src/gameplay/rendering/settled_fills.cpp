/*
 * Keeps a colour per region key in a small table texture, and draws paper and finished fills as a
 * single quad that looks its colours up there. `Set` writes to the copy in memory and notes
 * whether a byte changed; `Draw` uploads the copy if so, and then adds the quad. However many
 * `Set` calls come between two draws, they cost one upload at most.
 */
#include "gameplay/rendering/settled_fills.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/sprite.h"
#include "gameplay/model/stencil.h"

namespace tessaly::gameplay {
namespace {

constexpr int kColumns = 256;

/// With a row to spare, which stays clear for the keys beyond the table.
int RowsFor(int largestIndex) {
  // For a largest key of 600, 600 / 256 gives row 2, so rows 0 to 2 hold keys and the spare one
  // makes 4.
  return std::clamp(largestIndex, 0, Stencil::kLargestKey) / kColumns + 2;
}

}  // namespace

SettledFills::SettledFills(const TexturePtr& stencil, const TexturePtr& filled, int largestIndex,
                           Vec2 rendererSize, Color paper)
    : _table(kColumns, RowsFor(largestIndex)),
      _tableTexture(Texture::Create(
          _table, {.format = TextureFormat::Rgba8Data, .filter = FilterMode::Point})),
      _opaque("region_settled", BlendMode::Replace, filled ? "#define TEXTURED" : ""),
      _faded(_opaque) {
  for (Material* material : {&_opaque, &_faded}) {
    material->SetTexture("_StencilTex", stencil);
    material->SetTexture("_FilledTex", filled);
    material->SetTexture("_FillTable", _tableTexture);
    material->SetVector("_FillTableSize", _tableTexture->size());
    // Premultiplied by alpha: white paper at alpha 0.5 becomes 0.5 in all four components.
    material->SetVector("_PaperColor", Vec4(paper.r, paper.g, paper.b, 1) * paper.a);
  }
  _faded.SetBlend(BlendMode::Alpha);
  AppendQuad(_quad, {Vec2(0), rendererSize}, kWholeUv, Color{});
}

void SettledFills::Set(int index, Color color) {
  if (index < 0 || index > Stencil::kLargestKey) return;
  const Color scaled = color * 255;
  const std::array bytes{RoundToInt(scaled.r), RoundToInt(scaled.g), RoundToInt(scaled.b),
                         RoundToInt(scaled.a)};
  // Rows run from the highest `y` down. With 4 rows, key 600 goes to column 88 at y = 4 - 1 - 2 =
  // 1, and y = 0 stays clear.
  std::uint8_t* entry = _table.At(index % kColumns, _table.height - 1 - index / kColumns);
  _changed |= !std::equal(bytes.begin(), bytes.end(), entry);
  std::ranges::copy(bytes, entry);
}

void SettledFills::Draw(Batcher& batcher, const DrawState& state) {
  if (std::exchange(_changed, false)) _tableTexture->Upload(_table);
  batcher.Add(_quad, nullptr, state.alpha < 1 ? &_faded : &_opaque, state);
}

}  // namespace tessaly::gameplay
