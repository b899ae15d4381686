/*
 * Assembles the frames that screens share from the smaller builders. Dialog and Page spread the
 * given root, put a backdrop on it first to stop touches, and then lay the content over that.
 * Containers meant to be filled by the caller are relayed, so that messages from their children
 * can climb to the root or the viewport. Children are added from back to front, so the order of
 * the calls decides what covers what.
 */
#include "shell/theme/screens.h"

#include "engine/scene/rect_mask.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "shell/popups/popup_triggers.h"
#include "shell/widgets/pointer_event_catcher.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::shell::ui {
namespace {

class PopInEffect final : public Component {
 public:
  using Component::Component;

 private:
  void OnEnable() override {
    // A node hidden and shown again within 0.3 seconds still has its old tween, which would fight
    // the new one over the scale.
    KillTweens(node());
    node().SetScale(0.85f);
    TweenScale(node(), 1, 0.3f).SetEase(Ease::OutBack);
  }
};

/// The drawing is a shore seen from the sea; `flip` mirrors it. A good part of each wave lies off
/// the screen, so that it can slide and bounce without showing its straight edge.
Node& Wave(Node& parent, std::string name, Placement place, Color color, Vec2 flip) {
  // A negative scale mirrors about the pivot, so the pivot must be in the middle or the wave would
  // land outside its place.
  Node& wave = Group(parent, std::move(name), place.PivotedInCenter());
  wave.Add<Image>(theme::GetSprite("scenery/wave"), color);
  wave.SetScale(flip);
  return wave;
}

// A square screen counts as upright. The answer is taken afresh on each call, so widths already
// handed out do not follow a rotation.
bool LiesOnItsSide() {
  const Vec2 screen = Stage::Get().screenSize();
  return screen.x > screen.y;
}

}  // namespace

float ColumnWidth() { return LiesOnItsSide() ? 960 : 750 - 2 * theme::kMargin; }

float TitleMargin() { return LiesOnItsSide() ? 100 : 36; }

Node& SafeArea(Node& parent, const SafeAreaFitter::Settings& settings) {
  Node& area = Group(parent, "SafeArea");
  area.Add<SafeAreaFitter>(settings);
  return area;
}

Node& StatusBarCover(Node& parent, Color color) {
  // The cover's bottom edge sits on the parent's top edge, so any height it is given grows upward,
  // out of the parent.
  constexpr Placement kAbove{Anchor::kTop, Anchor::kTop, Anchor::kBottom, {}, {}};
  Node& cover = Touchable(Box(parent, "StatusBarCover", kAbove, color).node());
  cover.Add<PointerEventCatcher>();
  cover.Add<SafeAreaTopOverflowFitter>();
  return cover;
}

Image& Backdrop(Node& parent, Color color) {
  Image& backdrop = Box(parent, "Backdrop", Fill(), color);
  backdrop.node().SetHitTarget(true);
  return backdrop;
}

Node& PopIn(Node& node) { return node.Add<PopInEffect>().node(); }

WaveParts Waves(Node& parent) {
  // Negative gaps push the waves off the screen: with a gap of -110, 230 of the 340 units stay in
  // view. The negative side margin makes each wave 8 units wider on either side.
  constexpr float kHeight = 340;
  constexpr float kBleed = -8;
  return {
      Wave(parent, "TopWaveBack", Top(-110, kHeight, kBleed), theme::kAccentWash, {-1, -1}),
      Wave(parent, "TopWaveFront", Top(-170, kHeight, kBleed), theme::kAccentPale, {1, -1}),
      Wave(parent, "BottomWaveBack", Bottom(-70, kHeight, kBleed), theme::kAccentWash, {1, 1}),
      Wave(parent, "BottomWaveFront", Bottom(-140, kHeight, kBleed), theme::kAccentPale, {-1, 1}),
  };
}

DialogParts Dialog(Node& root, float height, float width) {
  Fill().ApplyTo(root);
  // Braces evaluate their items in order, so the dimming backdrop is made before the card and lies
  // beneath it. Reordering the fields of DialogParts would change that.
  return {
      .group = root.Add<CanvasGroup>(),
      .dim = Backdrop(root, theme::kDim),
      .card = Relay(
          Box(root, "Card", Centered({width, height}), theme::kWhite, theme::kDialogRadius).node()),
  };
}

Button CloseButton(Node& card, std::string name) {
  // The touch area is 88 wide but the disc only 56, which leaves a rim of 16 around it that still
  // takes the finger.
  const Placement corner = At(Anchor::kTopRight, {-12, -12}, {88, 88});
  Node& node = Pressable(Group(card, std::move(name), corner));
  node.Add<PopupClose>();
  return {node, Circle(node, "Face", Centered({56, 56}), theme::kWell),
          Icon(node, "Icon", Centered({34, 34}), "close", theme::kInkSoft)};
}

PageParts Page(Node& root, const Words& title, bool backCloses) {
  Fill().ApplyTo(root);
  Backdrop(root, theme::kBackground);
  Node& safe = SafeArea(root, {.ignoreBottom = true});
  Node& body = Relay(Group(safe, "Body", Fill({.top = theme::kHeaderHeight})));
  // Made between the body and the header, so that it covers what scrolls up beneath it but not the
  // title or the back button.
  auto& headerBackground =
      Group(safe, "HeaderBackground").Add<GalleryViewHeaderBackground>(theme::kHeaderHeight);

  Node& header = Relay(Group(safe, "Header", Top(0, theme::kHeaderHeight)));
  const Placement left = At(Anchor::kLeft, {theme::kMargin, 0}, theme::kIconButtonSize);
  Node& back = IconButton(header, root.name() + "Back", left, "arrow_back").node;
  if (backCloses) back.Add<PopupClose>();
  return {body, headerBackground, header,
          Label(header, "Title", Fill({.left = 130, .right = 130}), title, theme::kTitle), back};
}

ScrollParts ScrollArea(Node& parent, std::string name, const Placement& place,
                       const ScrollSettings& settings) {
  // Spans the viewport's height and has no width yet, just as Top(0, 0) spans the width and has no
  // height. The missing length must come from the caller.
  constexpr Placement kFromLeft{Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {}, {}};
  Node& viewport = Touchable(Group(parent, std::move(name), place));
  viewport.Add<RectMask>();
  Node& content = Relay(Group(viewport, "Content", settings.vertical ? Top(0, 0) : kFromLeft));
  return {viewport, content, viewport.Add<ScrollView>(content, settings)};
}

ScrollParts ScrollList(Node& parent, std::string name, const Placement& place, float spacing) {
  const ScrollParts list = ScrollArea(parent, std::move(name), place);
  list.viewport.Add<ScrollRectAdapter>();
  // The room at the end keeps the last item clear of a phone's gesture bar.
  list.content.Add<LineLayout>(LineSettings{.spacing = spacing,
                                            .padding = {.bottom = 90, .top = theme::kGap},
                                            .alignment = Anchor::kTop,
                                            .fitContent = true});
  return list;
}

}  // namespace tessaly::shell::ui
