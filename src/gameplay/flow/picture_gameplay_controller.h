#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "frame/entity/entity_component.h"
#include "frame/enums.h"
#include "frame/events/event_listener.h"
#include "frame/events/payloads.h"
#include "gameplay/flow/game_view_layout.h"
#include "gameplay/flow/play_options.h"
#include "gameplay/hud/hud_messages.h"
#include "shell/root/root_messages.h"

namespace tessaly::gameplay {

struct OpenPicture;

/// Runs the colouring of one picture at a time: it starts it, passes what the player does to the
/// collaborators that live as long as the picture, and bubbles `ExitGame` when the picture is
/// finished or the player wants to leave. Whoever hears that calls `EndGame`, and then `Dispose`.
class PictureGameplayController final : public EntityComponent, public IGlobalEventListener {
 public:
  PictureGameplayController(Node& node, const GameViewLayout& view);
  ~PictureGameplayController() override;

  /// Completes when the picture can be coloured. After a failure, `Dispose` or start again.
  Task<> StartGame(PicturePtr level, ViewType location, std::string category);
  /// Ends all play and saves the picture. Always true: a save that fails is logged.
  Task<bool> EndGame();
  /// Lets go of the picture, and cancels a start or an end that is under way. Harmless without one.
  void Dispose();

  /// The back key: leaves, or asks the player to stay.
  void GameViewTryBackButton_Event();

  /// Null unless a picture is being played.
  const OpenPicture* picture() const;

  bool autoSwitch_Switch() const { return _options.autoSwitch; }
  void SetAutoSwitch_Switch(bool on) { _options.autoSwitch = on; }
  bool bucketAnimation_Switch() const { return _options.bucketAnimation; }
  void SetBucketAnimation_Switch(bool on) { _options.bucketAnimation = on; }
  /// The particles.
  bool colorSplatterEffect_Switch() const { return _options.colorSplatterEffect; }
  void SetColorSplatterEffect_Switch(bool on) { _options.colorSplatterEffect = on; }
  /// The spreading of a fill from where it was touched.
  void SetEnableSplatterEffect(bool on) { _view.pictureRegionRenderer.SetEnableSplatterEffect(on); }

  bool IsListenerActive() const override;
  EventHandlerBindings GetHandlerBindings() override;

 private:
  struct Session;

  void Update() override;

  void OnGameViewRendererClick(GameViewRendererClick& message);
  void OnGameViewRendererLongTouch(GameViewRendererLongTouch& message);
  void OnGameViewRendererZoomChanged(const GameViewRendererZoomChanged& message);
  void OnGameViewPlanItemFocused(const GameViewPlanItemFocused& message);
  void OnGameViewUseItemClickEvent(const GameViewUseItemClickEvent& message);
  void OnGameViewBackButtonClickEvent();
  void OnGameViewResetButtonClickEvent();
  void OnCloseWatchButton();
  void OnPrivilegeChanged();
  void OnCancelExitGame();
  void OnConfirmExitGame();

  /// These two end with the session.
  Task<> Start(Session& session);
  Task<> ShowGameFinish(Session& session);
  void FinishIfComplete();
  void UpdateNumberAlpha(float normalizedScale) const;
  void Exit(shell::ResultTexture result = nullptr);

  bool playing() const;

  const GameViewLayout& _view;
  PlayOptions _options;
  std::unique_ptr<Session> _session;
};

}  // namespace tessaly::gameplay
