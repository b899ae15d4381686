#pragma once

// What layouts are written with. A builder adds one named child to `parent` and returns the part of
// it that a view is likely to need; `.node()` of a component leads back to its node.
//
//     const ui::DialogParts dialog = ui::Dialog(root, 420);
//     ui::Label(dialog.card, "Title", ui::Top(56, 50), ui::Term("Quit/Title"), theme::kTitle);
//     ui::PrimaryButton(dialog.card, "Stay", ui::At(Anchor::kBottom, {0, 48}, theme::kButtonSize),
//                       ui::Term("Quit/Stay")).node.Add<shell::PopupClose>();
//
// Whole screens (dialogs, pages, scrolling lists) are in screens.h.

#include <functional>
#include <string>

#include "engine/layout/line_layout.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/theme/art.h"
#include "shell/theme/placement.h"
#include "shell/theme/theme.h"

namespace tessaly::shell::ui {

// Structure.

Node& Group(Node& parent, std::string name, const Placement& place = Fill());
/// Gives the node a place in the entity tree. A message climbs from node to node, and stops where a
/// node has none, so each plain node between a sender and the node that handles it needs this.
Node& Relay(Node& node);
/// These line up their active children, each at its own size.
Node& Row(Node& parent, std::string name, const Placement& place, float spacing,
          Vec2 alignment = Anchor::kCenter);
Node& Column(Node& parent, std::string name, const Placement& place, float spacing,
             Vec2 alignment = Anchor::kTop);

// Shapes and drawings.

/// With no radius it is a plain rectangle, which is the cheapest thing to draw.
Image& Box(Node& parent, std::string name, const Placement& place, Color color, float radius = 0);
/// The line is a twelfth of the radius thick.
Image& Outline(Node& parent, std::string name, const Placement& place, Color color, float radius);
Image& Circle(Node& parent, std::string name, const Placement& place, Color color);
/// The soft shadow of an opaque box that fills `parent`. Add it before the box.
Image& Shadow(Node& parent, float radius, Color color = theme::kShadow);
/// A rounded surface with a shadow, to put things on.
Node& Card(Node& parent, std::string name, const Placement& place,
           float radius = theme::kCardRadius, Color color = theme::kWhite);
/// A sprite by its path ("ui/bulb"), in its own proportions.
Image& Art(Node& parent, std::string name, const Placement& place, std::string_view sprite,
           Color tint = {});
/// Twinkling stars all over the rectangle, already playing.
ParticleSystem& Sparkles(Node& parent, std::string name, const Placement& place,
                         Color color = theme::kGold);

// Text.

/// What a label says: a text as it stands, or the translation of a `Term`.
struct Words {
  Words(std::string text) : text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  Words(const char* text) : text(text) {}             // NOLINT(google-explicit-constructor)

  std::string text;
  bool isTerm = false;
};
Words Term(std::string term);

/// A label made from a term has a `Localize` component. Text that is too long for its rectangle
/// gets smaller.
Text& Label(Node& parent, std::string name, const Placement& place, const Words& words,
            const theme::TypeStyle& style = theme::kBody);
/// Keeps the label's node as wide as its text, for a place in a row.
Text& HugText(Text& label);
/// A Material icon by its name ("favorite"), as high as its rectangle.
Text& Icon(Node& parent, std::string name, const Placement& place, std::string icon,
           Color color = theme::kInk);

// Buttons. Each sends the pointer messages up the tree, so in place of `onClick` a component on
// its node may handle `ClickEvent`. They scale about their middle, which becomes their pivot.

using Action = std::function<void()>;

/// Makes the node take pointers and send their messages up the tree.
Node& Touchable(Node& node);
/// Makes a button of any node: touchable, and shrinking while pressed.
Node& Pressable(Node& node, Action onClick = {});

struct Button {
  Node& node;
  Image& face;
  /// Of an icon button, the icon.
  Text& label;
};

/// A pink pill, for what the screen wants the player to do. An icon stands before the words.
Button PrimaryButton(Node& parent, std::string name, const Placement& place, const Words& words,
                     Action onClick = {}, std::string icon = {});
/// A pale pill, for the other choices.
Button SecondaryButton(Node& parent, std::string name, const Placement& place, const Words& words,
                       Action onClick = {}, std::string icon = {});
/// A white disc with a shadow.
Button IconButton(Node& parent, std::string name, const Placement& place, std::string icon,
                  Action onClick = {}, Color iconColor = theme::kInk);

}  // namespace tessaly::shell::ui
