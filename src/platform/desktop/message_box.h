#pragma once

#include <string>

namespace tessaly::platform {

/// Tells the player why the game cannot go on, in a small window of the desktop's own with one
/// button, and returns once they have closed it. It needs neither a window of the game's nor a
/// started SDL, so it serves before the game's window opens. Where the desktop cannot show one
/// (there is no display), nothing is shown and it returns false at once. Main thread.
bool ShowErrorWindow(const std::string& title, const std::string& message);

}  // namespace tessaly::platform
