/*
 * Builds the nodes of the pattern dialog and of a single option in its row. Both Build functions
 * return references to the parts that change later, so the nodes must outlive the returned
 * structs. The row starts empty, and options go into the content node that is returned for it.
 */
#include "gameplay/highlight/highlight_layout.h"

#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::gameplay {
namespace {

constexpr float kOptionSize = 116;
constexpr float kOptionRadius = 28;

/// The pattern shows through a gap in the drawing, which lies over it and hides its edges.
PatternImage& AddPreview(Node& card) {
  // The inset of 8 on each side leaves the pattern 524 by 324 within the 540 by 340 of the
  // drawing.
  Node& preview = ui::Group(card, "Preview", ui::At(Anchor::kTop, {0, -172}, {540, 340}));
  auto& pattern = ui::Group(preview, "Pattern", ui::Fill(Insets::All(8))).Add<PatternImage>(56, 24);
  ui::Art(preview, "Drawing", ui::Fill(), "highlight/preview");
  return pattern;
}

Node& AddOptionRow(Node& card) {
  const ui::ScrollParts row =
      ui::ScrollArea(card, "Patterns", ui::Top(534, 160), {.horizontal = true, .vertical = false});
  row.viewport.Add<HighlightScrollView>();
  // With `fitContent` the content grows with its options, which gives the row something to scroll
  // once they are wider than the viewport.
  row.content.Add<LineLayout>(LineSettings{.direction = LineSettings::Direction::Row,
                                           .spacing = 14,
                                           .padding = {.left = 36, .right = 36},
                                           .alignment = Anchor::kLeft,
                                           .fitContent = true});
  return row.content;
}

}  // namespace

HighlightLayout HighlightLayout::Build(Node& root) {
  Node& card = ui::PopIn(ui::Dialog(root, 856).card);
  ui::Label(card, "Title", ui::Top(48, 56, 100), ui::Term("Highlight/Title"), theme::kTitle);
  ui::Label(card, "Message", ui::Top(108, 40, 40), ui::Term("Highlight/Message"),
            theme::kCaption.Sized(26));
  ui::CloseButton(card, "HighlightClose");
  ui::PrimaryButton(card, "HighlightDone", ui::At(Anchor::kBottom, {0, 48}, theme::kButtonSize),
                    ui::Term("Highlight/Done"))
      .node.Add<shell::PopupClose>();
  // A braced list is evaluated from left to right, so the preview is added to the card before the
  // row.
  return {AddPreview(card), AddOptionRow(card)};
}

HighlightOptionLayout HighlightOptionLayout::Build(Node& root) {
  root.SetSizeDelta(Vec2(kOptionSize));
  ui::Pressable(root);
  Image& background = ui::Box(root, "Background", ui::Fill(), theme::kWhite, kOptionRadius);
  // Of the option's 116 units, the insets leave 100 by 100 for the pattern. The frame is inset by
  // 7, so it starts just outside the pattern's edge.
  auto& image = ui::Group(root, "Pattern", ui::Fill(Insets::All(8))).Add<PatternImage>(50, 20);
  ui::Outline(root, "Frame", ui::Fill(Insets::All(7)), theme::kWhite, 22);

  Node& selected =
      ui::Circle(root, "Selected", ui::At(Anchor::kTopRight, {8, 8}, {42, 42}), theme::kAccent)
          .node();
  ui::Icon(selected, "Tick", ui::Centered({28, 28}), "check", theme::kWhite);
  return {background, image, selected};
}

}  // namespace tessaly::gameplay
