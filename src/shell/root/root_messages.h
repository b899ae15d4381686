#pragma once

// What the screens bubble up to the root view controller.

#include <memory>
#include <string>

#include "engine/render/render_texture.h"
#include "frame/entity/entity_message.h"
#include "frame/enums.h"
#include "frame/events/payloads.h"
#include "frame/util/ref_count_wrapper.h"

namespace tessaly::shell {

/// A finished picture on its way from the game to the level-clear screen.
using ResultTexture = std::shared_ptr<RefCountWrapper<RenderTexturePtr>>;

/// Asks for another main page.
struct ViewTypeChanged : EntityMessage {
  ViewType targetViewType = ViewType::None;
};

/// The player has left the pictures of a theme.
struct CloseThemeLevels : EntityMessage {};

/// Asks to open a picture, and says where it was chosen. The level-clear popup is pushed with one.
struct EnterGame : EntityMessage {
  PicturePtr level;
  /// Its position in the list.
  int index = 0;
  std::string category;
  ViewType location = ViewType::None;
  GalleryTab tab = GalleryTab::None;
  bool isThemeListView = false;
  /// Null until the picture has been finished.
  ResultTexture resultTextureWrapper;
  bool willPresentLastCollection = false;
};

/// Asks to erase a picture's progress and open it.
struct ResetGame : EnterGame {};

/// The player leaves a picture. Times are milliseconds; all but `totalTime` count from its opening.
struct ExitGame : EntityMessage {
  PlayRecordPtr levelProgress;
  /// Only when the picture was finished. One reference travels with the message.
  ResultTexture resultTextureWrapper;
  int playTime = 0;
  int progressDiff = 0;
  int autoFindUsed = 0;
  int autoFillUsed = 0;
  /// Only when the picture was finished.
  int totalTime = 0;
};

/// The finish animation covers the whole screen.
struct GameFinishAnimationFullScreenEvent : EntityMessage {};
struct GameFinishAnimationCompleteEvent : EntityMessage {};

/// The player has closed the level-clear screen of a picture that was just finished.
struct GameViewContinueButtonClickEvent : EntityMessage {};

}  // namespace tessaly::shell
