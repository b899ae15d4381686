/*
 * Feeds gestures to a scroll view as the movements of one pointer, and zooms by scaling the scroll
 * view's content. Drag and pinch messages move that pointer, while holds and clicks become
 * positions in the picture. Resets and focusing clear what was going on, work out where the
 * content must lie, and place it at once or ease it there in a routine. Pinches and these moves
 * resize the content as they scale it; other requests for a resize wait in a flag that Update
 * serves once per frame.
 */
#include "gameplay/gestures/game_view_scroll_view_controller.h"

#include <utility>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "frame/events/global_event_service.h"
#include "frame/events/picture_events.h"
#include "gameplay/gestures/banner_offset.h"

namespace tessaly::gameplay {
namespace {

constexpr float kBottomInset = 25;
// Compared with the faster of the two axes, so a glide at (4, 4) counts as at rest although its
// length is about 5.7.
constexpr float kGlideRestingSpeed = 5;

constexpr std::string_view kLongTouchRoutine = "SendLongTouchEvent";
// Counted from the hold message, which the dispatcher sends 0.033 s after the press: about 0.63 s
// in all.
constexpr float kLongTouchSeconds = 0.6f;

constexpr float kTranslateSeconds = 0.8f;
/// A point this near the centre, in pixels, needs no focusing.
constexpr float kCenteredDistance = 1;

/// How a value closes in on its target, and how near counts as there.
struct Smoothing {
  float smoothTime;
  float maxSpeed;
  float tolerance;

  // `velocity` carries over from frame to frame, so the caller keeps one for each value, starting
  // at zero. The tolerance plays no part here; the loops that call this test it themselves.
  template <class T>
  T Step(T current, T target, T& velocity) const {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::delta());
  }
};
constexpr Smoothing kMoveScale{0.15f, 1000, 0.01f};
constexpr Smoothing kMovePosition{0.15f, 30000, 0.02f};
constexpr Smoothing kRevision{0.1f, 10000, 0.001f};

}  // namespace

GameViewScrollViewController::GameViewScrollViewController(Node& node,
                                                           MultiTouchEventDispatcher& dispatcher,
                                                           ScrollView& scrollRect,
                                                           Node& renderTarget)
    : EntityComponent(node),
      _dispatcher(dispatcher),
      _scrollRect(scrollRect),
      _renderTarget(renderTarget) {
  using Self = GameViewScrollViewController;
  Handle<MultiTouchHold>(&Self::OnMultiTouchHold);
  Handle<MultiTouchClick>(&Self::OnMultiTouchClick);
  Handle<MultiTouchBeginDrag>(&Self::OnMultiTouchBeginDrag);
  Handle<MultiTouchDrag>(&Self::OnMultiTouchDrag);
  // This only reports the resting place. The release that follows ends the drag itself.
  Handle<MultiTouchEndDrag>(&Self::SendTranslationEnd);
  Handle<MultiTouchRelease>(&Self::OnMultiTouchRelease);
  Handle<MultiTouchSwipe>(&Self::OnMultiTouchSwipe);
  Handle<MultiTouchBeginPinch>(&Self::OnMultiTouchBeginPinch);
  Handle<MultiTouchPinch>(&Self::OnMultiTouchPinch);
  Handle<MultiTouchEndPinch>(&Self::OnMultiTouchEndPinch);
}

void GameViewScrollViewController::OnStart() { ListenWhenReady(*this); }

EventHandlerBindings GameViewScrollViewController::GetHandlerBindings() {
  return {Bind<BannerADRectRefresh>(&GameViewScrollViewController::OnBannerADRectRefresh)};
}

// The limits come before Reset, which bubbles a zoom message normalized by them, and the offset
// before it too, since it decides where the centre lies.
void GameViewScrollViewController::Init(float minZoomScale, float maxZoomScale, Vec2 centerOffset) {
  _minScale = minZoomScale;
  _maxScale = maxZoomScale;
  _viewCenterOffset = centerOffset;
  Reset(true, 1);
  SetBottomInset(kBottomInset);
}

void GameViewScrollViewController::ClearState() {
  _resetAction.Stop();
  _reviseAction.Stop();
  // A stopped AnimateMove does not reach its own last line, so the scroll view is enabled here. A
  // finger that is still down starts a new drag with its next drag message.
  _scrollRect.SetEnabled(true);
  EndDrag();
}

void GameViewScrollViewController::Update() {
  const Vec2 speed = _scrollRect.velocity();
  // Set by a swipe and cleared here, so that one glide reports its end once, not in each slow
  // frame.
  if (_scrolling && std::max(std::abs(speed.x), std::abs(speed.y)) < kGlideRestingSpeed) {
    _scrolling = false;
    SendTranslationEnd();
  }
  if (std::exchange(_needUpdate, false)) FitContent();
}

// Taps and long touches

void GameViewScrollViewController::OnMultiTouchHold(const MultiTouchEvent& message) {
  _scrolling = false;
  _scrollRect.StopMovement();
  // A long touch that went on as a drag had no click to swallow, and must not take this one.
  _longTouchTriggered = false;
  // A quick tap sends hold, release and click in one go; the click then stops the routine started
  // here before its delay is over.
  StopRoutine(kLongTouchRoutine);
  StartRoutine(SendLongTouchEvent(message.data.pStart), kLongTouchRoutine);
}

Routine GameViewScrollViewController::SendLongTouchEvent(Vec2 screenPoint) {
  co_await Delay(kLongTouchSeconds);
  // Set even when the point lies beside the picture, so that the click is swallowed there as well.
  _longTouchTriggered = true;
  if (const auto position = Normalize(screenPoint)) {
    Log::Info("Send Long Touch !!!");
    Bubble(GameViewRendererLongTouch{.normalizedTouchPosition = *position});
  }
}

void GameViewScrollViewController::OnMultiTouchClick(const MultiTouchEvent& message) {
  StopRoutine(kLongTouchRoutine);
  // With a finger lifted 0.3 s after the hold, the flag is still false and the click goes out.
  // After 0.8 s it is true, and is used up here.
  if (std::exchange(_longTouchTriggered, false)) return;
  if (const auto position = Normalize(message.data.pStart)) {
    Bubble(GameViewRendererClick{.normalizedTouchPosition = *position});
  }
}

// For a picture from (-200, -100) with size (400, 200), the local point (100, 0) gives (300, 100)
// / (400, 200) = (0.75, 0.5).
std::optional<Vec2> GameViewScrollViewController::Normalize(Vec2 screenPoint) const {
  const Rect picture = _renderTarget.rect();
  const Vec2 local = _renderTarget.ToLocal(screenPoint);
  if (!picture.Contains(local)) return std::nullopt;
  return (local - picture.min) / picture.size();
}

// Drags

void GameViewScrollViewController::OnMultiTouchBeginDrag(const MultiTouchEvent& message) {
  StopRoutine(kLongTouchRoutine);
  // During an animated move the scroll view is disabled and `_dragging` stays false. Later drag
  // messages try again, so a finger still moving when the move ends takes hold from there.
  if (_dragging || !_scrollRect.enabled()) return;
  _dragCursor = message.data.pCurrent;
  _scrollRect.BeginDrag({.position = _dragCursor});
  _needUpdate = _dragging = true;
}

void GameViewScrollViewController::OnMultiTouchDrag(const MultiTouchEvent& message) {
  if (!_dragging) return OnMultiTouchBeginDrag(message);
  DragBy(message.data.pDelta);
}

void GameViewScrollViewController::OnMultiTouchRelease() {
  if (!_dragging) return;
  EndDrag();
  // Stopping the movement is what sets a release apart from a swipe, which leaves the speed for
  // the glide.
  _scrollRect.StopMovement();
}

// The dispatcher sends neither an end of drag nor a release with a swipe, so the drag has to end
// here.
void GameViewScrollViewController::OnMultiTouchSwipe() {
  if (!_dragging) return;
  EndDrag();
  _scrolling = true;
}

void GameViewScrollViewController::DragBy(Vec2 delta) {
  // The cursor adds up deltas instead of taking the finger's position. When a second finger lands,
  // the tracked point jumps from the first finger to the midpoint, and the content must not jump
  // along.
  _dragCursor += delta;
  _scrollRect.Drag({.position = _dragCursor});
  _needUpdate = true;
}

void GameViewScrollViewController::EndDrag() {
  _dragging = false;
  _scrollRect.EndDrag();
}

// Pinches

void GameViewScrollViewController::OnMultiTouchBeginPinch(const MultiTouchEvent& message) {
  // A pinch is a drag as well. If one finger was dragging already, this returns early and the
  // cursor goes on from where it was.
  OnMultiTouchBeginDrag(message);
  if (!_dragging) return;
  // Otherwise the routine and the fingers would both set the scale.
  _reviseAction.Stop();
  _unclampedScale = scale();
}

void GameViewScrollViewController::OnMultiTouchPinch(const MultiTouchEvent& message) {
  if (!_dragging) return OnMultiTouchBeginPinch(message);
  const MultiTouchEventData& pinch = message.data;
  // Fingers that go from 200 to 250 pixels apart send dCurrent 250 and dDelta 50, so the distance
  // before was 200 and the ratio 1.25.
  const float distanceBefore = pinch.dCurrent - pinch.dDelta;
  // Two fingers on one spot give no ratio.
  const bool apart = pinch.dCurrent > 0 && distanceBefore > 0;
  // About where the centre was: the drag then takes that point to where it is now.
  ScaleAbout(pinch.pCurrent - pinch.pDelta,
             ClampScale(apart ? pinch.dCurrent / distanceBefore : 1));
  DragBy(pinch.pDelta);
  _lastPinchCenter = pinch.pCurrent;
  SendZoomChanged();
}

void GameViewScrollViewController::OnMultiTouchEndPinch() {
  _scrollRect.StopMovement();
  _reviseAction.Stop();
  // `_dragging` stays set, because the remaining finger goes on with the same drag.
  _reviseAction = StartRoutine(ReviseScale());
  Fire(PictureFocusChanged{});
}

// The product is kept unclamped, so fingers that went past a limit have to come back before the
// picture follows. With a maximum of 8, a ratio of 1.5 at scale 8 stores 12 and returns 8; a ratio
// of 0.5 then gives 6.
float GameViewScrollViewController::ClampScale(float scaleDelta) {
  _unclampedScale *= scaleDelta;
  return std::clamp(_unclampedScale, _minScale, _maxScale);
}

/// Eases a scale that lies beyond the limits back within them.
Routine GameViewScrollViewController::ReviseScale() {
  const float target = std::clamp(scale(), _minScale, _maxScale);
  // The clamp returns a scale within the limits unchanged, so the exact comparison holds. Pinches
  // are clamped already; a scale outside can come from a lowered maximum or from Reset, which does
  // not clamp.
  if (scale() == target) co_return;

  for (float velocity = 0; std::abs(scale() - target) > kRevision.tolerance;) {
    ScaleAbout(_lastPinchCenter, kRevision.Step(scale(), target, velocity));
    SendZoomChanged();
    co_await NextFrame();
  }
  // The loop stops up to 0.001 short, so the target is set exactly.
  ScaleAbout(_lastPinchCenter, target);
  SendZoomChanged();
  SendTranslationEnd();
}

void GameViewScrollViewController::ScaleAbout(Vec2 screenPoint, float scale) {
  // Taken in the picture's own space before scaling, this names the same spot of the picture
  // afterwards. The difference between `screenPoint` and its new place is the shift that puts it
  // back under the fingers.
  const Vec2 held = _renderTarget.ToLocal(screenPoint);
  content().SetScale(scale);
  // Resizing comes before the shift is measured, so anything it moves is corrected too.
  FitContent();
  _scrollRect.UpdateContentPos(screenPoint - _renderTarget.ToWorld(held));
}

// Moves

void GameViewScrollViewController::Reset(bool immediate, float targetScale) {
  DoReset(immediate, _renderTarget.rect().center(), targetScale);
  Fire(PictureFocusReset{});
}

void GameViewScrollViewController::Reset(Vec2 targetPos, float targetScale) {
  DoReset(false, _renderTarget.rect().At(targetPos), targetScale);
  Fire(PictureFocusReset{});
}

bool GameViewScrollViewController::Focus(Vec2 normalizedPosition, float normalizedZoomScale) {
  const Vec2 focusPos = _renderTarget.rect().At(normalizedPosition);
  // With limits of 0.9 and 8, a normalized zoom of 0.5 gives 4.45.
  DoReset(false, focusPos, Lerp(_minScale, _maxScale, normalizedZoomScale));
  Fire(PictureFocusChanged{});
  return Distance(_renderTarget.ToWorld(focusPos), viewCenter()) > kCenteredDistance;
}

void GameViewScrollViewController::TranslateWithScale(Vec2 worldPos, float scale) {
  // Drags and pinches cannot begin until ClearState, which Reset and Focus also run, enables it
  // again.
  _scrollRect.SetEnabled(false);
  TweenWorldPosition(content(), worldPos, kTranslateSeconds).SetEase(Ease::InOutCubic);
  TweenScale(content(), scale, kTranslateSeconds).SetEase(Ease::InOutCubic);
}

void GameViewScrollViewController::DoReset(bool immediate, Vec2 focusPos, float focusScale) {
  ClearState();
  _scrollRect.StopMovement();

  const Vec2 origin = content().worldPosition();
  // The distance from the content's origin to the focus grows with the zoom. With the origin at
  // (0, 0), the focus at (100, 50) and a scale going from 1 to 2, it becomes (200, 100); for a
  // view centre at (0, 0) the content must go to (-200, -100).
  const Vec2 toFocus = (_renderTarget.ToWorld(focusPos) - origin) * (focusScale / scale());
  const Vec2 targetPosition = viewCenter() - toFocus;
  // A routine would not start while the view is hidden.
  if (immediate || !activeAndEnabled()) {
    PlaceContent(targetPosition, focusScale);
    SendTranslationEnd();
  } else {
    _resetAction = StartRoutine(AnimateMove(targetPosition, focusScale));
  }
}

Routine GameViewScrollViewController::AnimateMove(Vec2 targetPosition, float targetScale) {
  _scrollRect.SetEnabled(false);
  Vec2 position = content().worldPosition();
  Vec2 velocity(0);
  float scaleVelocity = 0;
  while (true) {
    const float nextScale = kMoveScale.Step(scale(), targetScale, scaleVelocity);
    position = kMovePosition.Step(position, targetPosition, velocity);
    // Scale and position must both be near. This last step is not shown; the exact target is
    // placed instead.
    if (std::abs(nextScale - targetScale) < kMoveScale.tolerance &&
        Distance(position, targetPosition) < kMovePosition.tolerance) {
      break;
    }
    PlaceContent(position, nextScale);
    co_await NextFrame();
  }
  PlaceContent(targetPosition, targetScale);
  SendTranslationEnd();
  _scrollRect.SetEnabled(true);
}

void GameViewScrollViewController::PlaceContent(Vec2 worldPosition, float scale) {
  // The scale goes first, as FitContent and the zoom message both read it back from the content.
  content().SetScale(scale);
  content().SetWorldPosition(worldPosition);
  FitContent();
  SendZoomChanged();
}

// The view

/// Half a view of room on every side lets any edge of the picture reach the middle.
void GameViewScrollViewController::FitContent() {
  const Vec2 view = _scrollRect.node().size();
  const Vec2 shown = _renderTarget.size() * _renderTarget.scale() * scale();
  const Vec2 atLeastView(std::max(shown.x, view.x), std::max(shown.y, view.y));
  // The size is in the content's own units, hence the division. A view of (1000, 1600) and a
  // picture shown at (1600, 1600) with scale 2 need (2600, 3200) on screen, so the size is (1300,
  // 1600).
  content().SetSize((atLeastView + view) / scale());
}

Vec2 GameViewScrollViewController::viewCenter() const {
  const Node& view = _scrollRect.node();
  return view.ToWorld(view.rect().center() + _viewCenterOffset);
}

void GameViewScrollViewController::OnBannerADRectRefresh(const BannerADRectRefresh& event) {
  // Built from the base inset each time, so repeated banner events do not add up.
  SetBottomInset(kBottomInset + static_cast<float>(BannerOffset(event.bannerHeight)));
}

void GameViewScrollViewController::SetBottomInset(float inset) {
  // The top and right insets are kept as they are.
  Insets insets = _scrollRect.node().insets();
  insets.left = 0;
  insets.bottom = inset;
  _scrollRect.node().SetInsets(insets);
  ForceUpdate();
}

void GameViewScrollViewController::SendZoomChanged() {
  Bubble(GameViewRendererZoomChanged{.normalizedScale = GetNormalizedScale(),
                                     .absoluteScale = scale()});
}

void GameViewScrollViewController::SendTranslationEnd() {
  Bubble(GameViewRendererTranslationEnd{.endPosition = content().anchoredPosition()});
}

}  // namespace tessaly::gameplay
