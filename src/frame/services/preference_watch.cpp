/*
 * Passes the store's late read on to the main thread as an event.
 */
#include "frame/services/preference_watch.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/events/app_events.h"
#include "frame/events/global_event_service.h"
#include "platform/platform.h"

namespace tessaly::inline frame {

PreferenceWatch::PreferenceWatch() {
  // The lambdas share the flag and not the object, so a post still waiting may outlive the watch.
  platform::Prefs().OnRead([told = _told] {
    PostToMain([told] {
      Log::Info("The preferences are read; what was read before is read again");
      *told = true;
      Fire(PreferencesRead{});
    });
  });
}

// Removing the listener only takes the store's lock.
PreferenceWatch::~PreferenceWatch() {  // NOLINT(bugprone-exception-escape)
  platform::Prefs().OnRead({});
}

}  // namespace tessaly::inline frame
