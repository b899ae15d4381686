#include "gameplay/flow/game_view_layout.h"

#include "engine/scene/stage.h"
#include "frame/boot/app_facts.h"
#include "gameplay/hud/animation_controllor.h"
#include "gameplay/hud/game_view_reset_button.h"
#include "gameplay/hud/game_view_use_item_button.h"
#include "gameplay/hud/gaming_particle_manager.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "gameplay/hud/renderer_size_metric.h"
#include "gameplay/palette/picture_group_list_view.h"
#include "gameplay/rewards/watch_button_layout.h"
#include "shell/theme/screens.h"
#include "shell/widgets/paint_animation.h"

namespace tessaly::gameplay {
namespace {

/// The toolbar is a row of round buttons, with the progress bar in a pill between them.
constexpr float kButtonSize = 88;
constexpr float kEdge = 24;
constexpr float kButtonPitch = kButtonSize + 18;
constexpr float kPillHeight = 64;
constexpr float kLandscapePillWidth = 720;
constexpr float kWatchSlotSize = 112;
constexpr float kOverlayScale = 0.62f;
constexpr Color kRim = Color::FromRgb(0xEEDFE5);

/// The room around the picture at zoom 1, with no banner. One that comes lifts the palette by about
/// 120 and the picture by half of that.
constexpr Insets kAroundPicture{.left = 20, .bottom = 240, .right = 20, .top = 200};
/// The middle of the picture's scroll view lies this far above that of the safe area.
constexpr float kViewportRise = 12.5f;

ui::Placement FromLeft(int column, int row = 0) {
  return ui::At(Anchor::kTopLeft, Vec2(1, -1) * (kEdge + Vec2(column, row) * kButtonPitch),
                Vec2(kButtonSize));
}

ui::Placement FromRight(int column) {
  return ui::At(Anchor::kTopRight, -(kEdge + Vec2(column, 0) * kButtonPitch), Vec2(kButtonSize));
}

/// Keeps a white control apart from the white paper that a zoom brings under it.
Node& WithRim(Node& control) {
  Node& rim = ui::Box(control, "Rim", ui::Fill(Insets::All(-2)), kRim, theme::kPillRadius).node();
  rim.SetSiblingIndex(control.Find("Face")->siblingIndex());
  return control;
}

Node& AddButton(Node& parent, std::string name, const ui::Placement& place, std::string icon = {},
                Color iconColor = theme::kInk) {
  return WithRim(
      ui::IconButton(parent, std::move(name), place, std::move(icon), {}, iconColor).node);
}

Node& AddPaperShadow(Node& content) {
  Node& paper = content.AddChild("Paper");
  paper.SetSiblingIndex(0);
  ui::Shadow(paper, theme::kSmallRadius);
  content.SetDrawn(false);
  return paper;
}

RendererSizeMetric& AddSizeMetric(Node& safeArea) {
  Node& metric = ui::Group(safeArea, "SizeMetric");
  const float lift =
      (RendererSizeMetric::kSquareDrop + RendererSizeMetric::kWallpaperDrop) / 2 - kViewportRise;
  const auto marker = [&](Vec2 edge, Vec2 offset) -> Node& {
    return ui::Group(metric, "Marker", ui::At(edge, offset + Vec2(0, lift), Vec2(0)));
  };
  return metric.Add<RendererSizeMetric>(RendererSizeMetric::Markers{
      .metricTop = marker(Anchor::kTop, {0, -kAroundPicture.top}),
      .metricBottom = marker(Anchor::kBottom, {0, kAroundPicture.bottom}),
      .metricLeft = marker(Anchor::kLeft, {kAroundPicture.left, 0}),
      .metricRight = marker(Anchor::kRight, {-kAroundPicture.right, 0}),
  });
}

GamingParticleManager& AddBursts(Node& content) {
  const ui::Placement place = ui::Centered(Vec2(0), {0, -GamingParticleManager::kLift});
  return ui::Group(*content.parent(), "Bursts", place).Add<GamingParticleManager>(content);
}

GamplayProgresser& AddProgress(Node& hud) {
  const bool landscape = AppFacts::IsLandscape();
  // In portrait it takes what one button on its left and two on its right leave of the row.
  const float width = landscape ? kLandscapePillWidth : 750 - 2 * kEdge - 3 * kButtonPitch;
  const Vec2 offset(landscape ? 0 : -kButtonPitch / 2, -kEdge - (kButtonSize - kPillHeight) / 2);
  Node& pill = ui::Card(hud, "ProgressPill", ui::At(Anchor::kTop, offset, {width, kPillHeight}),
                        kPillHeight / 2);
  return ui::Group(WithRim(pill), "Progress", ui::Centered({width - 44, 0}))
      .Add<GamplayProgresser>();
}

Node& AddBadge(Node& button, std::string name, Color color) {
  Node& badge = ui::Group(button, std::move(name), ui::At(Anchor::kTopRight, {10, 10}, Vec2(42)));
  ui::Circle(badge, "Rim", ui::Fill(), theme::kWhite);
  ui::Circle(badge, "Face", ui::Fill(Insets::All(3)), color);
  return badge;
}

GameViewUseItemButton& AddItemButton(Node& hud, std::string name, int column, ItemType type,
                                     std::string_view sprite) {
  Node& button = AddButton(hud, std::move(name), FromRight(column));
  ui::Art(button, "Item", ui::Fill(Insets::All(14)), sprite);
  Node& stock = AddBadge(button, "Stock", theme::kAccentDeep);
  Node& watch = AddBadge(button, "Watch", theme::kLilac);
  ui::Icon(watch, "Icon", ui::Centered(Vec2(28)), "play_arrow", theme::kWhite);
  return button.Add<GameViewUseItemButton>(
      type, GameViewUseItemButton::Badges{
                .numberContainer = stock,
                .countText = ui::Label(stock, "Count", ui::Fill({.left = 5, .right = 5}), "",
                                       theme::kHeading.Sized(23).Tinted(theme::kWhite)),
                .specialImage =
                    ui::Icon(stock, "Free", ui::Centered(Vec2(24)), "all_inclusive", theme::kWhite)
                        .node(),
                .watchImage = watch,
            });
}

template <class Meaning>
Node& AddBackButton(Node& hud) {
  return AddButton(hud, "GameBack", FromLeft(0), "arrow_back").Add<Meaning>().node();
}

void AddSideButtons(Node& hud) {
  AddButton(hud, "GameShop", FromLeft(0, 1), "storefront", theme::kAccentDeep)
      .Add<GameViewShopButton>();
  const Vec2 underHint(-kEdge + (kWatchSlotSize - kButtonSize) / 2, -kEdge - kButtonPitch - 8);
  AddWatchButtons(
      ui::Group(hud, "WatchSlot", ui::At(Anchor::kTopRight, underHint, Vec2(kWatchSlotSize))));
}

/// It rides on the palette, and so rises with it above a banner.
void AddResetButton(Node& paletteBar) {
  const ui::Placement place =
      ui::At(Anchor::kTopRight, {-kEdge, kEdge + kButtonSize}, Vec2(kButtonSize));
  AddButton(paletteBar, "ResetZoom", place, "zoom_out_map").Add<GameViewResetButton>();
}

/// Small and low, so that it leaves most of the picture to be seen as it fills.
shell::PaintAnimation& AddBucketOverlay(Node& place) {
  Node& holder = ui::Group(place, "BucketOverlay", ui::Fill());
  // The bucket and the brush wait beyond its sides, which must stay those of the screen.
  const float overhang = (1 / kOverlayScale - 1) / 2;
  holder.SetAnchors({-overhang, 0}, {1 + overhang, 1});
  holder.SetAnchoredY(-110);
  holder.SetScale(kOverlayScale);
  return holder.AddChild("PaintAnimation").Add<shell::PaintAnimation>();
}

}  // namespace

GameViewLayout GameViewLayout::Build(Node& root) {
  ui::Fill().ApplyTo(root);
  Node& safeArea = ui::SafeArea(root);
  const PictureAreaLayout picture = BuildPictureArea(safeArea);

  Node& hud = ui::Relay(ui::Group(safeArea, "Hud"));
  Node& back = AddBackButton<GameViewBackButton>(hud);
  Node& tryBack = AddBackButton<GameViewTryBackButton>(hud);
  back.SetActive(false);
  AddSideButtons(hud);
  auto& bucketButton = AddItemButton(hud, "Bucket", 1, ItemType::AutoFill, "ui/bucket");
  auto& hintButton = AddItemButton(hud, "Hint", 0, ItemType::AutoFind, "ui/bulb");
  auto& progress = AddProgress(hud);
  PictureGroupListView& palette = AddPalette(hud);
  AddResetButton(palette.bar());

  return {
      picture,
      AddPaperShadow(picture.content),
      AddSizeMetric(safeArea),
      AddBursts(picture.content),
      hud.Add<CanvasGroup>(0.0f),
      back,
      tryBack,
      progress,
      hintButton,
      palette,
      AddBucketOverlay(palette.BucketFillAnimation()),
      ui::Group(safeArea, "GainedItems")
          .Add<AnimationControllor>(hintButton.node(), bucketButton.node()),
  };
}

}  // namespace tessaly::gameplay
