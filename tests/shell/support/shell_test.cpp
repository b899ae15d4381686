/*
 * Registers the pop-up manager and root model on top of the image services, and adds the canvas
 * fitter only once a screen is open.
 */
#include "tests/shell/support/shell_test.h"

#include "shell/fitting/fitters.h"

namespace tessaly::test {

void ShellTest::RestartShell() {
  RestartImages();
  StartShell();
}

void ShellTest::StartShell() {
  StartService<shell::PopupManager>();
  AddModel<shell::RootViewModel>();
}

void ShellTest::OpenCanvas(Int2 size, const Insets& unsafeEdges) {
  OpenScreen(size, unsafeEdges);
  root().Add<shell::CanvasFitterMainBus>();
  CompleteStartup();
}

}  // namespace tessaly::test
