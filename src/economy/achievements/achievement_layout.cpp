/*
 * Builds the nodes of the achievement page: a titled page, a scroll list in its body, and an empty
 * state inside that list. `Build` returns references to the nodes that the popup goes on to use.
 */
#include "economy/achievements/achievement_layout.h"

#include "shell/theme/screens.h"

namespace tessaly::economy {
namespace {

// Placed in the scrolled content itself, so it moves with the list.
void AddEmptyState(Node& list) {
  Node& empty = ui::Group(list, "NoMissions", ui::Centered({600, 780}));
  Node& emblem = ui::Group(empty, "Emblem", ui::At(Anchor::kTop, {0, -190}, {360, 360}));
  ui::Circle(emblem, "Disc", ui::Fill(), theme::kAccentWash);
  ui::Art(emblem, "Trophy", ui::Centered({240, 240}), "shop/trophy");
  ui::Sparkles(emblem, "Sparkles", ui::Fill());
  ui::Label(empty, "Title", ui::Top(596, 54), ui::Term("Popups/Achievement/Empty/Title"),
            theme::kTitle);
  ui::Label(empty, "Message", ui::Top(664, 100, 30), ui::Term("Popups/Achievement/Empty/Message"),
            theme::kBody.Tinted(theme::kInkSoft).Wrapped().Aligned(Anchor::kTop));
}

}  // namespace

AchievementLayout AchievementLayout::Build(Node& root) {
  // The page does not close itself on back; the button is handed out as `closeButton` instead.
  const ui::PageParts page =
      ui::Page(root, ui::Term("Popups/Achievement/Title"), /*backCloses=*/false);
  const ui::ScrollParts list = ui::ScrollList(page.body, "MissionList");
  AddEmptyState(list.content);
  return {list.content, page.headerBackground, page.back};
}

}  // namespace tessaly::economy
