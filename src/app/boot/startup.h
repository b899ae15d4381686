#pragma once

#include <chrono>
#include <exception>

#include "engine/async/task.h"

namespace tessaly::app {

class Booter;

/// The start-up sequence, which moves `Bootstrap` on: it creates every service and model in a fixed
/// order, waits for the first loads, fires the start-up events and lifts the opening screen. Only
/// the first call of a run does anything.
///
/// If something cannot even be created, the program ends. If a load fails, the opening screen stays
/// with a toast over it, and the task fails with an `InitializeException`.
///
/// A preference store that is there but cannot be read (another program holds it for itself) is
/// waited for on the opening screen, for at most the run's preference wait, before anything reads
/// it: a long-time player's store decides whether this is a new player. After the wait the run
/// plays as a player who has played before, and what read the store reads it again once it is read.
/// The day's start (the daily and consecutive starts, and the login dates stored) then waits for
/// that read too.
Task<> StartUp(Booter& booter);

/// Sets the preference wait of this run. Until then it is `Options::preferenceWait`'s default.
void SetPreferenceWait(std::chrono::milliseconds limit);

/// Ends the program with one line about the error, and a status that says it failed. Call it where
/// the error is caught: it is kept for `StartFailure`.
void GiveUpStarting(const std::exception& error);

/// What made this run give up starting, if anything did, for the program to tell the player once
/// the run is over.
std::exception_ptr StartFailure();

}  // namespace tessaly::app
