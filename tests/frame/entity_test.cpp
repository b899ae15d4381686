/*
 * Checks how entities find their parents in the node tree, how messages travel along it, and how
 * pointer input becomes such messages. In the first half, stations write their letter into a
 * shared trace, so the string shows who was reached and in which order. In the second half, nested
 * catchers that cover the same area note the pointer events they get, while the driver drags and
 * taps. Both halves rely on delivery being finished when the call returns.
 */
#include "frame/entity/ui_pointer_event_parser.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::test {
namespace {

// Points to a string of the sender, so that all receivers write into the same one. The string must
// outlive the delivery.
struct Ping : EntityMessage {
  std::string* trace = nullptr;
};

/// Writes its letter into every ping.
class Station final : public EntityComponent {
 public:
  Station(Node& node, char letter, bool captures = false)
      : EntityComponent(node), _letter(letter), _captures(captures) {
    Handle<Ping>(&Station::OnPing);
  }

  std::string BubblePing() const {
    std::string trace;
    Bubble(Ping{.trace = &trace});
    return trace;
  }

 private:
  void OnPing(Ping& ping, Entity& dispatcher) const {
    *ping.trace += _letter;
    // Capturing is done by naming a captor. The message still reaches the other components of the
    // same node, but no node above it.
    if (_captures) ping.captor = &dispatcher;
  }

  char _letter;
  bool _captures;
};

using EntityTree = EngineTest;

TEST_F(EntityTree, ANodeUnderAPlainNodeIsARootThoughANodeStandsHigherUp) {
  root().Add<Station>('r');
  Node& row = root().AddChild("row");
  const auto& leaf = row.AddChild("leaf").Add<Station>('l');
  // The link goes to the entity on the node directly above. `row` has none, so the search ends
  // there and does not go on to the root.
  EXPECT_EQ(leaf.entity().parent(), nullptr);
  EXPECT_EQ(leaf.BubblePing(), "l");

  // Giving `row` an entity closes the gap, also for a leaf that was there before it.
  NodeComponent::Of(row);
  EXPECT_EQ(leaf.BubblePing(), "lr");
}

TEST_F(EntityTree, AMessageBubblesThroughInactiveNodesUntilANodeCapturesIt) {
  root().Add<Station>('r');
  Node& page = root().AddChild("page", /*active=*/false);
  Node& row = page.AddChild("row");
  NodeComponent::Of(page);
  NodeComponent::Of(row);
  const auto& leaf = row.AddChild("leaf").Add<Station>('l');
  EXPECT_EQ(leaf.BubblePing(), "lr");

  page.Add<Station>('p', /*captures=*/true);
  page.Add<Station>('q');
  // `p` captures, yet `q` on the same node still gets the message; `r` on the root no longer does.
  EXPECT_EQ(leaf.BubblePing(), "lpq");
}

TEST_F(EntityTree, TheTreeIsTheSameWhicheverNodeOfALayoutComesFirst) {
  Node& page = root().AddChild("page");
  Node& row = page.AddChild("row");
  const auto& leaf = row.AddChild("leaf").Add<Station>('l');
  const auto& other = row.AddChild("other").Add<Station>('o');
  // Entities come from the bottom up here: the leaves first, then `row`, then `page`. Each
  // newcomer has to take in the children already below it.
  NodeComponent::Of(row);
  page.Add<Station>('p');
  EXPECT_EQ(leaf.BubblePing(), "lp");
  EXPECT_EQ(other.BubblePing(), "op");
  EXPECT_EQ(other.entity().siblingIndex(), 1);
}

TEST_F(EntityTree, ABroadcastGoesParentsFirstCapturedOrNot) {
  const auto& top = root().Add<Station>('t', /*captures=*/true);
  Node& left = root().AddChild("left");
  left.Add<Station>('l');
  root().AddChild("right").Add<Station>('r');
  left.AddChild("deep").Add<Station>('d');

  std::string trace;
  top.entity().BroadcastEvent(Ping{.trace = &trace});
  // Each branch is finished before the next begins: `d` under `left` comes before `r`. Level by
  // level it would be "tlrd". That `t` captures changes nothing.
  EXPECT_EQ(trace, "tldr");
}

TEST_F(EntityTree, ATargetedMessageReachesOnlyAnAncestor) {
  const auto& top = root().Add<Station>('t');
  const auto& left = root().AddChild("left").Add<Station>('l');
  const auto& right = root().AddChild("right").Add<Station>('r');

  std::string trace;
  // Only the target hears it, so the sender's own `l` is missing. The second call aims at a
  // sibling, which is not above the sender, and reaches nobody.
  left.entity().BubbleEventToTarget(Ping{.trace = &trace}, top.entity());
  left.entity().BubbleEventToTarget(Ping{.trace = &trace}, right.entity());
  EXPECT_EQ(trace, "t");
}

TEST_F(EntityTree, TheTreeFollowsMovedAndDestroyedNodes) {
  NodeComponent::Of(root());
  const auto& first = root().AddChild("first").Add<Station>('f');
  const auto& second = root().AddChild("second").Add<Station>('s');
  const auto& third = root().AddChild("third").Add<Station>('t');
  int moves = 0;
  NodeComponent::Of(first.node()).AddHandler<NodeParentChanged>(first, [&] { ++moves; });

  // Below a plain node the entity loses its parent, which counts as the first move.
  first.node().SetParent(third.node().AddChild("plain"));
  EXPECT_EQ(first.BubblePing(), "f");
  Node& relay = third.node().AddChild("relay");
  NodeComponent::Of(relay);
  first.node().SetParent(relay);
  // Setting the parent it already has is no move: the count stays at 2.
  first.entity().SetParent(first.entity().parent());
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(first.BubblePing(), "ft");
  // `first` has left the root's children, so `second` is at 0 and `third` at 1.
  EXPECT_EQ(third.entity().siblingIndex(), 1);

  second.node().Destroy();
  std::string trace;
  // A destroyed node is left out at once, in the same frame. The sibling index is checked only
  // after a frame has run.
  NodeComponent::Of(root()).entity().BroadcastEvent(Ping{.trace = &trace});
  EXPECT_EQ(trace, "tf");
  RunFrames();
  EXPECT_EQ(third.entity().siblingIndex(), 0);
}

/// Captures drags in one direction, or none, and notes what reaches it.
class Catcher final : public EntityComponent {
 public:
  Catcher(Node& node, std::optional<DragDirection> direction) : EntityComponent(node) {
    // Fills its parent, so nested catchers all lie under the same point and the innermost is hit.
    node.Stretch();
    // Replaces the trace instead of adding to it, so each gesture starts afresh.
    Handle<PointerDownEvent>([this] { trace = "down"; });
    Handle<DragBeginEvent>([this, direction](DragBeginEvent& begin) {
      // A catcher without a direction never matches and so never captures.
      if (begin.direction == direction) Capture(begin);
    });
    // A drag sends one event after another; however many arrive in a row, they leave a single
    // word.
    Handle<DragContinueEvent>([this] { trace += trace.ends_with("drag") ? "" : " drag"; });
    Handle<PointerUpEvent>([this] { trace += " up"; });
    Handle<DragEndEvent>([this] { trace += " end"; });
    Handle<ClickEvent>([this] { trace += " click"; });
  }

  std::string trace;
};

struct Pointers : EngineTest {
  // From the start, `kAbove` is 10 across and 300 up, `kAside` 300 across and 10 up, so each is
  // clearly one direction.
  static constexpr Vec2 kStart{300, 600}, kAbove{310, 900}, kAside{600, 610};

  static Catcher& Nest(Node& parent, std::optional<DragDirection> direction) {
    return parent.AddChild("area").Add<Catcher>(direction);
  }
  // Holds the parser and is the innermost node, so what the parser sends bubbles from here through
  // the list and the pager.
  static Catcher& Card(Node& parent) {
    Catcher& card = Nest(parent, std::nullopt);
    card.node().Add<UiPointerEventParser>();
    return card;
  }
};

TEST_F(Pointers, AListAndItsPagerEachGetTheirOwnDragsAndOnlyATapClicks) {
  const auto& pager = Nest(root(), DragDirection::Horizontal);
  const auto& list = Nest(pager.node(), DragDirection::Vertical);
  const auto& card = Card(list.node());

  driver().Drag(kStart, kAbove, 0.2f);
  // The press and the release reach all three, but the drag and its end only the one that captured
  // it. A captured drag gives no click, not even to the card.
  EXPECT_EQ(list.trace, "down drag up end");
  EXPECT_EQ(pager.trace, "down up");
  EXPECT_EQ(card.trace, "down up");

  driver().Drag(kStart, kAside, 0.2f);
  EXPECT_EQ(list.trace, "down up");
  EXPECT_EQ(pager.trace, "down drag up end");

  driver().Tap(kStart);
  EXPECT_EQ(card.trace, "down up click");
}

TEST_F(Pointers, ADragThatNobodyWantsIsOfferedInTheOtherDirection) {
  const auto& list = Nest(root(), DragDirection::Vertical);
  Card(list.node());
  driver().Drag(kStart, kAside, 0.2f);
  // The movement is horizontal and the list wants vertical. As nobody takes the first offer, the
  // list gets a second one that suits it.
  EXPECT_EQ(list.trace, "down drag up end");
}

TEST_F(Pointers, ADragThatNobodyCapturesEndsInAClick) {
  const auto& card = Card(root());
  driver().Drag(kStart, kAside, 0.2f);
  // Without a captor, even a movement of 300 pixels counts as a tap.
  EXPECT_EQ(card.trace, "down up click");
}

TEST(DragDirections, MovementSteeperThanThirtyDegreesIsVertical) {
  // The tangent of 30 degrees is about 0.577. (10, 6) has a slope of 0.6 and is vertical; (10,
  // 5.7) has 0.57 and is horizontal. Signs do not matter, and no movement at all counts as
  // horizontal.
  for (const Vec2& steep : {Vec2(1, 1), {0, -1}, {-1, 1}, {10, 6}, {-10, -6}}) {
    EXPECT_EQ(UiPointerEventParser::CalculateDirection(steep), DragDirection::Vertical);
  }
  for (const Vec2& flat : {Vec2(0, 0), {1, 0}, {-1, 0}, {10, 5.7f}, {-10, -5.7f}}) {
    EXPECT_EQ(UiPointerEventParser::CalculateDirection(flat), DragDirection::Horizontal);
  }
}

}  // namespace
}  // namespace tessaly::test
