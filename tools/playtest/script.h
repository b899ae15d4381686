#pragma once

#include <string>

#include "tools/playtest/driven_game.h"

namespace tessaly::playtest {

/// Carries out one line of a script and returns what it prints. Blank lines and those that begin
/// with '#' do nothing; one that fails throws. Positions are pixels from the top left.
std::string RunLine(DrivenGame& game, const std::string& line);

}  // namespace tessaly::playtest
