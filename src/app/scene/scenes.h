#pragma once

namespace tessaly::app {

/// Puts the opening screen on the stage. It loads the main scene when the device is ready.
void BuildFirstScene();

}  // namespace tessaly::app
