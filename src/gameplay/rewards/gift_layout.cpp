/*
 * Builds the node tree of the gift popup and hands back references to the parts that get animated.
 * The nodes belong to the tree under `root`, so the layout must not be used after it. The order of
 * creation matters, since siblings are drawn back to front and the popup moves the hints by
 * sibling index. Relays lead from the two buttons up to the root, so that their requests to close
 * reach the popup.
 */
#include "gameplay/rewards/gift_layout.h"

#include "gameplay/rewards/reward_triggers.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::gameplay {
namespace {

constexpr Color kNight = Color::FromRgb(0x2A1B30);
constexpr Vec2 kWatchButtonSize{440, 104};

/// Three bulbs in a fan, small enough to hide in the box.
Node& AddHints(Node& gift) {
  Node& hints = ui::Group(gift, "BoxContent", ui::Centered({280, 190}));
  for (const float side : {-1.0f, 1.0f}) {
    // The outer bulbs are turned by 22 and -22 degrees, mirror images of each other. The larger
    // middle one is added after them and so covers their inner edges.
    ui::Art(hints, "Bulb", ui::Centered({128, 128}, {side * 82, 4}), "gift/bulb")
        .node()
        .SetRotation(side * -22);
  }
  ui::Art(hints, "Bulb", ui::Centered({170, 170}, {0, 24}), "gift/bulb");
  Image& badge =
      ui::Box(hints, "Badge", ui::Centered({92, 48}, {0, -68}), theme::kAccent, theme::kPillRadius);
  ui::Label(badge.node(), "Count", ui::Fill(), "x3", theme::kHeading.Tinted(theme::kWhite));
  return hints;
}

Image& AddLid(Node& gift) {
  Image& lid = ui::Art(gift, "BoxLid", ui::Centered({268, 140}), "gift/lid");
  // The pivot is both the hinge and the point that anchored positions refer to. At the popup's
  // closed position of x = -118, the left edge lies at -118 - 16 = -134, half of 268, so the lid
  // sits centred on the gift.
  lid.node().SetPivot({16.0f / 268, 0});
  return lid;
}

shell::LoopShine& AddWatchButton(Node& holder) {
  Node& shine = ui::Relay(ui::Group(holder, "Shine"));
  // The trigger goes on the button's own node, where the click arrives. Its `CloseEvent` then
  // climbs through the relays "Shine", "Watch" and "Stage".
  ui::PrimaryButton(shine, "GiftWatch", ui::Fill(), ui::Term("Gift/Watch"), {},
                    "play_circle_filled")
      .node.Add<TrippleRewardTrigger>();
  return shine.Add<shell::LoopShine>();
}

Text& AddContinueButton(Node& holder) {
  Node& button = ui::Pressable(ui::Group(holder, "GiftContinue"));
  button.Add<shell::PopupClose>();
  return ui::Label(button, "Label", ui::Fill(), ui::Term("Gift/Continue"),
                   theme::kHeading.Tinted(theme::kAccentPale));
}

}  // namespace

GiftLayout GiftLayout::Build(Node& root) {
  ui::Fill().ApplyTo(root);
  // Added before the stage, so that it lies behind everything on it.
  Image& mask = ui::Backdrop(root, kNight);
  // Each of the two buttons asks the popup to close.
  Node& stage = ui::Relay(ui::Group(root, "Stage", ui::Centered(Vec2(0), {0, 140})));
  Node& gift = ui::Group(stage, "Gift", ui::Centered({300, 300}));
  Node& watch = ui::Relay(ui::Group(stage, "Watch", ui::Centered(kWatchButtonSize, {0, -400})));
  Node& leave = ui::Relay(ui::Group(stage, "Continue", ui::Centered({360, 88}, {0, -516})));

  // Initializers run in the order written, which makes the gift's children inner side, hints,
  // body, lid, rays and sparkles. The hints thus get sibling index 1, the value of
  // `kContentInside` in the popup; reordering these members would break that.
  return {
      .group = root.Add<CanvasGroup>(),
      .mask = mask,
      .gift = gift.Add<CanvasGroup>(),
      .boxInner = ui::Art(gift, "BoxInner", ui::Centered({232, 40}, {0, 46}), "gift/inner"),
      .boxContent = AddHints(gift),
      .boxBody = ui::Art(gift, "BoxBody", ui::Centered({232, 190}, {0, -53}), "gift/body"),
      .boxLid = AddLid(gift),
      .boxEffect = ui::Art(gift, "BoxEffect", ui::Centered({420, 420}, {0, 20}), "ui/rays",
                           Color::FromRgb(0xFFE9A8)),
      .effectParticle = ui::Sparkles(gift, "Sparkles", ui::Centered({560, 440}, {0, 20})),
      .title = ui::Label(stage, "Title", ui::Centered({680, 80}, {0, 290}), ui::Term("Gift/Title"),
                         theme::kDisplay.Tinted(theme::kWhite)),
      .introduction = ui::Label(stage, "Introduction", ui::Centered({680, 48}, {0, 220}),
                                ui::Term("Gift/Introduction"),
                                theme::kBody.Sized(32).Tinted(theme::kAccentWash)),
      .watchButton = watch.Add<CanvasGroup>(),
      .watchButtonEffect = AddWatchButton(watch),
      .continueButton = leave,
      .continueText = AddContinueButton(leave),
  };
}

}  // namespace tessaly::gameplay
