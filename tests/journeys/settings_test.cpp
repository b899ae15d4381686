/*
 * Drives the settings page by script and checks each switch by what its row shows, what is stored,
 * what is reported and which effects then appear in a picture. kSwitches holds the shared
 * expectations, and EffectsInPlay plays part of a picture to turn the effects it meets into a list
 * of names. Further tests set remote defaults against the player's own choices, and follow the
 * rows that lead to other pages and links. A second launch within a test stands for a restart that
 * keeps the stored preferences.
 */
#include <gmock/gmock.h>

#include "app/settings/function_switch.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/flow/open_picture.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "gameplay/highlight/highlight_pattern_service.h"
#include "gameplay/hud/gaming_particle_manager.h"
#include "platform/platform.h"
#include "shell/widgets/paint_animation.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the page: the node to tap, the preference it is stored under, the name its change is
// reported by, and its state while nothing is stored.
struct SwitchCase {
  const char* row;
  const char* key;
  const char* source;
  bool onAtFirst;
};

// SettingParticles is the only row that is off at first, so flipping them all leaves particles as
// the sole effect in play.
constexpr SwitchCase kSwitches[] = {
    {"SettingAutoSwitch", "autoswitch_on", "auto_colorjump", true},
    {"SettingSplatter", "splatter_on", "color_splatter", true},
    {"SettingParticles", "colorSplatterEffect_on", "splatter_effect", false},
    {"SettingBucket", "bucketanimation_on", "oil", true},
    {"SettingVibration", "viberate_on", "vibrate", true},
    {"SettingNotices", "showAchiTopNoti_on", "achive_pop", true},
};

class SettingsJourney : public Journey {
 protected:
  void OpenSettings() { Play("tap NavGallery\nwait 1\ntap GallerySettings\nwait 1"); }
  void ScrollToEnd() { Play("drag 375 1100 375 300 0.3\nwait 2"); }

  static Node& Named(std::string_view name) { return *Stage::Get().root().Find(name); }
  // Works without the page being open, as some tests read the rows straight after a launch. The
  // row must exist, since Named dereferences what Find returns.
  static bool IsOn(std::string_view row) { return Named(row).Get<app::FunctionSwitch>()->on(); }

  /// Colours a little of a picture from the library, and names the effects that were met.
  std::vector<std::string> EffectsInPlay() {
    PlayUntil<PicturePrepareFinished>("tap Picture-starter-1");
    Play("wait 2");
    const auto& view = *Named("GameView").Get<gameplay::PictureGameplayView>();
    const gameplay::OpenPicture& picture = *view.controller().picture();
    // Kept by reference so that its address can be compared with the current plan once this colour
    // is complete.
    const gameplay::Group& colour = *picture.currentPlan;
    // Names are added in a fixed order, which the ElementsAre checks depend on.
    std::vector<std::string> effects;
    // Only what the painting sets off may count, not vibrations from earlier taps.
    device->vibrations.clear();

    while (!colour.complete()) Play("paint 1");
    if (view.layout().pictureRegionRenderer.enableSplatterEffect()) effects.push_back("splatter");
    if (!view.layout().gamingParticleManager.node().GetAllInChildren<ParticleSystem>().empty()) {
      effects.push_back("particles");
    }
    if (!device->vibrations.empty()) effects.push_back("vibration");
    // Gives the game time to leave the finished colour without a tap, so the plan is compared only
    // after this.
    Play("wait 2");
    if (picture.currentPlan != &colour) effects.push_back("auto-switch");

    // The animation must still be running half a second in; the longer wait below comes after it
    // has been looked at.
    Play("tap Bucket\nwait 0.5");
    if (view.layout().paintAnimation.node().activeInHierarchy()) effects.push_back("bucket");
    Play("wait 8");
    return effects;
  }
};

TEST_F(SettingsJourney, UntouchedSwitchesStoreNothingAndGiveTheUsualEffects) {
  LaunchToLibrary();
  EXPECT_THAT(device->vibrations, IsEmpty());
  for (const SwitchCase& c : kSwitches) {
    EXPECT_EQ(IsOn(c.row), c.onAtFirst) << c.row;
    // Showing a default must not store it, because a stored value counts as the player's choice
    // and keeps remote defaults out.
    EXPECT_FALSE(platform::Prefs().HasKey(c.key)) << c.row;
  }
  EXPECT_THAT(EffectsInPlay(), ElementsAre("splatter", "vibration", "auto-switch", "bucket"));
}

TEST_F(SettingsJourney, FlippedSwitchesTakeEffectAtOnceAndAfterARestart) {
  LaunchToLibrary();
  OpenSettings();
  for (const SwitchCase& c : kSwitches) {
    driver().Tap(c.row);
    const SettingItemChanged report = game().Fired<SettingItemChanged>().back();
    EXPECT_EQ(report.source, c.source);
    EXPECT_EQ(report.action, c.onAtFirst ? "close" : "open");
    // The fallback of -1 tells a missing key from a stored 0. SettingSplatter, on at first, gives
    // "close" and 0; SettingParticles, off at first, gives "open" and 1.
    EXPECT_EQ(platform::Prefs().GetInt(c.key, -1), c.onAtFirst ? 0 : 1);
  }
  Play("tap SettingsBack\ntap NavLibrary\nwait 1");
  EXPECT_THAT(EffectsInPlay(), ElementsAre("particles"));

  LaunchToLibrary();
  for (const SwitchCase& c : kSwitches) EXPECT_NE(IsOn(c.row), c.onAtFirst) << c.row;
  EXPECT_THAT(EffectsInPlay(), ElementsAre("particles"));
}

TEST_F(SettingsJourney, RemoteDefaultsHoldUntilThePlayerDecides) {
  // These values go against the built-in defaults: three rows that would be on start off, and
  // particles starts on.
  const std::string remote = R"({"standIns": {"remoteConfig": {"pop_show": 0,
      "paint_effect_open": {"open": 0, "color_open": 1, "shock_open": 0}}}})";
  LaunchToLibrary(remote);
  OpenSettings();
  EXPECT_FALSE(IsOn("SettingSplatter") || IsOn("SettingVibration") || IsOn("SettingNotices"));
  EXPECT_TRUE(IsOn("SettingParticles"));

  Play("tap SettingVibration\nwait 0.5");
  EXPECT_EQ(device->vibrations.size(), 1u) << "Switching it on is confirmed";
  EXPECT_EQ(Named("SettingVibration").Find("Handle")->anchoredPosition().x, 24);

  LaunchToLibrary(remote);
  EXPECT_TRUE(IsOn("SettingVibration"));
  // Still the one from the tap: starting with the stored switch on does not vibrate.
  EXPECT_EQ(device->vibrations.size(), 1u);
}

TEST_F(SettingsJourney, RemoteDefaultsThatComeLateReachOnlyTheUntouchedSwitches) {
  LaunchToLibrary();
  OpenSettings();
  // Two taps bring the switch back to on, but now as a stored choice. The fetched open = 0
  // therefore leaves it on, while the untouched particles row follows color_open = 1.
  Play("tap SettingSplatter\ntap SettingSplatter");
  Framework::globalConfig().remote_ColoringEffect = {.open = 0, .color_open = 1};
  Fire(FirebaseConfigFetched{});

  EXPECT_TRUE(IsOn("SettingSplatter") && IsOn("SettingParticles"));
  EXPECT_THAT(device->vibrations, IsEmpty());
}

TEST_F(SettingsJourney, RowsLeadToThePatternsTheRatingAndTheLinksThatAreSet) {
  LaunchToLibrary(R"({"links": {"privacyPolicy": "https://a.example/privacy"}})");
  OpenSettings();
  EXPECT_EQ(game().Fired<SettingPopupShown>().size(), 1u);

  auto& patterns = Framework::Service<gameplay::HighlightPatternService>();
  // The same graphic is read before and after the choice, so the row has to change its texture in
  // place.
  const auto& preview = *Named("SettingHighlight").Find("Pattern")->Get<Graphic>();
  EXPECT_EQ(preview.texture(), patterns.GetPattern(0).get());
  Play("tap SettingHighlight\nwait 1\ntap Pattern2\ntap HighlightDone\nwait 0.5");
  EXPECT_EQ(preview.texture(), patterns.GetPattern(2).get());

  ScrollToEnd();
  EXPECT_EQ(game().Fired<SettingItemChanged>().back().source, "highlight") << "A drag is no tap";
  EXPECT_TRUE(ShowsText("v1.0.0."));
  // Only the privacy policy was given a link, so the support row stays hidden.
  EXPECT_FALSE(Shows("SettingSupport"));
  Play("tap SettingPrivacy\nwait 0.5");
  EXPECT_THAT(game().launcher().opened, ElementsAre("https://a.example/privacy"));

  Play("tap SettingRate\nwait 1\ntap RatingLater\nwait 1");
  EXPECT_TRUE(Shows("SettingsBack"));
}

}  // namespace
}  // namespace tessaly::test
