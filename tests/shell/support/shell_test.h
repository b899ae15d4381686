#pragma once

#include "shell/popups/popup_manager.h"
#include "shell/root/root_view_model.h"
#include "tests/images/support/images_test.h"

namespace tessaly::test {

/// A run in which screens can be built: `PopupManager` and `RootViewModel` are registered. Add
/// whatever other services the screen needs, then call `OpenCanvas`.
class ShellTest : public ImagesTest {
 protected:
  ShellTest() { StartShell(); }

  /// Ends the run and begins another on the same data folder, without a window.
  void RestartShell();
  /// The last step of that, for a test that has restarted the image services itself.
  static void StartShell();

  /// Opens a window, fits the canvas to it and completes start-up.
  void OpenCanvas(Int2 size = kScreenSize, const Insets& unsafeEdges = {});

  static shell::PopupManager& popups() { return Framework::Service<shell::PopupManager>(); }
};

}  // namespace tessaly::test
