/*
 * Lays a line out in two passes: the first gathers the active children and their summed length,
 * the second places them, and between the two the node may be resized to fit.
 */
#include "engine/layout/line_layout.h"

namespace tessaly::inline engine {

void LineLayout::Arrange() {
  const bool row = settings.direction == LineSettings::Direction::Row;
  const int along = row ? 0 : 1;
  const int across = 1 - along;

  std::vector<Node*> line;
  float length = 0;
  for (const auto& child : node().children()) {
    if (!child->active()) continue;
    // An inner line goes first, since one that fits its content changes the size read next.
    if (auto* inner = child->Get<LineLayout>()) inner->Arrange();
    length += child->size()[along] + (line.empty() ? 0 : settings.spacing);
    line.push_back(child.get());
  }

  if (settings.fitContent) {
    Vec2 size = node().size();
    size[along] += length - node().rect().Inset(settings.padding).size()[along];
    node().SetSize(size);
  }

  const Rect room = node().rect().Inset(settings.padding);
  const float lineMin = room.At(settings.alignment)[along] - length * settings.alignment[along];
  float passed = 0;
  for (Node* child : line) {
    Vec2 size = child->size();
    if (settings.stretchChildren) size[across] = room.size()[across];
    Vec2 min = room.At(settings.alignment) - size * settings.alignment;
    // With y upward, a column fills from its high end: in a length of 100, a first child 30 high
    // starts at lineMin + 70.
    min[along] = row ? lineMin + passed : lineMin + length - passed - size.y;
    passed += size[along] + settings.spacing;

    child->SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft);
    child->SetSizeDelta(size);
    child->SetLocalPosition(min + size * child->pivot());
  }
}

}  // namespace tessaly::inline engine
