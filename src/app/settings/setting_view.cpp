/*
 * Runs the settings page: it wires the switches to the game and the vibration engine, then keeps
 * the changing parts of the layout current. The highlight pattern is set once start-up is complete
 * and again on each `HighlightPatternSet`, the version is written whenever the page is shown, and
 * the header's background follows the scroll position in `Update`.
 */
#include "app/settings/setting_view.h"

#include "app/settings/viberate_engine.h"
#include "frame/boot/bootstrap.h"
#include "frame/boot/installation.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "gameplay/flow/picture_gameplay_controller.h"
#include "gameplay/highlight/highlight_pattern_service.h"

namespace tessaly::app {
namespace {

constexpr float kHeaderScrollThreshold = 1;

auto& Patterns() { return Framework::Service<gameplay::HighlightPatternService>(); }

// The callbacks hold both arguments by reference, so both must outlive the switches that call
// them.
SwitchWiring Wire(gameplay::PictureGameplayController& game, ViberateEngine& vibration) {
  return {
      .autoSwitch = [&game](bool on) { game.SetAutoSwitch_Switch(on); },
      .splatter = [&game](bool on) { game.SetEnableSplatterEffect(on); },
      .fillParticles = [&game](bool on) { game.SetColorSplatterEffect_Switch(on); },
      .bucketAnimation = [&game](bool on) { game.SetBucketAnimation_Switch(on); },
      .vibration = [&vibration](bool on) { vibration.SetVibrateSwitch(on); },
  };
}

}  // namespace

SettingView::SettingView(Node& node, gameplay::PictureGameplayController& game)
    : PopupBase(node, PopupType::Setting),
      _layout(SettingLayout::Build(node, Wire(game, node.Add<ViberateEngine>()))) {}

void SettingView::SetVisable(bool visable) {
  PopupBase::SetVisable(visable);
  if (!visable) return;

  Fire(SettingPopupShown{});
  // The dots let support tell from a screenshot which audience the player belongs to.
  _layout.versionText.SetText("v" + Utils::GetPackageVersion() +
                              (Installation::show_TypeB() ? ".." : "."));
}

void SettingView::AfterAwake() {
  ListenWhenReady(*this);
  ShowCurrentPattern().Detach();
}

void SettingView::Update() {
  _layout.headerBackground.SetVisible(_layout.scrollViewContentRect.anchoredPosition().y >
                                      kHeaderScrollThreshold);
}

EventHandlerBindings SettingView::GetHandlerBindings() {
  return {Bind<HighlightPatternSet>(&SettingView::OnHighlightChange)};
}

void SettingView::OnHighlightChange(const HighlightPatternSet& change) {
  _layout.HighlightIamge.SetPattern(Patterns().GeneratePattern(change.pattern));
}

// The page may awake during start-up, so this waits for its end before it asks for the pattern.
Task<> SettingView::ShowCurrentPattern() {
  co_await Bootstrap::complete();
  _layout.HighlightIamge.SetPattern(Patterns().currentPattern());
}

}  // namespace tessaly::app
