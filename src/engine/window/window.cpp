/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into WindowEvents and shows
 * finished frames. The constructor's order matters: the video subsystem and its hints come first,
 * then the display check and size, the GL attributes, the window and the context. A missing
 * display, window or context throws WindowError, and Native releases what was made so far. A
 * headless run takes the same path on the offscreen driver, without the display check or the wait
 * for a refresh.
 */
#include "engine/window/window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "engine/render/gl/gpu.h"

namespace tessaly::inline engine {
namespace {

constexpr Int2 kPhoneSize{750, 1334};
/// Leaves room for the title bar and for panels that the desktop does not report.
constexpr float kShareOfDisplay = 0.9f;

// To be called right after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void Fail(std::string_view what) {
  throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

bool DriverWasChosen() { return std::getenv("SDL_VIDEODRIVER") != nullptr; }

/// SDL's video subsystem, for as long as this lives.
class Video {
 public:
  explicit Video(bool headless) {
    if (headless) {
      // At this priority the hint beats the SDL_VIDEODRIVER variable, which a normal one would
      // not.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // Asked first, because the libraries that SDL would try print complaints of their own.
      if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !DriverWasChosen()) {
        throw WindowError("There is no display to open a window on (DISPLAY is not set)");
      }
      // Goes back to the environment's choice, in case an earlier headless window left its hint
      // behind.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // SDL turns Ctrl-C into a quit event, which a run without a window may never look at.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    // Otherwise a finger would arrive a second time, as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  ~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL is shut down as a whole only when no other subsystem, such as audio, is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
};

/// Finding no display, SDL quietly settles for a driver that shows nothing.
void RequireDisplay() {
  // Needs the video subsystem running: without it SDL returns null, which a string_view cannot be
  // made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver == "offscreen" || driver == "dummy";
  if (invisible && !DriverWasChosen()) {
    throw WindowError("There is no display to open a window on (it does not answer)");
  }
}

Int2 SizeThatFitsDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPhoneSize;
  const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / Vec2(kPhoneSize);
  // The cap of 1 keeps the window from growing past the phone size. On a usable area of 1920 by
  // 1040 the height decides: 936 / 1334 is about 0.7, which gives roughly 526 by 936.
  return {Vec2(kPhoneSize) * std::min({room.x, room.y, 1.0f})};
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// SDL unloads the graphics driver with the window, and Mesa then loses what its own statics point
/// to. Kept loaded, it leaks nothing from run to run, and the next window opens sooner.
void KeepDriverLoaded() {
  // The names are gathered first and opened afterwards, so that the loader is not called again
  // while it walks its own list.
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) {
    // NOLOAD finds only what is in memory already, and NODELETE marks it to stay. The dlclose
    // gives back this handle without undoing the mark.
    if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
      dlclose(library);
    }
  }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, Vec2 size) {
  using Phase = WindowPointer::Phase;
  // Flips y and aims at the pixel's centre: in a window 1334 high, row 0 becomes 1333.5 and row
  // 1333 becomes 0.5.
  const auto pixel = [size](int x, int y) { return Vec2(Vec2(x, -y) + Vec2(0.5f, size.y - 0.5f)); };
  const auto finger = [&](Phase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives fingers as fractions of the window from its top left, hence the flip within 1 and
    // the scaling by size.
    return WindowPointer{phase, touch.fingerId, Vec2(touch.x, 1 - touch.y) * size};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return WindowPointer{.phase = event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                           .position = pixel(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      return WindowPointer{.phase = Phase::Move, .position = pixel(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WindowWheel{pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return finger(Phase::Down);
    case SDL_FINGERMOTION:
      return finger(Phase::Move);
    case SDL_FINGERUP:
      return finger(Phase::Up);
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A key that is held down repeats, but goes back only once.
      if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_AC_BACK)) break;
      return WindowBackKey{};
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowPause{true};
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) return WindowPause{false};
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowPause{true};
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowPause{false};
    case SDL_QUIT:
      return WindowQuit{};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before its window, and both before
// the video subsystem. Keep `video` first.
struct Window::Native {
  explicit Native(bool headless) : video(headless) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options)
    : _native(std::make_unique<Native>(options.headless)), _headless(options.headless) {
  if (!_headless) RequireDisplay();
  _size = options.size.value_or(_headless ? kPhoneSize : SizeThatFitsDisplay());

  AskForGles3();
  _native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, _size.x, _size.y,
                                         SDL_WINDOW_OPENGL));
  if (!_native->window) Fail("Cannot open a window with OpenGL ES 3");
  _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
  if (!_native->context) Fail("The graphics driver does not offer OpenGL ES 3");

  KeepDriverLoaded();
  // Applies to the current context, which SDL_GL_CreateContext has just set.
  if (!_headless) SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

// Defined here because the unique_ptr can only delete Native where it is a complete type.
Window::~Window() = default;

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (const auto translated = Translate(event, _size)) events.push_back(*translated);
  }
  return events;
}

void Window::Present() {
  const GlSection section;
  if (_headless) {
    // With no window to swap, the flush sends the queued commands on to the driver.
    glFlush();
  } else {
    SDL_GL_SwapWindow(_native->window.get());
  }
}

}  // namespace tessaly::inline engine
