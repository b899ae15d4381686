#pragma once

#include <exception>

#include "engine/core/log.h"

namespace tessaly::tracking {

/// Runs a call into Firebase, whose failures are logged and never reach the game.
template <class Call>
void GuardFirebase(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Warning);
    Log::Warning("Firebase service unavailable.");
  }
}

}  // namespace tessaly::tracking
