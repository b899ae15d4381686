/*
 * Builds the parts of a screen as child nodes. Group makes a node and places it before its
 * components are added, because text, icon, shadow and sparkle sizes are read from the node once,
 * while building; resizing it later does not redo them. A button passes through ButtonNode, where
 * Pressable adds the pointer handling, the zoom and the click handler. Its shadow, if it has one,
 * its face and its label then follow as children, from back to front.
 */
#include "shell/theme/builders.h"

#include "frame/entity/ui_pointer_event_parser.h"
#include "shell/theme/localize.h"
#include "shell/widgets/basic_zoom_button.h"

namespace tessaly::shell::ui {
namespace {

/// The shadow drawing is a box of this radius, blurred into a margin as wide.
constexpr float kShadowRadius = 32;
// How far a label may shrink: text of size 30 stops at 18.
constexpr float kSmallestTextShare = 0.6f;

// Measures the label again in each LateUpdate, so a change of text or language reaches the row
// without a call from whoever made it. The node must already have its Text when this is added.
class WidthFollowsText final : public Component {
 public:
  explicit WidthFollowsText(Node& node) : Component(node), _label(*node.Get<Text>()) { Follow(); }

 private:
  void LateUpdate() override { Follow(); }
  // Rounded up, so that the node is never a fraction narrower than its text.
  void Follow() { node().SetWidth(std::ceil(_label.preferredWidth())); }

  Text& _label;
};

Node& Line(Node& node, LineSettings::Direction direction, float spacing, Vec2 alignment) {
  node.Add<LineLayout>(
      LineSettings{.direction = direction, .spacing = spacing, .alignment = alignment});
  return node;
}

// The corners come from the sprite's border, scaled to the wanted radius: a border of 32 and a
// radius of 16 give a scale of 0.5. The sprite must therefore have a left border above zero, as it
// is the divisor.
Image& AddSliced(Node& node, std::string_view sprite, Color color, float radius) {
  auto& image = node.Add<Image>(theme::GetSprite(sprite), color);
  image.SetBorderScale(radius / image.sprite().border.left);
  return image;
}

Button PillButton(Node& node, Color faceColor, Color inkColor, const Words& words,
                  std::string icon) {
  // A button 60 high gets text of at most 25.2, and a tall one stops at the heading size. The node
  // needs its height by now.
  const float textSize = std::min(theme::kHeading.size, node.size().y * 0.42f);
  const theme::TypeStyle style = theme::kHeading.Sized(textSize).Tinted(inkColor);
  Image& face = Box(node, "Face", Fill(), faceColor, theme::kPillRadius);
  if (icon.empty()) {
    return {node, face, Label(node, "Label", Fill({.left = 20, .right = 20}), words, style)};
  }
  Node& row = Row(node, "Content", Fill(), 12);
  Icon(row, "Icon", Centered(Vec2(textSize * 1.25f)), std::move(icon), inkColor);
  // The row takes each child at its own size, so the label starts with no width and hugs its text.
  // That keeps icon and words together in the middle, where a filling label would push them apart.
  return {node, face, HugText(Label(row, "Label", Centered({0, node.size().y}), words, style))};
}

Node& ButtonNode(Node& parent, std::string name, const Placement& place, Action onClick) {
  return Pressable(Group(parent, std::move(name), place), std::move(onClick));
}

}  // namespace

Node& Group(Node& parent, std::string name, const Placement& place) {
  Node& node = parent.AddChild(std::move(name));
  place.ApplyTo(node);
  return node;
}

Node& Relay(Node& node) {
  NodeComponent::Of(node);
  return node;
}

Node& Row(Node& parent, std::string name, const Placement& place, float spacing, Vec2 alignment) {
  return Line(Group(parent, std::move(name), place), LineSettings::Direction::Row, spacing,
              alignment);
}

Node& Column(Node& parent, std::string name, const Placement& place, float spacing,
             Vec2 alignment) {
  return Line(Group(parent, std::move(name), place), LineSettings::Direction::Column, spacing,
              alignment);
}

Image& Box(Node& parent, std::string name, const Placement& place, Color color, float radius) {
  Node& node = Group(parent, std::move(name), place);
  return radius > 0 ? AddSliced(node, "ui/rounded", color, radius)
                    : node.Add<Image>(Sprite{}, color);
}

Image& Outline(Node& parent, std::string name, const Placement& place, Color color, float radius) {
  Image& image = AddSliced(Group(parent, std::move(name), place), "ui/outline", color, radius);
  image.SetFillCenter(false);
  return image;
}

Image& Circle(Node& parent, std::string name, const Placement& place, Color color) {
  return Art(parent, std::move(name), place, "ui/circle", color);
}

Image& Shadow(Node& parent, float radius, Color color) {
  // A parent without a size yet skips this limit and keeps the radius as given. Otherwise a radius
  // of 50 in a parent 200 by 60 becomes 30.
  if (const Vec2 size = parent.size(); size.x > 0 && size.y > 0) {
    radius = std::min({radius, size.x / 2, size.y / 2});
  }
  // It grows with the radius, but not without end, and falls a little downward.
  const float reach = std::clamp(radius, 8.0f, 48.0f);
  // Up to a radius of 48 the shadow reaches out by the radius itself. Beyond that, a third of the
  // excess is taken back: for 78, the inset is -48 + 30 / 3 = -38, so it reaches 38 past the
  // parent.
  Node& node =
      Group(parent, "Shadow", Fill(Insets::All(-reach + std::max(radius - reach, 0.0f) / 3)));
  node.SetAnchoredY(-reach / 5);
  auto& image = node.Add<Image>(theme::GetSprite("ui/shadow"), color);
  image.SetBorderScale(reach / kShadowRadius);
  // The box on top hides the middle, so it is not drawn.
  image.SetFillCenter(false);
  return image;
}

Node& Card(Node& parent, std::string name, const Placement& place, float radius, Color color) {
  Node& card = Group(parent, std::move(name), place);
  Shadow(card, radius);
  Box(card, "Face", Fill(), color, radius);
  return card;
}

Image& Art(Node& parent, std::string name, const Placement& place, std::string_view sprite,
           Color tint) {
  auto& image = Group(parent, std::move(name), place).Add<Image>(theme::GetSprite(sprite), tint);
  image.SetPreserveAspect(true);
  return image;
}

ParticleSystem& Sparkles(Node& parent, std::string name, const Placement& place, Color color) {
  // The rate and the emitting area below both come from the node's size. A rectangle of 300 by 400
  // has a diagonal of 500 and so a rate of 10; the clamp keeps small ones from looking empty and
  // large ones from filling up.
  Node& node = Group(parent, std::move(name), place.PivotedInCenter());
  auto& sparkles = node.Add<ParticleSystem>(ParticleSettings{
      .sprite = theme::GetSprite("ui/sparkle"),
      .loop = true,
      .rate = std::clamp(Length(node.size()) / 50, 3.0f, 16.0f),
      .shapeSize = node.size(),
      .lifetime = {0.9f, 1.5f},
      .direction = {60, 120},
      .speed = {4, 16},
      .size = {16, 34},
      .spin = {-30, 30},
      .startColor = color,
      .sizeOverLife = Curve::Blended({{0, 0}, {0.35f, 1}, {1, 0}}),
  });
  sparkles.Play();
  return sparkles;
}

Words Term(std::string term) {
  Words words(std::move(term));
  words.isTerm = true;
  return words;
}

Text& Label(Node& parent, std::string name, const Placement& place, const Words& words,
            const theme::TypeStyle& style) {
  Node& node = Group(parent, std::move(name), place);
  auto& label = node.Add<Text>(words.text, style.size, style.color, style.font);
  label.SetAlignment(style.alignment);
  label.SetWrap(style.wrap);
  label.SetShrinkToFit(style.size * kSmallestTextShare);
  // Must come after the Text, which Localize looks up in its constructor. It replaces the raw term
  // with the translation at once.
  if (words.isTerm) node.Add<Localize>(words.text);
  return label;
}

Text& HugText(Text& label) {
  // The width is about to follow the text, so there is no fixed width left to shrink into.
  label.SetShrinkToFit(std::nullopt);
  label.node().Add<WidthFollowsText>();
  return label;
}

Text& Icon(Node& parent, std::string name, const Placement& place, std::string icon, Color color) {
  Node& node = Group(parent, std::move(name), place);
  // The font size is the node's height at this moment, so the placement has to give one.
  return node.Add<Text>(std::move(icon), node.size().y, color, Font::kIcons);
}

Node& Touchable(Node& node) {
  // Checked first, so that a node made touchable twice still has one parser.
  if (!node.Get<UiPointerEventParser>()) node.Add<UiPointerEventParser>();
  return node;
}

Node& Pressable(Node& node, Action onClick) {
  // Moves the pivot to the middle without moving the rectangle. A node 88 wide, pinned by its
  // right edge at x = -12, gets x = -12 - 0.5 * 88 = -56.
  Placement{node.anchorMin(), node.anchorMax(), node.pivot(), node.anchoredPosition(),
            node.sizeDelta()}
      .PivotedInCenter()
      .ApplyTo(node);
  const auto& zoom = Touchable(node).Add<BasicZoomButton>();
  // With an empty action no handler is added, and the click is left to a component that the caller
  // puts on the node.
  if (onClick) NodeComponent::Of(node).AddHandler<ClickEvent>(zoom, std::move(onClick));
  return node;
}

Button PrimaryButton(Node& parent, std::string name, const Placement& place, const Words& words,
                     Action onClick, std::string icon) {
  Node& node = ButtonNode(parent, std::move(name), place, std::move(onClick));
  // Half the height is the radius of a pill's round ends. The shadow has to be added before the
  // face to lie under it.
  Shadow(node, node.size().y / 2, theme::kAccent.WithAlpha(0.35f));
  return PillButton(node, theme::kAccent, theme::kWhite, words, std::move(icon));
}

Button SecondaryButton(Node& parent, std::string name, const Placement& place, const Words& words,
                       Action onClick, std::string icon) {
  return PillButton(ButtonNode(parent, std::move(name), place, std::move(onClick)),
                    theme::kAccentWash, theme::kAccentDeep, words, std::move(icon));
}

Button IconButton(Node& parent, std::string name, const Placement& place, std::string icon,
                  Action onClick, Color iconColor) {
  Node& node = ButtonNode(parent, std::move(name), place, std::move(onClick));
  Shadow(node, node.size().y / 2);
  return {node, Circle(node, "Face", Fill(), theme::kWhite),
          Icon(node, "Icon", Centered(node.size() * 0.55f), std::move(icon), iconColor)};
}

}  // namespace tessaly::shell::ui
