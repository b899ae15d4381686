/*
 * Builds the node tree of the level-clear screen and returns references into it, which the popup
 * then switches, fills and animates. An arrangement chosen by orientation places the title, the
 * two picture frames and the lower block. Scenery, confetti and the watermark stamp hang on the
 * root, outside the safe area, while all that slides in on opening hangs on one content node. Both
 * frames and both closing buttons are built together, and the popup activates the one that fits.
 */
#include "gameplay/finish/level_clear_layout.h"

#include "content/pictures/render_specification.h"
#include "frame/boot/app_facts.h"
#include "gameplay/finish/confetti.h"
#include "gameplay/finish/level_clear_picture_frame.h"
#include "gameplay/finish/watermark.h"
#include "gameplay/hud/toolbar_buttons.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::gameplay {
namespace {

constexpr float kTitleHeight = 112;
constexpr Vec2 kCountersSize{620, 124};
constexpr Vec2 kActionSize{170, 140};
// The actions row, a gap and a single button, since the popup activates either Continue or Done.
constexpr float kButtonsHeight = kActionSize.y + theme::kGap + theme::kButtonSize.y;
constexpr float kSideWidth = 660;

ui::Words Term(const std::string& name) { return ui::Term("Popups/LevelClear/" + name); }

/// Where the blocks of the screen go.
struct Arrangement {
  ui::Placement title, square, wallpaper, lowerBlock;
  float spacing;
  Vec2 alignment;
};

Arrangement Portrait() {
  // A wallpaper has no counters, and takes their room.
  constexpr float kAboveButtons = kButtonsHeight + 36;
  constexpr float kAboveCounters = kAboveButtons + kCountersSize.y + theme::kGap;
  const auto from = [](float bottom) {
    return ui::Fill({theme::kMargin, bottom, theme::kMargin, kTitleHeight + 12});
  };
  return {ui::Top(0, kTitleHeight, 130), from(kAboveCounters), from(kAboveButtons),
          ui::Bottom(0, kAboveCounters), theme::kGap,          Anchor::kBottom};
}

Arrangement Landscape() {
  // The blocks share the width, which differs from screen to screen, in fixed parts.
  constexpr ui::Placement kPicture{{0.07f, 0}, {0.57f, 1}, Anchor::kCenter, {0, -40}, {0, -140}};
  // Heights are measured upward from the middle to a block's top edge. The title runs from 290
  // down to 178 and the lower block starts at 160, so a taller title would use up the gap of 18
  // between them.
  const auto side = [](float top, float height) {
    constexpr Vec2 kMiddle{0.78f, 0.5f};
    return ui::Placement{kMiddle, kMiddle, Anchor::kTop, {0, top}, {kSideWidth, height}};
  };
  return {side(290, kTitleHeight), kPicture, kPicture, side(160, 520), 48, Anchor::kCenter};
}

void BuildScenery(Node& root) {
  ui::Backdrop(root, theme::kBackground);
  // The strong pink keeps to the edges, clear of the title and the buttons.
  const ui::WaveParts waves = ui::Waves(root);
  for (Node* wave : {&waves.topFront, &waves.bottomFront, &waves.bottomBack}) {
    // Y grows upward, so the top wave moves up by 125 and the two bottom ones down by 105.
    const float outward = wave == &waves.topFront ? 125 : -105;
    wave->SetAnchoredY(wave->anchoredPosition().y + outward);
  }
}

LevelClearPictureFrame& BuildFrame(Node& content, std::string name, const ui::Placement& place,
                                   float aspectRatio) {
  return ui::Group(content, std::move(name), place).Add<LevelClearPictureFrame>(aspectRatio);
}

LevelClearLayout::Counter BuildCounter(Node& row, std::string name, const std::string& caption) {
  Node& tile = ui::Group(row, std::move(name), ui::Centered({kCountersSize.x / 2 - 16, 100}));
  Node& digits = ui::Group(tile, "Number", ui::Centered({}, {0, 18}));
  digits.SetScale(1.5f);
  return {tile, digits.Add<shell::AnimatedNumber>(theme::kAccentDeep),
          ui::Label(tile, "Caption", ui::Bottom(2, 34),
                    Term("ReplayLayer/Counting(Text)/" + caption), theme::kCaption.Sized(22))};
}

/// A round button over its name. A tap on the name counts too.
Node& BuildAction(Node& row, const std::string& name, std::string icon) {
  Node& action = ui::Pressable(ui::Group(row, "LevelClear" + name, ui::Centered(kActionSize)));
  Node& disc = ui::Card(action, "Disc", ui::At(Anchor::kTop, {}, {96, 96}), 48);
  ui::Icon(disc, "Icon", ui::Centered({48, 48}), std::move(icon), theme::kAccentDeep);
  ui::Label(action, "Label", ui::Bottom(0, 34), Term(name), theme::kCaption.Tinted(theme::kInk));
  return action;
}

void BuildActions(Node& column) {
  Node& row =
      ui::Relay(ui::Row(column, "Actions", ui::Centered({kCountersSize.x, kActionSize.y}), 16));
  // Three actions of 170 with two gaps of 16 take 542, which fits the row's 620. BuildAction gives
  // only the look; the component added here gives the meaning.
  BuildAction(row, "Restart", "replay").Add<GameViewReplayButton>();
  BuildAction(row, "Save", "file_download").Add<GameViewSaveButton>();
  BuildAction(row, "Share", "share").Add<GameViewShareButton>();
}

template <class Meaning>
Node& BuildWayOut(Node& column, const std::string& name) {
  Node& button =
      ui::PrimaryButton(column, "LevelClear" + name, ui::Centered(theme::kButtonSize), Term(name))
          .node;
  button.Add<Meaning>();
  return button;
}

/// It fires from a lower corner, up and across the screen.
ParticleSystem* BuildCannon(Node& root, Vec2 corner, float degrees) {
  ParticleSettings settings = ConfettiSettings();
  settings.burst = 70;
  // The burst spreads 17 degrees to either side. In portrait the left cannon is aimed at 90 - 18 =
  // 72 and covers 55 to 89, and the right one at 108 covers 91 to 125, so neither fires past the
  // vertical.
  settings.direction = {degrees - 17, degrees + 17};
  settings.speed = {900, 3300};
  return &ui::Group(root, "Confetti", ui::At(corner, {0, 200}, {})).Add<ParticleSystem>(settings);
}

}  // namespace

LevelClearLayout BuildLevelClear(Node& root) {
  constexpr Vec2 kWallpaper = content::RenderSpecification::kWallpaperCanvas;
  const bool landscape = AppFacts::IsLandscape();
  const Arrangement at = landscape ? Landscape() : Portrait();
  const float cannonTilt = landscape ? 38 : 18;

  ui::Fill().ApplyTo(root);
  BuildScenery(root);
  Node& safe = ui::SafeArea(root);
  Node& content = ui::Relay(ui::Group(safe, "Content", ui::Fill({.bottom = 80})));
  const ui::Placement corner =
      ui::At(Anchor::kTopLeft, {theme::kMargin, -16}, theme::kIconButtonSize);
  // It hangs on the safe area and not on the content, so the entrance leaves it in place while the
  // content slides and grows.
  ui::IconButton(safe, "LevelClearBack", corner, "arrow_back").node.Add<shell::PopupClose>();

  // The text comes from a term because the code below dereferences the node's Localize component,
  // through which the popup later changes the title.
  Text& title = ui::Label(content, "Title", at.title, Term("Title/JustFinished"),
                          theme::kDisplay.Sized(landscape ? 76 : 52).Tinted(theme::kAccentDeep));
  Node& lower =
      ui::Relay(ui::Column(content, "LowerBlock", at.lowerBlock, at.spacing, at.alignment));
  Node& info = ui::Card(lower, "Counters", ui::Centered(kCountersSize));
  Node& counters = ui::Row(info, "Row", ui::Fill(), 0);
  const auto pictures = BuildCounter(counters, "PicturesCompleted", "TotalPics");
  const auto areas = BuildCounter(counters, "AreasFilled", "TodayAreas");
  // The author shares the second counter's tile, so the popup hides that counter's number and
  // caption one by one and not the tile. The label has no size until the popup gives it one.
  Text& author = ui::Label(areas.container, "Author", ui::Centered({}), "", theme::kBody.Sized(24));
  author.SetShrinkToFit(std::nullopt);
  BuildActions(lower);

  Node& stamp = BuildWatermark(root, Anchor::kCenter);
  stamp.SetActive(false);
  // Braced initialisers run in the order written, so Continue and Done join the lower column after
  // the counters and the actions, which have to be built before this point.
  return {
      .group = root.Add<CanvasGroup>(),
      .contentContainerRect = content,
      .title = *title.node().Get<shell::Localize>(),
      .frameNormal = BuildFrame(content, "SquareFrame", at.square, 1),
      .frameWallpaper =
          BuildFrame(content, "WallpaperFrame", at.wallpaper, kWallpaper.y / kWallpaper.x),
      .picInfoContainer = info,
      .pictures = pictures,
      .areas = areas,
      .authorText = author,
      .continueButton = BuildWayOut<GameViewContinueButton>(lower, "Continue"),
      .doneButton = BuildWayOut<shell::PopupClose>(lower, "Done"),
      .confetti = {BuildCannon(root, Anchor::kBottomLeft, 90 - cannonTilt),
                   BuildCannon(root, Anchor::kBottomRight, 90 + cannonTilt)},
      .watermarkStamp = stamp,
  };
}

}  // namespace tessaly::gameplay
