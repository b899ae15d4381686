/*
 * Lays out a dialog with an emblem, two texts and two answers, and leaves the behaviour to
 * components on the buttons. Both buttons carry a close trigger, and confirming also carries the
 * component for the removal.
 */
#include "gameplay/finish/remove_confirm_popup.h"

#include "gameplay/finish/watermark.h"
#include "gameplay/rewards/reward_triggers.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::gameplay {
namespace {

// Keeps the popup's texts under one prefix: "Title" is looked up as "Popups/RemoveConfirm/Title".
ui::Words Term(const std::string& name) { return ui::Term("Popups/RemoveConfirm/" + name); }

void BuildEmblem(Node& card) {
  Node& emblem = ui::Box(card, "Emblem", ui::At(Anchor::kTop, {0, -56}, {400, 180}),
                         theme::kAccentWash, theme::kCardRadius)
                     .node();
  Node& stamp = BuildWatermark(emblem, Anchor::kCenter);
  // The badge added below is a child of the stamp, so it grows and turns with it: its 46 units
  // show as about 53.
  stamp.SetScale(1.15f);
  stamp.SetRotation(5);
  Node& badge =
      ui::Circle(stamp, "Badge", ui::At(Anchor::kTopRight, {18, 20}, {46, 46}), theme::kAccent)
          .node();
  ui::Icon(badge, "Icon", ui::Centered({30, 30}), "close", theme::kWhite);
  ui::Art(emblem, "Sparkle", ui::Centered({36, 36}, {-164, 52}), "ui/sparkle", theme::kGold);
  ui::Art(emblem, "Sparkle", ui::Centered({26, 26}, {160, -54}), "ui/sparkle", theme::kLilac);
}

}  // namespace

RemoveConfirmPopup::RemoveConfirmPopup(Node& node) : PopupBase(node, PopupType::RemoveConfirm) {
  Node& card = ui::PopIn(ui::Dialog(node, 726).card);
  BuildEmblem(card);
  ui::Label(card, "Title", ui::Top(276, 54, 40), Term("Title"), theme::kTitle);
  ui::Label(card, "Message", ui::Top(342, 100, 48), Term("Message"),
            theme::kBody.Tinted(theme::kInkSoft).Wrapped().Aligned(Anchor::kTop));

  // The offset counts up from the card's bottom edge, so confirm at 164 sits 116 above cancel at
  // 48. Taller buttons would overlap.
  const auto slot = [](float y) { return ui::At(Anchor::kBottom, {0, y}, theme::kButtonSize); };
  Node& confirm = ui::PrimaryButton(card, "WatermarkConfirm", slot(164), Term("Confirm"), {},
                                    "play_circle_filled")
                      .node;
  // The flag tells the two answers apart: true here, false on the cancel button.
  confirm.Add<shell::CloseTrigger>(true);
  confirm.Add<RemoveConfirmButton>();
  ui::SecondaryButton(card, "WatermarkCancel", slot(48), Term("Cancel"))
      .node.Add<shell::CloseTrigger>(false);
}

}  // namespace tessaly::gameplay
