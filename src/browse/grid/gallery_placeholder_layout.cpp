/*
 * Builds the message that fills an empty gallery page, and words it for a tab. The builder makes
 * the nodes once, with blank texts and a brush as the icon; Describe then writes into those same
 * nodes through the references that the layout holds.
 */
#include "browse/grid/gallery_placeholder_layout.h"

#include "platform/text/localization.h"
#include "shell/theme/builders.h"

namespace tessaly::browse {
namespace {

struct Description {
  GalleryTab tab;
  const char* icon;
  const char* title;
  const char* hint;
};

// Titles and hints are keys for Translate, while the icon's name is used as it is.
constexpr Description kDescriptions[] = {
    {GalleryTab::InProgressTab, "brush", "Gallery/Empty/InProgress",
     "Gallery/Empty/InProgressHint"},
    {GalleryTab::CompletedTab, "palette", "Gallery/Empty/Completed", "Gallery/Empty/CompletedHint"},
    {GalleryTab::FavouriteTab, "favorite", "Gallery/Empty/Favourite",
     "Gallery/Empty/FavouriteHint"},
};

}  // namespace

void GalleryPlaceholderLayout::Describe(GalleryTab tab) const {
  for (const Description& description : kDescriptions) {
    // A tab without an entry here, such as None, leaves the texts as they were.
    if (description.tab != tab) continue;
    icon.SetText(description.icon);
    title.SetText(platform::Translate(description.title));
    hint.SetText(platform::Translate(description.hint));
  }
}

// The result refers to nodes under `page`, so it must not be used after they are gone.
GalleryPlaceholderLayout BuildGalleryPlaceholderLayout(Node& page) {
  Node& root = ui::Relay(ui::Group(page, "EmptyList", ui::Centered({620, 540}, {0, -40})));
  Node& disc =
      ui::Circle(root, "Disc", ui::At(Anchor::kTop, {}, Vec2(240)), theme::kAccentWash).node();
  ui::Art(disc, "Sparkle", ui::Centered(Vec2(56), {108, 84}), "ui/sparkle", theme::kGold);
  ui::Art(disc, "Sparkle", ui::Centered(Vec2(36), {-124, -56}), "ui/sparkle", theme::kSky);
  return {
      .root = root,
      .icon = ui::Icon(disc, "Icon", ui::Centered(Vec2(120)), "brush", theme::kAccent),
      .title = ui::Label(root, "Title", ui::Top(276, 48), "", theme::kHeading),
      .hint = ui::Label(root, "Hint", ui::Top(328, 80, 60), "",
                        theme::kBody.Tinted(theme::kInkSoft).Wrapped()),
      .action = ui::Relay(ui::Group(root, "Action", ui::At(Anchor::kBottom, {}, {380, 96}))),
  };
}

}  // namespace tessaly::browse
