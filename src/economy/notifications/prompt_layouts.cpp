/*
 * Builds the node trees of the urge, restart and rating prompts. One helper makes the dialog,
 * title, message and empty emblem that they share, and each builder then fills the emblem and adds
 * its own buttons. The buttons carry the answers: a close trigger holds true or false, and the
 * stars send a number. What has to change later, such as the ring or the golden stars, is handed
 * back by reference, so a layout must not outlive the nodes that it was built from.
 */
#include "economy/notifications/prompt_layouts.h"

#include "economy/notifications/prompt_buttons.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::economy {
namespace {

constexpr float kCardHeight = 756;
constexpr float kFootMargin = 48;
constexpr ui::Placement kLowerSlot = ui::At(Anchor::kBottom, {0, kFootMargin}, theme::kButtonSize);
// Stacks on the lower slot: its margin, its height and a gap of 20. With a button 100 high the
// offset would be 48 + 100 + 20 = 168.
constexpr ui::Placement kUpperSlot =
    ui::At(Anchor::kBottom, {0, kFootMargin + theme::kButtonSize.y + 20}, theme::kButtonSize);

/// What the prompts have in common: an emblem, a title and a message above two slots.
struct Prompt {
  std::string area;
  ui::DialogParts dialog;
  Node& emblem;
  Text& message;

  // Joins the prompt's prefix to a short name, so that `Confirm` in the restart prompt becomes
  // `Popups/Notification/Restart/Confirm`.
  ui::Words Term(const std::string& name) const { return ui::Term(area + name); }
};

Prompt BuildPrompt(Node& root, const std::string& name) {
  const std::string area = "Popups/Notification/" + name + "/";
  // Its answers reach the popup that holds all the prompts.
  const ui::DialogParts dialog = ui::Dialog(ui::Relay(root), kCardHeight);
  Node& card = ui::PopIn(dialog.card);
  Node& emblem = ui::Group(card, "Emblem", ui::At(Anchor::kTop, {0, -56}, {190, 190}));
  ui::Label(card, "Title", ui::Top(276, 54, 40), ui::Term(area + "Title"), theme::kTitle);
  Text& message = ui::Label(card, "Message", ui::Top(342, 120, 56), ui::Term(area + "Message"),
                            theme::kBody.Tinted(theme::kInkSoft).Wrapped().Aligned(Anchor::kTop));
  return {area, dialog, emblem, message};
}

// Later children lie over earlier ones, so the disc has to be added before the icon.
void IconEmblem(Node& emblem, std::string icon) {
  ui::Circle(emblem, "Disc", ui::Fill(), theme::kAccentWash);
  ui::Icon(emblem, "Icon", ui::Centered({104, 104}), std::move(icon), theme::kAccent);
  ui::Art(emblem, "Sparkle", ui::Centered({44, 44}, {92, 66}), "ui/sparkle", theme::kGold);
  ui::Art(emblem, "Sparkle", ui::Centered({28, 28}, {-104, -44}), "ui/sparkle", theme::kLilac);
}

// Returns the golden icon and not the button. Hiding that icon leaves the pale one in view and the
// star open to a tap, which hiding the button would not.
Node& StarButton(Node& row, int rating) {
  constexpr Vec2 kSize{100, 100};
  Node& button = ui::Group(row, "RatingStar" + std::to_string(rating), ui::Centered(kSize));
  ui::Pressable(button).Add<RatingSubmitButton>(rating);
  ui::Icon(button, "Empty", ui::Fill(), "star", theme::kDivider);
  return ui::PopIn(ui::Icon(button, "Full", ui::Fill(), "star", theme::kGold).node());
}

}  // namespace

UrgeLayout BuildUrgePrompt(Node& root) {
  const Prompt prompt = BuildPrompt(root, "Urge");
  Node& card = prompt.dialog.card;

  // The card closes before the answer goes out, since leaving may bring up the next prompt.
  Node& stay = ui::PrimaryButton(card, "UrgeStay", kUpperSlot, prompt.Term("Stay")).node;
  stay.Add<shell::CloseTrigger>(false);
  stay.Add<GameViewCancelBackButton>();
  Node& leave = ui::SecondaryButton(card, "UrgeLeave", kLowerSlot, prompt.Term("Leave")).node;
  // Leaving is what the player confirms here, so it carries true although it is the secondary
  // button. As above, the trigger is added before the answer.
  leave.Add<shell::CloseTrigger>(true);
  leave.Add<GameViewConfirmBackButton>();

  ui::Art(prompt.emblem, "Track", ui::Fill(), "ui/ring", theme::kAccentWash);
  Image& ring = ui::Art(prompt.emblem, "Ring", ui::Fill(), "ui/ring", theme::kAccent);
  // The fill amount now runs clockwise from the top: 0.25 covers the quarter up to the right-hand
  // side, and the pale track shows through for the rest.
  ring.SetFill(FillMethod::Clockwise, FillOrigin::Top);
  return {prompt.message, ring,
          ui::Label(prompt.emblem, "Percent", ui::Fill(), "",
                    theme::kTitle.Sized(46).Tinted(theme::kAccentDeep))};
}

void BuildRestartPrompt(Node& root) {
  const Prompt prompt = BuildPrompt(root, "Restart");
  Node& card = prompt.dialog.card;
  IconEmblem(prompt.emblem, "replay");
  ui::PrimaryButton(card, "RestartConfirm", kUpperSlot, prompt.Term("Confirm"))
      .node.Add<shell::CloseTrigger>(true);
  ui::SecondaryButton(card, "RestartCancel", kLowerSlot, prompt.Term("Cancel"))
      .node.Add<shell::CloseTrigger>(false);
}

RatingLayout BuildRatingPrompt(Node& root) {
  const Prompt prompt = BuildPrompt(root, "Rating");
  Node& card = prompt.dialog.card;
  IconEmblem(prompt.emblem, "favorite");
  ui::SecondaryButton(card, "RatingLater", kLowerSlot, prompt.Term("Later"))
      .node.Add<shell::CloseTrigger>(false);

  // The group is a reference and must be bound at once. The stars are null until the loop below
  // has set all five.
  RatingLayout layout{prompt.dialog.group, {}};
  // A star's `SubmitRatingEvent` has to climb from this row to the component on the root, hence
  // the relay.
  Node& row = ui::Relay(ui::Row(card, "Stars", ui::Bottom(200, 100), 0));
  for (int index = 0; index < RatingLayout::kStars; ++index) {
    // Places count from 0 and ratings from 1, so the last star, at index 4, submits 5.
    layout.stars[index] = &StarButton(row, index + 1);
  }
  return layout;
}

}  // namespace tessaly::economy
