#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/window/window_event.h"

namespace tessaly::inline engine {

/// There is no display, or no OpenGL ES 3. The message is one line, fit to show to the user.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  std::optional<Int2> size;  ///< Absent: a portrait window that fits the display.
  bool headless = false;     ///< Real drawing into a surface that nobody sees.
};

/// The game's window and the drawing context behind it. A run has one, made on the main thread
/// before any texture, mesh or material. Those may outlive it, but can no longer be used.
class Window {
 public:
  /// Throws WindowError.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// In pixels; it never changes.
  Int2 size() const { return _size; }

  /// What has happened since the last call, oldest first. The mouse moves only while it is down.
  std::vector<WindowEvent> PollEvents();

  /// Shows what has been drawn. Waits for the display's refresh where the driver can.
  void Present();

 private:
  struct Native;

  std::unique_ptr<Native> _native;
  Int2 _size;
  bool _headless;
};

}  // namespace tessaly::inline engine
