#pragma once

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
Task<> StartUp(Booter& booter);

/// Ends the program with one line about the error, and a status that says it failed. Call it where
/// the error is caught: it is kept for `StartFailure`.
void GiveUpStarting(const std::exception& error);

/// What made this run give up starting, if anything did, for the program to tell the player once
/// the run is over.
std::exception_ptr StartFailure();

}  // namespace tessaly::app
