/*
 * Hands the command line to `RunGame`, with the desktop error window for failures.
 */
#include "app/program/game.h"
#include "platform/desktop/message_box.h"

int main(int argc, char** argv) {
  return tessaly::app::RunGame(argc, argv, [](const std::string& title, const std::string& text) {
    tessaly::platform::ShowErrorWindow(title, text);
  });
}
