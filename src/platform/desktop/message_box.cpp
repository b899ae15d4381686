#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace tessaly::platform {

bool ShowErrorWindow(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
         0;
}

}  // namespace tessaly::platform
