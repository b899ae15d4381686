/*
 * Drives the popup stack, the touch blocker and the toast by direct calls and simulated taps, then
 * checks the nodes and the recorded events. A popup has to be in the scene before a push by type
 * can show it, and a pop hides the top one. Touch blocking is separate from the stack: holds can
 * overlap, and a mask node takes the touches until the last hold is gone. The tests of fades
 * advance the time to just before and just after the expected change.
 */
#include <gmock/gmock.h>

#include "shell/overlays/toast_view.h"
#include "shell/overlays/touch_mask.h"
#include "shell/popups/popup_triggers.h"
#include "shell/popups/touch_block.h"
#include "shell/theme/screens.h"
#include "tests/shell/support/shell_test.h"

namespace tessaly::test {
namespace {

using shell::PopupBase;
using shell::TouchBlock;
using Toast = ShowToastMessage::MessageType;

class PopupsTest : public ShellTest {
 protected:
  PopupsTest() { OpenCanvas(); }

  template <class Popup = PopupBase>
  static Popup& AddPopup(PopupType type) {
    Node& node = root().AddChild(std::string(NameOf(type)));
    ui::Page(node, "Title");
    return node.Add<Popup>(type);
  }

  /// A button under the overlays, which counts the taps that reach it.
  void AddButtonAndMask() {
    ui::PrimaryButton(root(), "Button", ui::Centered(theme::kButtonSize), "Go", [this] { ++taps; });
    root().AddChild("Mask").Add<shell::TouchMask>();
  }
  // The button is centred, where the tap lands, so the count grows unless something above it takes
  // the touch.
  bool TapGetsThrough() {
    const int before = taps;
    driver().Tap(Stage::Get().screenSize() / 2.0f);
    return taps > before;
  }

  int taps = 0;
};

TEST_F(PopupsTest, PushingAnOpenPopupBringsItToTheTopWithItsNewData) {
  PopupBase& shop = AddPopup(PopupType::Shop);
  PopupBase& setting = AddPopup(PopupType::Setting);
  EXPECT_FALSE(shop.node().active());

  popups().PushType(PopupType::Shop, ViewType::DailyView);
  popups().PushType(PopupType::Setting);
  popups().PushType(PopupType::Shop, ViewType::GameView);
  // No Login popup is in the scene, so this push must do nothing, and four pushes give three
  // events.
  popups().PushType(PopupType::Login);
  EXPECT_EQ(events.Count<PopupPush>(), 3);
  EXPECT_EQ(*shop.dataAs<ViewType>(), ViewType::GameView);
  EXPECT_GT(shop.node().siblingIndex(), setting.node().siblingIndex());

  driver().Tap("ShopBack");
  EXPECT_FALSE(shop.visable());
  EXPECT_EQ(events.Last<PopupPop>().type, PopupType::Shop);
  // Shop was pushed twice but is on the stack once, so after its back button just Setting is left
  // to close. The next try finds nothing, and the extra Pop sends no event, which leaves the count
  // at two.
  EXPECT_TRUE(popups().TryClosePopup());
  EXPECT_FALSE(setting.node().active());
  EXPECT_FALSE(popups().TryClosePopup());
  popups().Pop();
  EXPECT_EQ(events.Count<PopupPop>(), 2);
}

TEST_F(PopupsTest, APopupThatOpensAnotherAsItHidesLeavesThatOneOnTheStack) {
  struct Handover : PopupBase {
    using PopupBase::PopupBase;
    // The push comes in the middle of Pop, while this popup is being hidden. If Pop took off the
    // top entry after hiding, it would remove Shop instead of Subscribe.
    void SetVisable(bool visable) override {
      PopupBase::SetVisable(visable);
      if (!visable) popups().PushType(PopupType::Shop);
    }
  };
  AddPopup<Handover>(PopupType::Subscribe);
  PopupBase& shop = AddPopup(PopupType::Shop);

  popups().PushType(PopupType::Subscribe);
  popups().Pop();
  EXPECT_EQ(popups().top(), &shop);
  popups().Pop();
  EXPECT_TRUE(popups().noVisiblePopup());
}

TEST_F(PopupsTest, TheBackKeyRunsAPopupsOwnClose) {
  struct Stubborn : PopupBase {
    using PopupBase::PopupBase;
    void ClosePopupFunc() override {}
  };
  PopupBase& popup = AddPopup<Stubborn>(PopupType::GameFinish);
  popups().PushType(PopupType::GameFinish);
  // True means that a popup handled the key, not that one was closed: the empty override leaves
  // this one open.
  EXPECT_TRUE(popups().TryClosePopup());
  EXPECT_TRUE(popup.visable());
}

TEST_F(PopupsTest, ASecondPopupOfOneTypeIsRefused) {
  PopupBase& first = AddPopup(PopupType::Shop);
  AddPopup(PopupType::Shop);
  RunFrames();
  // Taking the errors confirms that the refusal was reported once. The first popup must keep its
  // place for the type.
  EXPECT_EQ(TakeUnhandledErrors(), 1);
  popups().PushType(PopupType::Shop);
  EXPECT_EQ(popups().top(), &first);
}

TEST_F(PopupsTest, ATriggerOpensItsPopupOnlyWhileEnabled) {
  auto& trigger = ui::IconButton(root(), "Open", ui::Centered(theme::kIconButtonSize), "settings")
                      .node.Add<shell::PopupTrigger>(PopupType::Setting, ViewType::MyView);
  PopupBase& popup = AddPopup(PopupType::Setting);

  trigger.SetEnabled(false);
  driver().Tap("Open");
  EXPECT_FALSE(popup.visable());
  trigger.SetEnabled(true);
  driver().Tap("Open");
  ASSERT_TRUE(popup.visable());
  EXPECT_EQ(*popup.dataAs<ViewType>(), ViewType::MyView);
}

TEST_F(PopupsTest, TouchesAreBlockedUntilTheLastHoldGoes) {
  AddButtonAndMask();
  // A release without a hold must not be carried over, or it would cancel the hold that follows.
  popups().RemoveBlocking();
  {
    const TouchBlock outer(popups());
    {
      TouchBlock inner(popups(), TouchBlock::Animated);
      // This hold is released by hand and its scope ends right after. The two must count as one
      // release, or the outer hold would go as well.
      inner.Release();
    }
    EXPECT_FALSE(TapGetsThrough());
    // The inner hold was animated, yet the last event is still the outer one's: events are sent
    // when blocking starts and ends, not for holds in between. That makes two in all.
    EXPECT_FALSE(events.Last<ToggleTouchEventIntercptor>().withAnimation);
  }
  EXPECT_TRUE(TapGetsThrough());
  EXPECT_EQ(events.Count<ToggleTouchEventIntercptor>(), 2);
}

TEST_F(PopupsTest, AnAnimatedBlockDimsTheScreenAndHoldsUntilItHasFaded) {
  AddButtonAndMask();
  const auto& dim = *root().Find("Mask")->children().front()->Get<Image>();
  popups().PutBlocking(true);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(dim.alpha(), 0.8f);

  popups().RemoveBlocking();
  // The mask goes on blocking while it fades: still at 0.1 seconds, no longer at 0.4.
  RunSeconds(0.1f);
  EXPECT_FALSE(TapGetsThrough());
  RunSeconds(0.3f);
  EXPECT_TRUE(TapGetsThrough());

  // The fade of one block must not lift the next.
  popups().PutBlocking(true);
  popups().RemoveBlocking();
  popups().PutBlocking(false);
  // No frame ran between the three calls above, so the fade and the new block overlap. After a
  // second the plain block must still hold, and as it does not dim the screen, the alpha is 0.
  RunSeconds(1);
  EXPECT_FALSE(TapGetsThrough());
  EXPECT_EQ(dim.alpha(), 0);
}

TEST_F(PopupsTest, ANewToastReplacesTheOldOneAndStaysForItsOwnDuration) {
  Node& toast = root().AddChild("Toast").Add<shell::ToastView>().node();
  // Looks the sprite up anew on each call, because a message changes it.
  const auto icon = [&] { return toast.Find("Icon")->Get<Image>()->sprite(); };

  Fire(ShowToastMessage{.type = Toast::GameStartFailed});
  RunSeconds(1);
  EXPECT_EQ(icon(), theme::GetSprite("ui/warning"));

  Fire(ShowToastMessage{.type = Toast::ExitAppConfirm, .duration = 3});
  // The second message starts the toast over, so it is transparent again at once.
  EXPECT_EQ(toast.Get<CanvasGroup>()->alpha(), 0);
  EXPECT_EQ(icon(), theme::GetSprite("ui/info"));
  // The times count from the second message, and the fades come on top of its 3 seconds: the toast
  // is fully visible at 3.7 seconds and gone by 4.1.
  RunSeconds(3.7f);
  EXPECT_EQ(toast.Get<CanvasGroup>()->alpha(), 1);
  EXPECT_EQ(toast.Find("Message")->Get<Text>()->text(), "Back again to exit app.");
  RunSeconds(0.4f);
  EXPECT_FALSE(toast.active());
}

}  // namespace
}  // namespace tessaly::test
