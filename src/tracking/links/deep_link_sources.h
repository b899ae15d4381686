#pragma once

// The two places that may know the link of the advertisement that led to this installation. Each
// gives nothing if it has no link, or has not answered in time.

#include <optional>
#include <string>

#include "engine/async/owner.h"
#include "engine/async/task.h"

namespace tessaly::tracking {

/// Fails if the service does.
Task<std::optional<std::string>> RetrieveDeepLinkFromFacebook(const Owner& owner);
/// Asks the app store's query service. Never fails.
Task<std::optional<std::string>> RetrieveDeepLinkFromGooglePlay(const Owner& owner);

}  // namespace tessaly::tracking
