/*
 * Checks buying, from the shop model's purchase flow up to the shop, subscription and achievement
 * popups. `Catalogue` loads the model and buys from it directly; `ShopScreens` adds the popups
 * above a blank one and works them by taps, then reads the outcome from labels, events and the
 * popup stack. A restart drops both the model and the screens, so `Stock` and `Build` have to
 * follow it in that order.
 */
#include <gmock/gmock.h>

#include "economy/achievements/achievement_popup.h"
#include "economy/notifications/notification_popup.h"
#include "economy/shop/navigation_view_shop_button.h"
#include "economy/shop/shop_model.h"
#include "economy/shop/shop_view.h"
#include "economy/shop/subscribe_view.h"
#include "economy/shop/views/item_views.h"
#include "shell/theme/builders.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::economy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ViewType;

class Catalogue : public test::EconomyTest {
 protected:
  Catalogue() { Stock(); }

  void Stock() { Await(AddModel<ShopModel>().BuildLoadTask()()); }
  static ShopModel& model() { return Framework::Model<ShopModel>(); }
  // Counts from 0, while the screens count from 1: `hints(2)` is the pack of 48 shown as
  // `HintPack3`. The shelf keeps ownership.
  static ShopItem* hints(int place) { return model().hintShelf().items().at(place).get(); }
};

TEST_F(Catalogue, AHintPackIsReportedDeliveredUnderATouchBlockAndConfirmed) {
  events.Clear();
  EXPECT_TRUE(Await(model().PurchaseItem(hints(2))));

  // The click is reported first. The touch block then goes on and off around the delivery, and
  // success is claimed after it is lifted.
  EXPECT_THAT(events.names(),
              ElementsAre("IAPPurchaseExecuted", "ToggleTouchEventIntercptor", "IncreaseItem",
                          "RewardEarned", "ToggleTouchEventIntercptor", "IAPPurchaseExecuted",
                          "ShowToastMessage"));
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 48);
  const auto steps = events.All<IAPPurchaseExecuted>();
  EXPECT_TRUE(steps[0].isClick && !steps[0].succeeded);
  EXPECT_TRUE(!steps[1].isClick && steps[1].succeeded);
  EXPECT_EQ(steps[1].item->purchaseContract().id(), "kestra_hint_48");
}

TEST_F(Catalogue, AFailedDeliveryLiftsTheTouchBlockAndClaimsNoSuccess) {
  struct FullStorage final : Owner, IGlobalEventListener {
    EventHandlerBindings GetHandlerBindings() override {
      // Fails the delivery from within, while the touch block is on, by throwing in answer to the
      // item event.
      return {Bind<IncreaseItem>([] { throw std::runtime_error("No room"); })};
    }
  } storage;
  ListenWhenReady(storage);

  EXPECT_THROW(Await(model().PurchaseItem(hints(0))), std::runtime_error);
  EXPECT_FALSE(popups().blocking());
  EXPECT_FALSE(events.Last<IAPPurchaseExecuted>().succeeded);
  EXPECT_EQ(events.Count<ShowToastMessage>(), 0);
}

TEST_F(Catalogue, CurrencySymbolsComeFromTheCode) {
  EXPECT_EQ(CurrencySymbol::FromIsoCode("EUR"), "€");
  EXPECT_EQ(CurrencySymbol::FromIsoCode("XXX"), "");
}

/// The popups and the shop button, over a blank popup that must outlast them.
class ShopScreens : public Catalogue {
 protected:
  ShopScreens() { Build(); }

  void Build() {
    OpenCanvas();
    ui::Group(root(), "Slot", ui::Centered({116, 116}))
        .AddChild("NavShop")
        .Add<NavigationViewShopButton>();
    beneath = &root().AddChild("Beneath").Add<shell::PopupBase>(PopupType::Setting);
    root().AddChild("Shop").Add<ShopView>();
    root().AddChild("Subscribe").Add<SubscribeView>();
    root().AddChild("Achievements").Add<economy::AchievementPopup>();
    RunFrames(2);
    popups().PushType(PopupType::Setting);
    events.Clear();
  }

  void Open(PopupType type, ViewType from) {
    popups().PushType(type, from);
    RunSeconds(0.6f);
  }
  void Tap(std::string_view name) {
    driver().Tap(name);
    RunSeconds(0.6f);
  }
  static bool Shows(std::string_view name) { return Driver::FindVisible(name) != nullptr; }

  /// What can be read at or below a node.
  static std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const Text* label : root().Find(name)->GetAllInChildren<Text>()) {
      texts.push_back(label->text());
    }
    return texts;
  }

  std::vector<std::string> SubscribeClicks() const {
    std::vector<std::string> clicks;
    for (const auto& click : events.All<SubscribeViewButtonClicked>()) {
      clicks.push_back(click.clickType);
    }
    return clicks;
  }

  static void GoTo(ViewType page) {
    Framework::Model<shell::RootViewModel>().currentMainPage.SetValue(page);
  }

  shell::PopupBase* beneath;
};

TEST_F(ShopScreens, EveryOfferShowsItsPriceAndItsDiscount) {
  Open(PopupType::Shop, DailyView);
  EXPECT_THAT(TextsOf("HintPack1"), ElementsAre("×6", "$0.99"));
  EXPECT_THAT(TextsOf("HintPack2"), ElementsAre("×18", "$1.99", "POPULAR"));
  EXPECT_THAT(TextsOf("HintPack3"), ElementsAre("×48", "$7.98", "$3.99", "50% OFF"));
  // The discount follows from the two prices, to a whole percent: 1 - 6.99 / 11.46 is 0.39.
  EXPECT_THAT(TextsOf("HintPack4"), ElementsAre("×108", "$11.46", "$6.99", "39% OFF"));

  Open(PopupType::Subscribe, BannerSlider);
  EXPECT_THAT(TextsOf("SubscribeWeekly"), ElementsAre("Weekly", "$4.99"));
  EXPECT_THAT(TextsOf("SubscribeMonthly"), ElementsAre("Monthly", "$9.99", "$19.98", "50% OFF"));
  EXPECT_THAT(TextsOf("SubscribeYearly"), ElementsAre("Yearly", "$69.99", "$349.95", "80% OFF"));
}

TEST_F(ShopScreens, RemoteValuesChooseWhatTheVipBannerOffers) {
  struct Case {
    int layout, combo;
    const char* button;
    /// Empty if a tap takes nothing.
    std::string taken;
  };
  // Combo 4 names no period, so the label has no name, yet price and purchase are those of the
  // weekly one. Layout 3 sells nothing from the banner: the button has another text, and a tap
  // leaves the banner up.
  for (const Case& c : {Case{1, 1, "Weekly $4.99", "1"}, Case{2, 3, "Yearly $69.99", "3"},
                        Case{1, 4, " $4.99", "1"}, Case{3, 2, "Become a VIP", ""}}) {
    SCOPED_TRACE(c.button);
    // Ends the VIP state that the case before may have bought, as a VIP sees no banner.
    RestartEconomy();
    Stock();
    Build();
    // Set after `Build`, so the shop has to read them when it opens.
    Framework::globalConfig().remote_StorePremiumUI = c.layout;
    Framework::globalConfig().remote_PremiumCombo = c.combo;

    Open(PopupType::Shop, DailyView);
    EXPECT_THAT(TextsOf("VipBuy"), ElementsAre(c.button));
    Tap("VipBuy");
    EXPECT_EQ(IsVip() ? events.Last<SubscribePurchased>().type : "", c.taken);
    EXPECT_EQ(Shows("VipBanner"), c.taken.empty());
    EXPECT_TRUE(Shows("HintPack4Buy"));
  }
}

TEST_F(ShopScreens, TheBannerAdMakesWayAndReturnsOnlyToTheGameView) {
  for (const ViewType from : {GameView, DailyView}) {
    ads().ShowBanner(AdvertisementService::kColoringBanner);
    Open(PopupType::Shop, from);
    EXPECT_EQ(events.Last<IapViewShown>().location, from);
    EXPECT_FALSE(viewer.bannerHeight);
    Tap("ShopBack");
    // From `DailyView` the banner stays down even though it was up before the shop opened.
    EXPECT_EQ(viewer.bannerHeight.has_value(), from == GameView);
  }
}

TEST_F(ShopScreens, AClosingPopupTakesNoSecondTapAndCanBeReopened) {
  Open(PopupType::Shop, DailyView);
  driver().Tap("ShopBack");
  // No time is run between the taps, so this one meets a popup that is already closing. Were it
  // taken, `beneath` would be popped as well.
  driver().Tap("ShopBack");
  EXPECT_EQ(popups().top(), beneath);

  // Reopened before the closing has run its time; the old closing must not hide the new showing,
  // which the purchase checks.
  Open(PopupType::Shop, DailyView);
  Tap("HintPack2Buy");
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 18);
  Tap("ShopBack");
  EXPECT_FALSE(Shows("Shop"));
}

TEST_F(ShopScreens, EveryShowSelectsTheMonthlyPeriodAndIsCounted) {
  Open(PopupType::Subscribe, PromotionPopup_Premium);
  Tap("SubscribeYearly");
  Tap("SubscribeClose");
  EXPECT_EQ(events.Count<CloseNotificationPopup>(), 1);

  Open(PopupType::Subscribe, BannerSlider);
  // No period is tapped this time. Type 2 is the monthly one, so the yearly choice from the first
  // showing has been dropped.
  Tap("SubscribeContinue");
  EXPECT_TRUE(IsVip());
  EXPECT_EQ(events.Last<SubscribePurchased>().type, "2");
  EXPECT_EQ(events.Last<SubscribePurchased>().viewPresentationCount, 2);
  EXPECT_THAT(SubscribeClicks(), ElementsAre("0", "2", "0"));
  // Reported when the purchase guide opened the popup, which neither showing here did.
  EXPECT_THAT(events.All<SubscribePromotionShown>(), IsEmpty());
  EXPECT_EQ(popups().top(), beneath);
  EXPECT_FALSE(root().Find("SubscribeWeekly")->active());
}

TEST_F(ShopScreens, OpenedByThePurchaseGuideItReportsTheAnswer) {
  Open(PopupType::Subscribe, PurchaseGuide);
  popups().TryClosePopup();
  EXPECT_EQ(events.Last<SubscribePromotionShown>().action, "close");

  Open(PopupType::Subscribe, PurchaseGuide);
  Tap("SubscribeWeekly");
  Tap("SubscribeContinue");
  EXPECT_EQ(events.Last<SubscribePromotionShown>().action, "click");
  EXPECT_EQ(events.Last<SubscribePurchased>().type, "1");
}

TEST_F(ShopScreens, TheDigitsOfARemoteValueNameThePagesWithAShopButton) {
  const auto pagesWithButton = [] {
    std::string digits;
    // Pairs each page with its digit by position: 1 for `LibraryView` up to 4 for `MyView`.
    for (char digit = '1'; const ViewType page : {LibraryView, CollectionView, DailyView, MyView}) {
      GoTo(page);
      if (Shows("NavShop")) digits += digit;
      ++digit;
    }
    return digits;
  };
  EXPECT_EQ(pagesWithButton(), "23");

  // The order of the digits does not matter, and those that name no page, such as 0 and 5, are
  // passed over. A fifth digit is not read: 14000 gives page 4 but not 1. A negative value gives
  // no page, and a first field of 0 switches the button off.
  const std::pair<Remote_IAPIconShow, std::string> cases[] = {
      {{1, 5}, ""},   {{1, 0}, ""},    {{1, 105}, "1"},     {{1, 14000}, "4"},
      {{1, -12}, ""}, {{0, 1234}, ""}, {{1, 4321}, "1234"},
  };
  for (const auto& [config, pages] : cases) {
    Framework::globalConfig().remote_IAPIconShow = config;
    // The button takes in a changed value on this event.
    Fire(FirebaseConfigFetched{});
    EXPECT_EQ(pagesWithButton(), pages) << config.page;
  }

  GrantVip();
  EXPECT_FALSE(Shows("NavShop"));
  EXPECT_EQ(pagesWithButton(), "");
}

TEST_F(ShopScreens, APurchaseInsideAPromptIsDeliveredAndConfirmsThePrompt) {
  Node& prompts = root().AddChild("Prompts").Add<NotificationPopup>().node();
  // The offer sits inside the prompt's own node, so that buying it also answers the prompt.
  Node& pack = ui::Group(prompts, "Pack", ui::Centered({330, 316}));
  pack.Add<ShopViewSingleBagItemDeliverContractShopItem>(0).SetData(hints(0));
  bool confirmed = false;
  Fire(PushNotification{.notificationType = NotificationType::TopNotification,
                        .confirmCallback = [&] { confirmed = true; }});
  Fire(ShowNotificationPopup{});
  RunFrames();

  Tap("PackBuy");
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 6);
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(events.Last<SubscribePromotionShown>().source, "store_beginner");
  // The prompt has closed itself after the purchase.
  EXPECT_EQ(popups().top(), beneath);
}

TEST_F(ShopScreens, TheAchievementsCloseOnlyThemselvesAndNeverLightTheBadge) {
  Open(PopupType::Achievement, None);
  // Opening it twice must not stack it twice, as one tap on the back button has to lead to
  // `beneath`.
  Open(PopupType::Achievement, None);
  Tap("AchievementsBack");
  EXPECT_EQ(popups().top(), beneath);

  Fire(GalleryTabShown{});
  EXPECT_EQ(events.Count<RankVisualStateUpdated>(), 2);
  EXPECT_FALSE(events.Last<RankVisualStateUpdated>().isOn);
}

}  // namespace
}  // namespace tessaly::economy
