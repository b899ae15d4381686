#pragma once

#include <optional>
#include <string>

#include "frame/events/events.h"
#include "frame/services/game_service_base.h"
#include "tracking/links/deep_link_scheme.h"

namespace tessaly::tracking {

/// Shapes the library after the advertisement that brought the player here. Its link, the scheme,
/// is retrieved once for each installation. In every run while that is alive, its category is moved
/// forward and its pictures are pinned in "For You", at the first moment that the shell allows.
/// A store that is there but cannot be read yet is waited for (`PreferencesRead`): its missing
/// scheme would make the run retrieve the link again, as at an install.
class DeepLinkService : public GameServiceBase, public IGlobalEventListener {
 public:
  /// Ready when the SDK container is. The preparation goes on in the background.
  Task<> Init();

  EventHandlerBindings GetHandlerBindings() override;

 private:
  static constexpr int kDefaultLifetimeDays = 3;

  /// Once, when the store can be read: the scheme is the installation's, kept in the store.
  void StartPreparing();
  Task<> PrepareDeepLinkScheme();
  Task<std::optional<std::string>> RetrieveDeepLink();
  bool IsDeepLinkSchemeAlive() const;
  Task<> LoadScheme(std::string scheme);
  void PutToUserDefault(const std::string& scheme);

  void OnCanApplySchemeParams() { ApplyParams(); }
  void ApplyParams();
  void ApplyParam(const SchemeParam& param);

  int _deepLinkSchemeLifeTime = kDefaultLifetimeDays;
  SchemeParams _params;
  bool _preparing = false;
  bool _schemeApplied = false;
  bool _schemeParamsReady = false;
  /// The run's one report, filled step by step.
  AppliedScheme _appliedSchemeMessage;
};

}  // namespace tessaly::tracking
