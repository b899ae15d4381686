/*
 * Builds the node trees of the plain and the promoted watch button from shared helpers, so that
 * both have the same face, bulb, number and video mark. AddWatchButtons fills the plain one
 * itself. The promoted one gets only its component, whose constructor calls
 * PromotedButtonLayout::Build on the same node and keeps the references that it returns.
 */
#include "gameplay/rewards/watch_button_layout.h"

#include "gameplay/rewards/reward_triggers.h"
#include "gameplay/rewards/watch_button_controllor.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {
namespace {

constexpr Vec2 kButtonSize{88, 88};

void AddFace(Node& button) {
  ui::Shadow(button, kButtonSize.x / 2);
  ui::Circle(button, "Face", ui::Fill(), theme::kWhite);
}

Node& AddBulb(Node& button) {
  return ui::Art(button, "Hint", ui::Centered({54, 54}, {0, 3}), "ui/bulb").node();
}

// The label is a child of the badge, so scaling the returned node scales both.
Node& AddNumber(Node& button) {
  Node& badge = ui::Box(button, "Number", ui::Centered({48, 32}, {31, 34}), theme::kAccent,
                        theme::kPillRadius)
                    .node();
  ui::Label(badge, "Count", ui::Fill(), "+2", theme::kCaption.Bold().Tinted(theme::kWhite));
  return badge;
}

Node& AddVideoMark(Node& button) {
  Node& badge =
      ui::Box(button, "Watch", ui::Centered({48, 30}, {0, -43}), theme::kLilac, 12).node();
  ui::Icon(badge, "Icon", ui::Centered({28, 28}), "play_arrow", theme::kWhite);
  return badge;
}

// Face and ring are siblings, so the ring can be scaled without the face. The image is returned
// instead of its node because the countdown changes its fill amount.
Image& AddCountDown(Node& button) {
  AddFace(button);
  Image& ring = ui::Art(button, "CountDown", ui::Fill(), "ui/ring", theme::kAccent);
  ring.SetFill(FillMethod::Anticlockwise, FillOrigin::Top);
  return ring;
}

ParticleSystem& AddSparkles(Node& button) {
  ParticleSystem& sparkles = ui::Sparkles(button, "ParticleLong", ui::Centered({128, 128}));
  sparkles.settings().size = {12, 24};
  return sparkles;
}

Node& AddButton(Node& slot, std::string name, WatchButtonType type) {
  Node& button = ui::Pressable(ui::Group(slot, std::move(name), ui::Centered(kButtonSize)));
  button.Add<GameViewWatchButton>(type);
  return button;
}

}  // namespace

void AddWatchButtons(Node& slot) {
  Node& plain = AddButton(slot, "WatchButton", WatchButtonType::old_Button);
  AddFace(plain);
  AddBulb(plain);
  AddNumber(plain);
  AddVideoMark(plain);

  AddButton(slot, "PromotedWatchButton", WatchButtonType::new_Button).Add<WatchButtonControllor>();
}

// Braced initializers run from top to bottom, so the children are added in this order, from the
// rays to the sparkles. Each call adds a new set of parts, so one call per node is enough.
PromotedButtonLayout PromotedButtonLayout::Build(Node& root) {
  return {
      .ButtonStyle1 = root.Add<CanvasGroup>(),
      .Style1_BackGroundImage =
          ui::Art(root, "Rays", ui::Centered({148, 148}), "ui/rays", theme::kGold).node(),
      .Style1_CountDownImage = AddCountDown(root),
      .Style1_HintImage = AddBulb(root),
      .Style1_NumberImage = AddNumber(root),
      .Style1_WatchImage = AddVideoMark(root),
      .ParticleLong = AddSparkles(root),
  };
}

}  // namespace tessaly::gameplay
