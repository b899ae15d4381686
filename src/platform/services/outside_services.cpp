#include "platform/services/outside_services.h"

#include "platform/platform.h"
#include "platform/services/push_inbox.h"
#include "platform/services/stand_ins.h"

namespace tessaly::platform {

OutsideServices::OutsideServices() {
  // `Platform::Get` throws if none is installed, so the platform must come first.
  const Path reports = Platform::Get().dataFolder() / "Reports";
  firebaseAnalytics = std::make_unique<ReportFile>(reports / "firebase.jsonl");
  thinkingData = std::make_unique<LocalThinkingData>(reports / "thinkingdata.jsonl");
  facebook = std::make_unique<LocalFacebook>(reports / "facebook.jsonl");
  appsFlyer = std::make_unique<LocalAppsFlyer>(reports / "appsflyer.jsonl");
  remoteConfig = std::make_unique<LocalRemoteConfig>();
  messaging = std::make_unique<PushInbox>();
}

}  // namespace tessaly::platform
