/*
 * Lays out the subscription popup on a card of fixed size: a header, the benefits, three periods
 * side by side, the continue button and a note. The pieces hang from the top or bottom edge at
 * fixed offsets, so a change of height in one can make it overlap its neighbour. The period views
 * stay empty until SubscribeView gives them data.
 */
#include "economy/shop/subscribe_layout.h"

#include "economy/shop/views/item_views.h"
#include "economy/shop/vip_layouts.h"
#include "shell/effects/shine.h"
#include "shell/theme/screens.h"

namespace tessaly::economy {
namespace {

constexpr Vec2 kCardSize{690, 1130};
constexpr float kSideMargin = 36;

template <class Button>
ShopViewSubscribeItem* AddPeriod(Node& row, std::string name) {
  // Three of these and two gaps of 15 take 618 of the card's 690, which leaves 36 on either side,
  // as much as kSideMargin.
  Node& period = ui::Group(row, std::move(name), ui::Centered({196, 232}));
  period.Add<Button>();
  return &period.Add<ShopViewSubscribeItem>();
}

void AddHeader(Node& card) {
  Node& header = ui::Relay(ui::Group(card, "Header", ui::Top(16, 350, 16)));
  AddVipPanel(header);
  AddCrown(header, ui::At(Anchor::kTop, {0, -26}, {190, 190}));
  ui::Label(header, "Title", ui::Bottom(66, 64), ui::Term("Popups/Subscribe/Title"),
            theme::kDisplay.Sized(50).Tinted(theme::kWhite));
  ui::Label(header, "Motto", ui::Bottom(28, 38), ui::Term("Popups/Subscribe/Motto"),
            theme::kBody.Bold().Tinted(theme::kWhite));
  ui::CloseButton(header, "SubscribeClose").face.SetColor(theme::kWhite);
}

}  // namespace

SubscribeLayout SubscribeLayout::Build(Node& root) {
  const ui::DialogParts dialog = ui::Dialog(root, kCardSize.y, kCardSize.x);
  Node& card = dialog.card;
  AddHeader(card);
  AddVipBenefits(ui::Column(card, "Benefits", ui::Top(398, 216, 116), 8), theme::kAccentDeep,
                 theme::kInk, 46);

  // The button fills this wrapper, so an effect on the wrapper carries the button along. The
  // centred pivot keeps it in place as it zooms.
  Node& shine = ui::Relay(ui::Group(
      card, "Shine", ui::At(Anchor::kBottom, {0, 92}, theme::kButtonSize).PivotedInCenter()));
  // Lies outside the period views, so none of them names the item on its Purchase; SubscribeView
  // goes by its own selection.
  ui::PrimaryButton(shine, "SubscribeContinue", ui::Fill(),
                    ui::Term("Popups/Subscribe/Continue(Button)/Name(Text)"))
      .node.Add<PurchaseTrigger>();
  shine.Add<shell::ZoomAndShine>();
  ui::Label(card, "Note", ui::Bottom(34, 32, kSideMargin), ui::Term("Popups/Subscribe/Note"),
            theme::kCaption.Sized(22));

  Node& row = ui::Relay(ui::Row(card, "Periods", ui::Bottom(228, 232), 15));
  // A braced list is evaluated from left to right, so the periods join the row in this order. It
  // must also be the order of SubscribeType, which indexes the array.
  return {dialog.group,
          card,
          {AddPeriod<PuchaseWeeklySubscribe>(row, "SubscribeWeekly"),
           AddPeriod<PuchaseMonthlySubscribe>(row, "SubscribeMonthly"),
           AddPeriod<PuchaseYearlySubscribe>(row, "SubscribeYearly")}};
}

}  // namespace tessaly::economy
