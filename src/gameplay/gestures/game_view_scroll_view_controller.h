#pragma once

#include "engine/layout/scroll_view.h"
#include "frame/entity/entity_component.h"
#include "frame/events/economy_events.h"
#include "frame/events/event_listener.h"
#include "gameplay/gestures/game_view_renderer_events.h"
#include "gameplay/gestures/multi_touch_event_dispatcher.h"

namespace tessaly::gameplay {

/// Pans and zooms the picture in play: by the gestures that its node's dispatcher sends, and by
/// animated moves, during which drags and pinches are ignored. The zoom factor is the scale of the
/// scroll view's content. It bubbles the messages of game_view_renderer_events.h.
///
/// Positions in the picture run from (0, 0) at its bottom left to (1, 1) at its top right.
class GameViewScrollViewController final : public EntityComponent, public IGlobalEventListener {
 public:
  /// `renderTarget` is the picture's rectangle, in the middle of the scroll view's content.
  GameViewScrollViewController(Node& node, MultiTouchEventDispatcher& dispatcher,
                               ScrollView& scrollRect, Node& renderTarget);

  /// Shows a new picture at zoom 1. Moves centre on the point `centerOffset` away from the middle
  /// of the scroll view.
  void Init(float minZoomScale, float maxZoomScale, Vec2 centerOffset);

  /// These centre the picture, or a point of it, at a zoom factor.
  void Reset(bool immediate, float targetScale);
  void Reset(Vec2 targetPos, float targetScale);
  /// Moves a point to the centre, at a zoom from 0 (the smallest) to 1 (the largest). Returns false
  /// if the point was there already.
  bool Focus(Vec2 normalizedPosition, float normalizedZoomScale);
  /// Tweens the content to a world position and a scale, and leaves the scroll view disabled.
  void TranslateWithScale(Vec2 worldPos, float scale);

  float scale() const { return content().scale().x; }
  float GetNormalizedScale() const { return InverseLerp(_minScale, _maxScale, scale()); }
  void SetMaxZoomScale(float maxScale) { _maxScale = maxScale; }

  /// Forgets the fingers.
  void ResetState() { _dispatcher.ResetState(); }
  /// Stops any move, and takes gestures again.
  void ClearState();
  /// Has the room for panning measured again, after the picture or the view changed size.
  void ForceUpdate() { _needUpdate = true; }

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnStart() override;
  void Update() override;

  void OnMultiTouchHold(const MultiTouchEvent& message);
  void OnMultiTouchClick(const MultiTouchEvent& message);
  void OnMultiTouchBeginDrag(const MultiTouchEvent& message);
  void OnMultiTouchDrag(const MultiTouchEvent& message);
  void OnMultiTouchRelease();
  void OnMultiTouchSwipe();
  void OnMultiTouchBeginPinch(const MultiTouchEvent& message);
  void OnMultiTouchPinch(const MultiTouchEvent& message);
  void OnMultiTouchEndPinch();
  void OnBannerADRectRefresh(const BannerADRectRefresh& event);

  Routine SendLongTouchEvent(Vec2 screenPoint);
  Routine ReviseScale();
  Routine AnimateMove(Vec2 targetPosition, float targetScale);

  /// `focusPos` is in the picture's own space.
  void DoReset(bool immediate, Vec2 focusPos, float focusScale);
  void PlaceContent(Vec2 worldPosition, float scale);
  void ScaleAbout(Vec2 screenPoint, float scale);
  float ClampScale(float scaleDelta);
  void FitContent();
  void DragBy(Vec2 delta);
  void EndDrag();
  void SetBottomInset(float inset);
  void SendZoomChanged();
  void SendTranslationEnd();

  Node& content() const { return _scrollRect.content(); }
  Vec2 viewCenter() const;
  /// Nothing for a point beside the picture.
  std::optional<Vec2> Normalize(Vec2 screenPoint) const;

  MultiTouchEventDispatcher& _dispatcher;
  ScrollView& _scrollRect;
  Node& _renderTarget;
  float _minScale = 0.9f;
  float _maxScale = 8;
  /// What the fingers have asked for in this pinch, which may lie beyond the limits.
  float _unclampedScale = 1;
  Vec2 _viewCenterOffset{0};
  Vec2 _lastPinchCenter{0};
  /// The one pointer that the scroll view sees, however many fingers come and go.
  Vec2 _dragCursor{0};
  RoutineHandle _reviseAction;
  RoutineHandle _resetAction;
  bool _longTouchTriggered = false;
  bool _needUpdate = false;
  bool _dragging = false;
  bool _scrolling = false;
};

}  // namespace tessaly::gameplay
